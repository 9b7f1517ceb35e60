/*
 * Keeps all settings in values_ and writes only the changed ones to SQLite. The constructor locks
 * the folder and loads the file; Set then marks keys in unsavedKeys_, and Commit hands them to the
 * SettingsFile. A failed commit drops the connection but keeps the marks, so the next one reopens
 * the file and tries again. Damaged files are renamed, after which a new one is built from memory.
 */
#include "host/services/sqlite_store.h"

#include <filesystem>

#include "engine/device/log.h"

namespace kitbloom {
namespace {

namespace fs = std::filesystem;

bool HoldsBytes(const std::string& path) {
  std::error_code missing;
  // On failure file_size returns the largest number, not zero, so the error has to be checked as
  // well.
  return fs::file_size(path, missing) > 0 && !missing;
}

}  // namespace

SqliteStore::SqliteStore(const std::string& dataFolder)
    : lock_(dataFolder), path_(dataFolder + "/settings.db") {
  try {
    Load();
  } catch (const SettingsFile::Error& error) {
    if (!error.IsDamage()) throw std::runtime_error(fmt::format("can't read {}: {}", path_, error.what()));
    SetFileAside(error.what());
  }
}

SqliteStore::~SqliteStore() {
  // A last try for a commit that failed. A change that was set without a Commit isn't written on
  // its own account.
  if (failing_) Commit();
}

std::optional<SettingsStore::Value> SqliteStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found != values_.end() ? std::optional(found->second) : std::nullopt;
}

void SqliteStore::Set(std::string_view key, Value value) {
  // Setting an equal value costs no write. Values of different kinds are never equal, so replacing
  // the int 1 by the float 1 is a change.
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
  values_[std::string(key)] = std::move(value);
  // Each marked key is also in values_, which Write relies on.
  unsavedKeys_.emplace(key);
}

void SqliteStore::Commit() {
  if (unsavedKeys_.empty()) return;
  try {
    if (!file_) file_ = std::make_unique<SettingsFile>(path_, SettingsFile::Access::ReadWrite);
    file_->Write(values_, unsavedKeys_);
    // The marks go only after the whole transaction succeeded.
    unsavedKeys_.clear();
    failing_ = false;
  } catch (const SettingsFile::Error& error) {
    if (!failing_) LogWarning("can't save to {} ({}); trying again", path_, error.what());
    failing_ = true;
    // Closing rolls back what was begun.
    file_.reset();
    if (error.IsDamage()) SetFileAside(error.what());
  }
}

void SqliteStore::Load() {
  try {
    file_ = std::make_unique<SettingsFile>(path_, SettingsFile::Access::ReadWrite);
    values_ = file_->ReadAll();
  } catch (const SettingsFile::Error& error) {
    file_.reset();
    // In a folder that is read-only or full there is no room for the log. The file alone tells the whole
    // story only if no log was left behind.
    if (error.IsDamage() || HoldsBytes(path_ + "-wal")) throw;
    // The snapshot is closed right after reading and file_ stays null, so the next commit tries to
    // open the file for writing again. With no file or an empty one, the store starts empty.
    if (HoldsBytes(path_)) values_ = SettingsFile(path_, SettingsFile::Access::Snapshot).ReadAll();
  }
}

void SqliteStore::SetFileAside(std::string_view fault) {
  std::error_code failure;
  std::string aside = path_ + ".damaged";
  // The first free name is taken: settings.db.damaged, then settings.db.damaged-2, so earlier
  // copies are kept.
  for (int number = 2; fs::exists(aside, failure); ++number)
    aside = fmt::format("{}.damaged-{}", path_, number);

  fs::rename(path_, aside, failure);
  if (failure) return;
  // SQLite finds these files by the database's name, so they move along under the new one; left
  // behind, an old log would meet the new database. Most of the time some don't exist, so failures
  // are ignored.
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    fs::rename(path_ + companion, aside + companion, failure);
  }
  LogWarning("{} is damaged ({}) and was set aside as {}", path_, fault, aside);
  // The new file will have none of the old rows, so every value in memory has to be written again.
  // While loading, values_ is still empty and nothing is marked.
  for (const auto& [key, value] : values_) unsavedKeys_.insert(key);
}

}  // namespace kitbloom
