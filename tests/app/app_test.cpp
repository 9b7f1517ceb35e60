// The real program, started as a player starts it.

#include <ctime>

#include <gmock/gmock.h>

#include "app/real_window.h"
#include "engine/resources/files.h"
#include "host/graphics/gl_context.h"
#include "host/services/settings_file.h"
#include "support/eventually.h"
#include "support/virtual_desktop.h"

namespace kitbloom {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// Starts the built program as a process of its own and judges it by its exit code, its output, its
// window and the files that it leaves.
class App : public testing::Test {
 protected:
  /// With no sound card, and with an empty PATH so that the player's own reminder is left alone.
  ChildProcess Launch(const std::string& display, const std::vector<std::string>& options = {}) const {
    // As for env, -u drops a variable and NAME=value sets one, so a video driver or a Wayland
    // session of the developer's can't draw the game away from the given display. The time zone
    // follows POSIX, where offsets count westward: at 15:00 UTC it is NOON3, and the game's clock
    // reads 12.
    std::vector<std::string> words{"-u",
                                   "SDL_VIDEODRIVER",
                                   "-u",
                                   "WAYLAND_DISPLAY",
                                   "DISPLAY=" + display,
                                   "SDL_AUDIODRIVER=none",
                                   "PATH=" + data_.Path(),
                                   "LANG=en_US.UTF-8",
                                   "TZ=" + noonZone_,
                                   SiblingProgram("kitbloom"),
                                   "--data-dir",
                                   data_.Path()};
    words.insert(words.end(), options.begin(), options.end());
    return ChildProcess(words);
  }

