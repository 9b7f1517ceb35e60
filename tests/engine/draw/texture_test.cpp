/*
 * Checks that a texture gives out pixel copies which a caller may change without touching the
 * texture's own pixels.
 */
#include "engine/draw/texture.h"

#include <gtest/gtest.h>

#include "engine/resources/files.h"
#include "engine/resources/picture_file.h"
#include "engine/resources/temp_folder.h"

namespace kitbloom {
namespace {

// Just row 1 is painted, with red at 0, 80 and 160, so a mirrored or upside-down copy would not
// compare equal.
Picture Stripes() {
  Picture picture({3, 2});
  for (int x = 0; x < picture.width; ++x) picture.At(x, 1) = {static_cast<std::uint8_t>(80 * x), 0, 255, 128};
  return picture;
}

TEST(Texture, APixelsCopyIsTheCallersOwnWhetherFromAPictureOrAFile) {
  const TempFolder folder;
  WriteWholeFile(folder / "stripes.png", EncodePng(Stripes()));
  for (const Texture& texture : {Texture(Stripes()), Texture(folder / "stripes.png")}) {
    Picture copy = texture.PixelsCopy();
    EXPECT_EQ(copy, Stripes());
    copy.At(0, 0) = {1, 2, 3, 4};
    EXPECT_EQ(*texture.Pixels(), Stripes());
    EXPECT_EQ(texture.PixelsCopy(), Stripes());
  }
}

}  // namespace
}  // namespace kitbloom
