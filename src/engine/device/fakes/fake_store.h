// A settings store in memory that, like the real one, keeps only what was committed.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/device/settings_store.h"

namespace kitbloom {

class FakeStore final : public SettingsStore {
 public:
  using Values = std::map<std::string, Value, std::less<>>;

  std::optional<Value> Find(std::string_view key) const override {
    for (const Values* values : {&uncommitted, &committed}) {
      if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return std::nullopt;
  }
  void Set(std::string_view key, Value value) override { uncommitted[std::string(key)] = std::move(value); }
  void Commit() override {
    for (auto& [key, value] : uncommitted) committed[key] = std::move(value);
    uncommitted.clear();
  }

  /// What a killed game would find at its next start.
  Values committed;
  /// The writes since the last commit. Clearing them is a crash.
  Values uncommitted;
};

}  // namespace kitbloom
