/*
 * Checks the desktop versions of the game's services: starting programs, reminders, links,
 * language, saved pictures and analytics. Only the first test runs real programs; where the others
 * need a launcher they use one that records the commands, so what would have been run can be
 * compared word for word. Files go to a temporary folder, time comes from a fake clock and changed
 * environment variables are put back.
 */
#include "host/services/desktop_services.h"

#include <csignal>
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#include "engine/device/fakes/fake_clock.h"
#include "engine/resources/temp_folder.h"
#include "support/eventually.h"
#include "support/logged_lines.h"

namespace kitbloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

class RecordingLauncher final : public Launcher {
 public:
  bool IsInstalled(const std::string& program) const override { return !missing.contains(program); }
  void Start(Command command) override { started.push_back(std::move(command)); }

  std::set<std::string> missing;
  std::vector<Command> started;
};

/// Sets an environment variable for as long as it lives.
class Variable {
 public:
  // Keeps the pointer to the name, which therefore has to outlive the object, as a literal does.
  // The old value is copied before setenv can replace it.
  Variable(const char* name, const std::string& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), 1);
  }
  // A variable that wasn't set before is removed and not left empty, since programs may tell the
  // two apart.
  ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

class DesktopServicesTest : public testing::Test {
 protected:
  TempFolder folder;
  FakeClock clock;
  RecordingLauncher launcher;
  LoggedLines log;
};

TEST_F(DesktopServicesTest, ProgramsTakeTheirTurnGetTheirArgumentsVerbatimAndLeaveNoZombie) {
  ProcessLauncher processes;
  EXPECT_TRUE(processes.IsInstalled("cp"));
  EXPECT_FALSE(processes.IsInstalled("no-such-program"));

  // The first can't end until Start has returned, and the copy fails unless it waits for the first.
  const std::string script = R"(until [ -e "$0/go" ]; do sleep 0.01; done; sleep 0.1; echo $$ > "$0/pid")";
  // A shell would split or expand this name, so the file appears under it only if the arguments
  // are passed on untouched.
  const std::string copy = folder / "a b;$(c)*";
  processes.Start({.arguments = {"sh", "-c", script, folder.Path()}, .inTurn = true});
  // A program that can't be started must not hold up the one queued after it.
  processes.Start({.arguments = {"no-such-program"}, .inTurn = true});
  processes.Start({.arguments = {"cp", folder / "pid", copy}, .inTurn = true});
  WriteWholeFile(folder / "go", "");

  ASSERT_TRUE(Eventually([&] { return FileExists(copy); }));
  // Signal 0 only asks whether the process exists. A zombie still does, so -1 means that the ended
  // shell has also been waited for.
  EXPECT_EQ(kill(std::stoi(ReadWholeFile(folder / "pid")), 0), -1);
}

TEST_F(DesktopServicesTest, TheDailyTimerIsStoppedBeforeItIsSetAgain) {
  TimerNotifier notifier("/icons", launcher);
  const Notification evening{"Kitbloom", "Come back", "small", "large", {2025, 3, 5, 20, 7}, kSecondsPerDay};
  notifier.CancelAll();
  notifier.Schedule(evening, "daily");
  ASSERT_THAT(launcher.started, SizeIs(2));
  EXPECT_TRUE(launcher.started[0].inTurn && launcher.started[1].inTurn);
  EXPECT_THAT(launcher.started[0].arguments, IsSupersetOf({"stop", "kitbloom-reminder.timer"}));
  // Only the time of day is kept from the date, as the notification repeats every day: 20:07 on
  // March 5 becomes 20:07:00 on any date.
  EXPECT_THAT(launcher.started[1].arguments,
              IsSupersetOf({"--unit=kitbloom-reminder", "--on-calendar=*-*-* 20:07:00",
                            "--icon=/icons/large.png", "Come back"}));

  launcher.missing = {"notify-send"};
  notifier.CancelAll();
  notifier.Schedule(evening, "daily");
  // Still the two commands from before: without notify-send nothing more is started, and the two
  // calls together log a single line.
  EXPECT_THAT(launcher.started, SizeIs(2));
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("notify-send")));
}