  // Every launch within one test shares this folder, so a second start finds what the first one
  // left. GoogleTest makes a new fixture, and so a new folder, for each test.
  TempFolder data_;
  /// A time zone in which it is about noon, so that no day ends between two starts.
  std::string noonZone_ = "NOON" + std::to_string(std::time(nullptr) / 3600 % 24 - 12);
};

TEST_F(App, ShowsAWindowFittedToTheDisplayKeepsASecondCopyOutAndQuitsInOrder) {
  const VirtualDesktop desktop({800, 720});
  ChildProcess game = Launch(desktop.Name());
  game.AwaitOutput(kFirstFrameLine);
  EXPECT_THAT(desktop.Xdotool("search --name ^Kitbloom$ getwindowgeometry"), HasSubstr("360x640"));
  // The screen is polled because the first frame may be reported a moment before the desktop shows
  // it.
  EXPECT_TRUE(Eventually([&] { return desktop.Screenshot().At(225, 360) != kWhite.Packed(); }));

  // The first copy is still running on the same data folder, so this one has to give up with code
  // 1. The pattern must match the whole output, which allows just one line.
  ChildProcess second = Launch(desktop.Name());
  EXPECT_EQ(second.AwaitExit(), 1);
  EXPECT_THAT(second.Output(), MatchesRegex("kitbloom: [^\n]+\n"));

  EXPECT_EQ(game.Terminate(), 0);
  EXPECT_THAT(game.Output(), Not(HasSubstr("error:")));
}

TEST_F(App, AFirstStartLeavesItsBonusInTheDataFolder) {
  const VirtualDesktop desktop({800, 720});
  ChildProcess game = Launch(desktop.Name(), {"--network", "off"});
  game.AwaitOutput(kFirstFrameLine);
  SettingsFile file(data_ / "settings.db", SettingsFile::Access::ReadWrite);
  // Ending the game before this entry appears could cut off the first start's writes, so the test
  // waits for it.
  ASSERT_TRUE(Eventually([&] { return file.ReadAll().contains("firstplay"); }));
  EXPECT_EQ(game.Terminate(), 0);
  // Read after the exit, so that whatever the game writes on its way out counts too. Entries
  // besides these two are allowed.
  EXPECT_THAT(file.ReadAll(), testing::IsSupersetOf(SettingsFile::Values{{"gold", 1000}, {"hint", 3}}));
}

TEST_F(App, ANewPlayerClicksThroughAFirstVisitAndFindsItKeptAtTheNext) {
  // The desktop is just as large as the window, so a pixel of the twin's picture is the same pixel
  // on the screen.
  const VirtualDesktop desktop(RealWindow::kSize);
  const std::vector<std::string> options{"--window", "360x640", "--network", "off"};
  // The twin has to begin where the program does with an empty data folder and no network: no
  // tutorial done and no daily reward claimed.
  Game twin({.tutorialDone = false,
             .dailyRewardClaimed = false,
             .network = false,
             .driver = {.screen = RealWindow::kSize}});
  RealWindow window(desktop, twin);

  ChildProcess first = Launch(desktop.Name(), options);
  window.Click("bt_collect");
  window.Await("txt_gold");
  for (const char* control : {"bt_close", "card toadstool_glade", "bt_hint"}) window.Click(control);
  for (const char* control : {"bt_autoassemble", "bt_pause", "bt_home"}) window.Click(control);
  window.Await("bt_setting");
  // A key press has no control to click, so the window and the twin are each told separately. If
  // one of them missed it, they would drift apart and bt_ok would not be found in both.
  desktop.Xdotool("key Escape");
  twin.Back();
  window.Click("bt_ok");
  // Nothing terminates the process here: the click on bt_ok must make it quit by itself.
  EXPECT_EQ(first.AwaitExit(), 0);
  EXPECT_THAT(first.Output(), Not(HasSubstr("error:")));

  // The twin restarts along with the program, which gets the same data folder again, so both go on
  // from the first visit.
  twin.Restart();
  ChildProcess second = Launch(desktop.Name(), options);
  window.Await("txt_gold");
  window.Click("card toadstool_glade");
  window.Await("txt_process");
  EXPECT_EQ(twin.TextOf("txt_process"), "1/4");
}

TEST_F(App, TakesOptionsFromItsFileUnlessTheCommandLineHasThem) {
  const VirtualDesktop desktop({800, 720});
  WriteWholeFile(data_ / "kitbloom.conf",
                 "# Small.\nwindow = 270x600\ncontent-server = http://localhost:1/a\nbanner-unit = b/1\n");
  // The file is the same in both cases. Without options its 270x600 holds, and with --window the
  // command line's 300x560 wins.
  const std::pair<std::vector<std::string>, std::string> cases[] = {{{}, "270x600"},
                                                                    {{"--window", "300x560"}, "300x560"}};
  // The process goes out of scope at the end of each pass, before the next starts on the same data
  // folder, where a second copy would be turned away.
  for (const auto& [options, size] : cases) {
    ChildProcess game = Launch(desktop.Name(), options);
    game.AwaitOutput(kFirstFrameLine);
    EXPECT_THAT(desktop.Xdotool("search --name ^Kitbloom$ getwindowgeometry"), HasSubstr(size));
  }

  // The misspelt key must stop the start, and the message must name both the file and the key.
  WriteWholeFile(data_ / "kitbloom.conf", "widow = 270x600\n");
  ChildProcess game = Launch(desktop.Name());
  EXPECT_EQ(game.AwaitExit(), 1);
  EXPECT_THAT(game.Output(), MatchesRegex("kitbloom: .*kitbloom.conf: .*widow\n"));
}

TEST_F(App, WithNoDisplaySaysSoInOneLine) {
  ChildProcess game = Launch("");
  EXPECT_EQ(game.AwaitExit(), 1);
  EXPECT_THAT(game.Output(), MatchesRegex("kitbloom: no display[^\n]*\n"));
}

TEST_F(App, AnswersABadOptionWithTheUsage) {
  // An unknown option, a size with one number, an empty size, a size with three numbers, and a
  // value that is neither on nor off.
  for (const char* option :
       {"--colour", "--window=540", "--window=0x0", "--window=540x960x2", "--network=maybe"}) {
    // There is no display here either, yet the code is 2 and not the 1 of the test above: options
    // are checked before a display is looked for.
    ChildProcess game = Launch("", {option});
    EXPECT_EQ(game.AwaitExit(), 2) << option;
    EXPECT_THAT(game.Output(), HasSubstr("Usage: kitbloom")) << option;
  }
}

}  // namespace
}  // namespace kitbloom
