// The key-value store that holds everything the game remembers between runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kitbloom {

class SettingsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  virtual ~SettingsStore() = default;

  virtual std::optional<Value> Find(std::string_view key) const = 0;
  /// Seen by every later read at once, and kept from the next Commit on.
  virtual void Set(std::string_view key, Value value) = 0;
  /// Keeps all the writes since the last commit, or none. The World calls it at the end of every frame.
  virtual void Commit() = 0;

  bool Has(std::string_view key) const { return Find(key).has_value(); }

  /// `fallback` when the key is absent or holds another kind of value.
  template <class T>
  T Get(std::string_view key, T fallback = {}) const {
    std::optional<Value> value = Find(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(std::move(*value)) : fallback;
  }
};

}  // namespace kitbloom