TEST_F(DesktopServicesTest, OnlyARealAddressReachesTheBrowser) {
  DesktopSystem system(folder.Path(), std::nullopt, clock, launcher);
  system.OpenUrl("");
  // Passed on, this would be read as an option and not as an address.
  system.OpenUrl("--help");
  EXPECT_THAT(launcher.started, IsEmpty());
  EXPECT_THAT(log.lines, SizeIs(2));

  system.OpenUrl("https://example.org/?a=1&b=2");
  ASSERT_THAT(launcher.started, SizeIs(1));
  EXPECT_THAT(launcher.started[0].arguments, ElementsAre("xdg-open", "https://example.org/?a=1&b=2"));
}

TEST_F(DesktopServicesTest, TheLanguageFollowsTheLocale) {
  const Variable noList("LANGUAGE", "");
  // Made once, before LANG is set, so Language has to look at the environment at the time of the
  // call.
  const DesktopSystem system(folder.Path(), std::nullopt, clock, launcher);
  for (const auto& [locale, language] :
       {std::pair{"ja_JP.UTF-8", "Japanese"}, {"en_GB", "English"}, {"C", "Unknown"}}) {
    const Variable lang("LANG", locale);
    EXPECT_EQ(system.Language(), language);
  }
}

TEST_F(DesktopServicesTest, PicturesGoToTheirAlbumAndNowhereElse) {
  // Moves the home folder into the temporary one, so that the user's own pictures aren't touched.
  // The empty XDG_CONFIG_HOME counts as unset, which leads to .config in that home.
  const Variable home("HOME", folder.Path());
  const Variable config("XDG_CONFIG_HOME", "");
  EXPECT_EQ(FindPicturesFolder(), folder / "Pictures");
  WriteWholeFile(folder / ".config/user-dirs.dirs",
                 "XDG_MUSIC_DIR=\"/m\"\nXDG_PICTURES_DIR=\"$HOME/画像\"\n");

  DesktopSharing sharing(FindPicturesFolder(), launcher);
  EXPECT_TRUE(sharing.SaveToGallery("png", "Kitbloom", "Apple.PNG"));
  EXPECT_EQ(ReadWholeFile(folder / "画像/Kitbloom/Apple.PNG"), "png");
  // Neither the file name nor the album may climb out of the pictures folder.
  EXPECT_FALSE(sharing.SaveToGallery("png", "Kitbloom", "../Apple.PNG"));
  EXPECT_FALSE(sharing.SaveToGallery("png", "..", "Apple.PNG"));
  // A plain file takes the album's name, so its folder can't be made and saving has to report
  // failure.
  WriteWholeFile(folder / "画像/Taken", "a file where the album would be");
  EXPECT_FALSE(sharing.SaveToGallery("png", "Taken", "Apple.PNG"));
}

TEST_F(DesktopServicesTest, AnalyticsAreJsonLinesOfBoundedSize) {
  AnalyticsFile analytics(folder.Path(), clock);
  clock.SetNow({2025, 3, 5, 8, 9, 10});
  // The quote and the line break must be escaped to keep the event on one line. \xff is not valid
  // UTF-8 and comes out as the replacement character.
  analytics.Record("FirstVictory", {{"model", "a\"\n\xff"}});
  EXPECT_EQ(ReadWholeFile(folder / "analytics.jsonl"),
            R"({"event":"FirstVictory","fields":{"model":"a\"\n�"},"time":"2025-03-05T08:09:10"})"
            "\n");

  // Each record is a little over a tenth of the limit, so a file holds at most nine. Thirty are
  // more than the two files can keep, so the file has to be replaced more than once.
  for (int i = 0; i < 30; ++i) analytics.Record(std::string(AnalyticsFile::kMaxBytes / 10, 'x'), {});
  for (const char* name : {"analytics.jsonl", "analytics.jsonl.old"}) {
    EXPECT_LE(ReadWholeFile(folder / name).size(), AnalyticsFile::kMaxBytes);
  }
}

}  // namespace
}  // namespace kitbloom
