// Stands between the game and its store, and looks into every commit: whatever gold or gems it takes, the
// same commit must hold what they paid for, and a spin of the lucky wheel that it uses must come with the
// prize that the spin drew. A kill can then leave no price without its goods, and no spin without its prize.
#pragma once

#include <map>
#include <string>

#include "engine/device/settings_store.h"

namespace kitbloom {

class AuditedStore final : public SettingsStore {
 public:
  /// `store` must outlive this one.
  explicit AuditedStore(SettingsStore& store) : store_(store) {}

  std::optional<Value> Find(std::string_view key) const override { return store_.Find(key); }
  void Set(std::string_view key, Value value) override;
  /// Logs an error for a price without its goods, or a spin without its prize.
  void Commit() override;

  /// The commits that have taken a price.
  int Purchases() const { return purchases_; }

 private:
  /// What the key held at the last commit.
  template <class T>
  T Before(const std::string& key) const;
  bool HasChangedBy(const char* key, int amount) const;
  bool HasPaid(int gold, int gems) const;
  bool BoughtModel() const;
  bool BoughtPack() const;
  bool BoughtAid() const;
  bool UsedSpin() const;

  SettingsStore& store_;
  /// For the keys written since the last commit.
  std::map<std::string, std::optional<Value>, std::less<>> before_;
  int purchases_ = 0;
};

}  // namespace kitbloom
