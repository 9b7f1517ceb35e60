// kitbloom-lab play, fed its steps on standard input, on a store in a folder that one run leaves to the next.
#include <csignal>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "host/services/sqlite_store.h"
#include "process/child_process.h"

namespace kitbloom {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// A free slice model, whose first game has the tutorial, and a layered one.
constexpr char kFreeModel[] = "apple";
constexpr char kFreeLayeredModel[] = "toadstool_glade";

struct Output {
  int exit = 0;
  /// A line for each step that was done.
  std::vector<nlohmann::json> steps;
  /// All the other lines.
  std::string rest;
};

Output Play(const std::string& dataFolder, std::string_view steps) {
  ChildProcess lab({SiblingProgram("kitbloom-lab"), "play", "--data-dir", dataFolder}, steps);
  Output run{.exit = lab.AwaitExit()};
  std::istringstream output(lab.Output());
  for (std::string line; std::getline(output, line);) {
    if (line.starts_with('{')) {
      run.steps.push_back(nlohmann::json::parse(line));
    } else {
      run.rest += line + '\n';
    }
  }
  for (const nlohmann::json& step : run.steps) EXPECT_THAT(step["errors"], IsEmpty()) << step;
  return run;
}

TEST(LabPlay, ANewRunGoesOnFromAQuitAndFromWhatAKillLeft) {
  const TempFolder folder;
  const std::string data = folder / "data";
  const std::string open = fmt::format("open {}\n", kFreeModel);

  const Output first = Play(data, open + "place 3\nquit\n");
  ASSERT_EQ(first.exit, 0) << first.rest;
  ASSERT_EQ(first.steps.size(), 3u);
  EXPECT_THAT(first.steps[0]["screens"], Contains("UIGameplayV1"));
  EXPECT_EQ(first.steps[0]["placed"], 0);
  EXPECT_EQ(first.steps[1]["placed"], 3);
  const nlohmann::json parts = first.steps[0]["parts"];
  EXPECT_GT(parts, 3);
  {
    // It holds the folder for as long as it lives.
    const SqliteStore stored(data);
    EXPECT_EQ(first.steps[2]["gold"], stored.Get<int>("gold"));
    EXPECT_EQ(first.steps[2]["hint"], stored.Get<int>("hint"));
  }

  // A visit to the background saves the game; the kill takes the part placed after it.
  const Output second = Play(data, open + "place 1\nbackground\nforeground\nplace 1\nkill\nhome\n");
  EXPECT_EQ(second.exit, -SIGKILL) << second.rest;
  ASSERT_EQ(second.steps.size(), 6u);
  EXPECT_EQ(second.steps[0]["placed"], 3);
  EXPECT_EQ(second.steps[0]["parts"], parts);
  EXPECT_EQ(second.steps[5]["step"], "kill");
  EXPECT_EQ(second.steps[5]["placed"], 5);

  // The end of the input quits as `quit` does, and so saves the part placed last.
  const Output third = Play(data, open + "place 1\n");
  EXPECT_EQ(third.exit, 0) << third.rest;
  ASSERT_EQ(third.steps.size(), 2u);
  EXPECT_EQ(third.steps[0]["placed"], 4);
  EXPECT_EQ(third.steps[0]["parts"], parts);

  const Output fourth = Play(data, open);
  ASSERT_EQ(fourth.steps.size(), 1u);
  EXPECT_EQ(fourth.steps[0]["placed"], 5);
}

TEST(LabPlay, AStepThatCantBeDoneEndsTheRunWithItsReason) {
  const struct {
    std::string steps;
    std::size_t done;
    const char* reason;
  } kCases[] = {
      {"home\nopen watermelon\nhome\n", 1, "line 2, open watermelon: watermelon is locked"},
      {"open cottage\n", 0, "line 1, open cottage: cottage is locked"},
      {"\nplace 1\n", 0, "line 2, place 1: no game is in play"},
      {fmt::format("open {}\nplace 100\n", kFreeLayeredModel), 1,
       "line 2, place 100: only 15 parts are left"},
      // The victory's way home shows an advert, which takes every touch.
      {fmt::format("open {}\nplace all\ntap bt_next\ntap bt_setting\n", kFreeLayeredModel), 3,
       "line 4, tap bt_setting: an advert covers the screen"},
      {"dance\nhome\n", 0, "line 1, dance: there is no step dance"},
      {"home now\n", 0, "line 1, home now: home takes nothing more"},
  };
  const TempFolder folder;
  for (const auto& [steps, done, reason] : kCases) {
    const Output run = Play(folder / "data", steps);
    EXPECT_EQ(run.exit, 1) << steps;
    EXPECT_EQ(run.steps.size(), done) << steps;
    EXPECT_EQ(run.rest, fmt::format("kitbloom-lab: {}\n", reason));
  }
}

}  // namespace
}  // namespace kitbloom
