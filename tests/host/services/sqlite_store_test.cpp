/*
 * Runs SqliteStore on a real file in a temporary folder and checks what survives a restart,
 * foreign or damaged content, a full disk and a kill. Save and Stored each open a store and close
 * it again, so a value read back has come through the file, while RunSql changes the file without
 * the store. A test can't call Save or Stored while it holds a store itself, since a second one on
 * the folder is refused.
 */
#include "host/services/sqlite_store.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/resources/files.h"
#include "engine/resources/temp_folder.h"
#include "support/logged_lines.h"

namespace kitbloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Value = SettingsStore::Value;

/// While it lives, no file can take another byte.
class FullDisk {
 public:
  // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error instead.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit drops to 0: an unprivileged process could not raise a lowered hard limit
    // again in the destructor.
    const rlimit nothing{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  sighandler_t handler_;
  rlimit before_{};
};

class SqliteStoreTest : public testing::Test {
 protected:
  void Save(std::string_view key, Value value) {
    SqliteStore store(folder);
    store.Set(key, std::move(value));
    store.Commit();
  }

  std::optional<Value> Stored(std::string_view key) { return SqliteStore(folder).Find(key); }

  void RunSql(const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }

  TempFolder temp;
  const std::string folder = temp / "100% new?";
  const std::string file = folder + "/settings.db";
};

TEST_F(SqliteStoreTest, ValuesKeepTheirKindAcrossARestart) {
  // A whole float and a text of digits could both come back as an int. The last value needs its
  // length, 5, because its NUL would otherwise end it.
  const std::pair<std::string, Value> cases[] = {{"gold", 1000},
                                                 {"volume", -3.0f},
                                                 {"digits", "42"},
                                                 {"empty", ""},
                                                 {"'); --", std::string("猫\0\xff", 5)}};
  for (const auto& [key, value] : cases) Save(key, value);
  for (const auto& [key, value] : cases) EXPECT_EQ(Stored(key), value) << key;
}

TEST_F(SqliteStoreTest, ForeignValuesReadAsTextAndCanBeReplaced) {
  Save("gold", 7);
  // 4294967297 is 2^32 + 1, so cut to 32 bits it would pass for 1; 1e300 is beyond a float's
  // range.
  RunSql(
      "INSERT INTO settings VALUES ('blob', x'00ff'), ('null', NULL), ('wide', 4294967297), ('vast', 1e300),"
      "(NULL, 1), (x'676f6c64', 1)");
  for (const char* key : {"blob", "null", "wide", "vast"}) {
    EXPECT_THAT(Stored(key), testing::Optional(testing::VariantWith<std::string>(testing::_))) << key;
    Save(key, 1);
    EXPECT_EQ(Stored(key), Value(1)) << key;
  }
  EXPECT_EQ(Stored("gold"), Value(7));
}

TEST_F(SqliteStoreTest, EachDamagedFileIsSetAsideWhole) {
  Save("gold", 7);
  std::string scrambled = ReadWholeFile(file);
  // The first 4096 bytes stay, so the file still starts with a database header and the damage lies
  // further in.
  scrambled.replace(4096, 4096, 4096, 'x');
  RunSql("DROP TABLE settings; CREATE TABLE settings(other)");
  const std::pair<std::string, std::string> cases[] = {
      {".damaged", "no database, though long enough for one"},
      {".damaged-2", scrambled},
      {".damaged-3", ReadWholeFile(file)}};
  for (const auto& [suffix, bytes] : cases) {
    WriteWholeFile(file, bytes);
    EXPECT_EQ(Stored("gold"), std::nullopt) << suffix;
    Save("gold", 8);
    EXPECT_EQ(Stored("gold"), Value(8)) << suffix;
  }
  // Compared after the last round, so a later damaged file that replaced an earlier one would
  // show.
  for (const auto& [suffix, bytes] : cases) EXPECT_TRUE(ReadWholeFile(file + suffix) == bytes) << suffix;
}

TEST_F(SqliteStoreTest, AFullDiskLosesNeitherOldProgressNorNew) {
  Save("gold", 7);
  const LoggedLines log;
  {
    std::optional<FullDisk> full(std::in_place);
    SqliteStore store(folder);
    store.Set("gold", store.Get<int>("gold") + 1);
    store.Commit();
    store.Commit();
    full.reset();
    // Two commits have failed by now, but only one line may be logged. The next commit must still
    // write the 8.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("can't save")));
    store.Commit();
  }
  EXPECT_EQ(Stored("gold"), Value(8));
}

TEST_F(SqliteStoreTest, ASecondCopyOfTheGameIsTurnedAway) {
  const SqliteStore first(folder);
  EXPECT_THAT([&] { SqliteStore second(folder); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(SqliteStoreTest, AKilledGameKeepsEveryCommitWhole) {
  constexpr int kCommitsBeforeKill = 20;
  for (int round = 1; round <= 10; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    if (game == 0) {
      SqliteStore store(folder);
      for (int commits = 1;; ++commits) {
        // Both values change in one commit, so gold is always minus unlocked unless a commit was
        // torn in two.
        store.Set("gold", store.Get<int>("gold") - 1);
        store.Set("unlocked", store.Get<int>("unlocked") + 1);
        store.Commit();
        if (commits == kCommitsBeforeKill) close(ready[1]);
      }
    }
    // The read below sees the end of the pipe only when no process holds a write end, so the
    // parent's copy must go first.
    close(ready[1]);
    char none = 0;
    EXPECT_EQ(read(ready[0], &none, 1), 0);
    close(ready[0]);
    kill(game, SIGKILL);
    // The killed process must be gone before this one opens the folder.
    waitpid(game, nullptr, 0);

    const SqliteStore store(folder);
    EXPECT_GE(store.Get<int>("unlocked"), round * kCommitsBeforeKill);
    EXPECT_EQ(store.Get<int>("gold"), -store.Get<int>("unlocked"));
  }
}

}  // namespace
}  // namespace kitbloom
