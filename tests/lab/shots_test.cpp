/*
 * Runs the lab's shots command once and checks the PNG files it leaves. Each expected screen must
 * have a file with more colours than a bare backdrop, and no two files may be the same.
 */
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/resources/files.h"
#include "engine/resources/picture_file.h"
#include "player/screens.h"
#include "process/child_process.h"

namespace kitbloom {
namespace {

/// A backdrop alone has fewer.
constexpr std::size_t kLeastColors = 500;

std::size_t CountColors(const Picture& picture) {
  std::set<std::tuple<int, int, int>> colors;
  for (const Color32 pixel : picture.pixels) {
    colors.insert({pixel.r, pixel.g, pixel.b});
    // The count stops at 501, which is enough for the comparison and spares the rest of a rich
    // picture; alpha is left out.
    if (colors.size() > kLeastColors) break;
  }
  return colors.size();
}

TEST(Shots, EveryScreenIsReachedAndHasAPictureOfItsOwn) {
  const TempFolder folder;
  ChildProcess lab({SiblingProgram("kitbloom-lab"), "shots", folder / "new", "--language", "Japanese",
                    "--window", "270x600"});
  ASSERT_EQ(lab.AwaitExit(10), 0) << lab.Output();

  std::vector<std::string> names{"models_slice", "models_layered"};
  // Popups are numbered from 0, so a new one is expected here as soon as kPopupCount grows.
  for (int screen = 0; screen < kPopupCount; ++screen) names.emplace_back(NameOf(PopupName{screen}));
  std::set<std::string> files;
  for (const std::string& name : names) {
    const std::string file = ReadWholeFile(folder / ("new/" + name + ".png"));
    EXPECT_GT(CountColors(DecodePicture(file)), kLeastColors) << name;
    EXPECT_TRUE(files.insert(file).second) << name << " shows what another picture does";
  }
  EXPECT_EQ(ReadPngSize(folder / "new/UIShop.png"), Size(270, 600));
}

}  // namespace
}  // namespace kitbloom
