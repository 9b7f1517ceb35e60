// One connection to the SQLite file behind the settings store.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/device/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kitbloom {

/// Every operation throws SettingsFile::Error when it fails, after which the connection is only fit to close.
class SettingsFile {
 public:
  using Values = std::map<std::string, SettingsStore::Value, std::less<>>;

  /// A snapshot reads the file as it stands, and touches nothing beside it.
  enum class Access { ReadWrite, Snapshot };

  class Error : public std::runtime_error {
   public:
    explicit Error(int code);

    /// Whether the file's content is at fault, so that trying again can't help.
    bool IsDamage() const;

   private:
    int code_;
  };

  SettingsFile(const std::string& path, Access access);

  /// A value that the game can't have written, such as a blob or a number out of range, reads as text. Its
  /// key must stay present: some flags are nothing more than that.
  Values ReadAll();
  /// Stores the values of `keys` in one transaction.
  void Write(const Values& values, const std::set<std::string>& keys);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  void Execute(const char* sql);
  Statement Prepare(const char* sql);

  std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace kitbloom
