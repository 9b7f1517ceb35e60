// kitbloom-lab, through its command line.
#include <gmock/gmock.h>

#include "engine/resources/files.h"
#include "engine/resources/model_file.h"
#include "host/services/sqlite_store.h"
#include "process/child_process.h"
#include "support/sample_meshes.h"

namespace kitbloom {
namespace {

using testing::ContainsRegex;
using testing::MatchesRegex;

/// Returns the output.
std::string RunLab(std::vector<std::string> words, int expectedExit = 0) {
  // The program's path goes in front, so callers pass only the arguments. A wrong exit code fails
  // the test but still returns the output.
  words.insert(words.begin(), SiblingProgram("kitbloom-lab"));
  ChildProcess lab(std::move(words));
  EXPECT_EQ(lab.AwaitExit(), expectedExit) << lab.Output();
  return lab.Output();
}

TEST(LabMonkey, TheSameSeedGivesTheSameRunOnEitherStore) {
  const TempFolder folder;
  const std::string run = RunLab({"monkey", "--seed", "7", "--frames", "8000"});
  // The last dot stands for the newline that ends the output.
  EXPECT_THAT(run, ContainsRegex(R"(\{"frames":8000,"victories":[0-9]+,"screens":\[".*"\],"errors":0\}.$)"));
  EXPECT_EQ(RunLab({"monkey", "--seed", "7", "--frames", "8000", "--data-dir", folder / "data"}), run);
  // Proves that the run before really wrote to the folder, and that its equal output isn't that of
  // a run without one.
  EXPECT_TRUE(SqliteStore(folder / "data").Has("gold"));
  // Another seed must differ, or the equality above would say nothing.
  EXPECT_NE(RunLab({"monkey", "--seed", "8", "--frames", "8000"}), run);
}

class LabCut : public testing::Test {
 protected:
  /// Two prongs, each of two unit cubes, on a base of three.
  LabCut() {
    // Seven unit cubes in all, so the volumes of the pieces of a cut must add up to 7.
    WriteWholeFile(
        fork, WriteModelFile(
                  {{{.name = "fork", .mesh = Share(BlocksMesh({"#.#", "#.#", "###"})), .materials = {{}}}}}));
  }

  TempFolder folder;
  std::string fork = folder / "fork.glb";
};

TEST_F(LabCut, WritesClosedPiecesWithEitherCutter) {
  // The cut passes 1.25 below the tips of the prongs, which leaves 0.75 of each on the base: 2 *
  // 1.25 = 2.5 above and 3 + 2 * 0.75 = 4.5 below. The slicer keeps both prongs in one piece,
  // while the other cutter writes each as a part of its own.
  const struct {
    const char* cutter;
    std::map<std::string, double> volumes;
  } kCases[] = {
      {"slicer", {{"negative", 4.5}, {"positive", 2.5}}},
      {"multi-part", {{"part_0", 1.25}, {"part_1", 1.25}, {"part_2", 4.5}}},
  };
  for (const auto& [cutter, volumes] : kCases) {
    const std::string out = folder / cutter;
    EXPECT_THAT(RunLab({"cut", fork, "0", "2", "0", "0.5", out, "--cutter", cutter, "--repeat", "3"}),
                MatchesRegex(R"(\{"ms": [0-9.]+\}.)"));
    for (const auto& [name, volume] : volumes) {
      const SharedMesh piece = ReadModelFile(ReadWholeFile(out + '/' + name + ".glb")).nodes.at(0).mesh;
      EXPECT_TRUE(IsClosed(*piece)) << name;
      EXPECT_NEAR(VolumeOf(*piece), volume, 1e-3) << name;
    }
  }
}

TEST_F(LabCut, RefusesWithOneLineAndWritesNothing) {
  WriteWholeFile(folder / "half.glb", ReadWholeFile(fork).substr(0, 300));
  // In turn: a file cut short, a file that doesn't exist, a plane whose normal is zero, and a
  // plane that misses the fork.
  const std::vector<std::string> kCases[] = {
      {folder / "half.glb", "0", "1", "0", "0"},
      {folder / "absent.glb", "0", "1", "0", "0"},
      {fork, "0", "0", "0", "0"},
      {fork, "0", "1", "0", "9"},
  };
  for (std::vector<std::string> words : kCases) {
    words.insert(words.begin(), "cut");
    words.push_back(folder / "out");
    EXPECT_THAT(RunLab(words, 1), MatchesRegex("kitbloom-lab: [^\n]+\n"));
    EXPECT_FALSE(FileExists(folder / "out/negative.glb"));
  }
}

}  // namespace
}  // namespace kitbloom
