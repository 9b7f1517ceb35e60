// The settings store as `settings.db` in the data folder. Reads come from memory, and a commit is one
// transaction in a write-ahead log: it survives the process being killed, yet seldom waits for the disk.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/device/settings_store.h"
#include "host/services/folder_lock.h"
#include "host/services/settings_file.h"

namespace kitbloom {

class SqliteStore final : public SettingsStore {
 public:
  /// A damaged file is set aside and the store starts empty. Throws std::runtime_error, with a line for the
  /// player, when another copy of the game has the folder, or when a file is there but can't be read:
  /// starting afresh would write over it later.
  explicit SqliteStore(const std::string& dataFolder);
  ~SqliteStore() override;

  std::optional<Value> Find(std::string_view key) const override;
  void Set(std::string_view key, Value value) override;
  /// Writes that can't be stored stay in memory, and every later commit tries them again.
  void Commit() override;

 private:
  void Load();
  void SetFileAside(std::string_view fault);

  FolderLock lock_;
  std::string path_;
  /// Null until the next commit opens it.
  std::unique_ptr<SettingsFile> file_;
  SettingsFile::Values values_;
  std::set<std::string> unsavedKeys_;
  bool failing_ = false;
};

}  // namespace kitbloom
