/*
 * Checks that pictures survive encoding and decoding, and that damaged or oversized files are
 * refused by an exception and not a crash. PNG data comes from the engine's own encoder, while
 * JPEG data is made here with libjpeg. Both start from one small gradient, so exact or near
 * equality can be asked of the result.
 */
#include "engine/resources/picture_file.h"

#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>
#include <jpeglib.h>

#include "engine/resources/files.h"
#include "engine/resources/temp_folder.h"

namespace kitbloom {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Picture Gradient() {
  // Red follows x and green follows y, so a flip either way shows. Alpha runs from 0 to 1, which
  // also tests that clear pixels keep their color.
  Picture picture({24, 16});
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x)
      picture.At(x, y) = Color{x / 40.f, y / 30.f, 0.5f, x / 23.f}.Packed();
  }
  return picture;
}

std::string EncodeJpeg(Picture picture) {
  jpeg_compress_struct stream;
  jpeg_error_mgr errors;
  stream.err = jpeg_std_error(&errors);
  jpeg_create_compress(&stream);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  // Given a null buffer, libjpeg allocates one itself and leaves it to the caller, hence the free
  // below after the bytes are copied.
  jpeg_mem_dest(&stream, &buffer, &length);
  stream.image_width = picture.width;
  stream.image_height = picture.height;
  stream.input_components = 4;
  stream.in_color_space = JCS_EXT_RGBA;
  // The defaults depend on the input color space, so that has to be set first.
  jpeg_set_defaults(&stream);
  jpeg_start_compress(&stream, TRUE);
  for (int y = 0; y < picture.height; ++y) {
    JSAMPROW row = &picture.At(0, y).r;
    jpeg_write_scanlines(&stream, &row, 1);
  }
  jpeg_finish_compress(&stream);
  jpeg_destroy_compress(&stream);
  std::string bytes(buffer, buffer + length);
  std::free(buffer);
  return bytes;
}

TEST(PictureFile, APngKeepsEveryPixelAndTellsItsSize) {
  const TempFolder folder;
  WriteWholeFile(folder / "a.png", EncodePng(Gradient()));
  EXPECT_EQ(DecodePicture(ReadWholeFile(folder / "a.png")), Gradient());
  EXPECT_EQ(ReadPngSize(folder / "a.png"), Size(24, 16));

  // The name says PNG but the bytes are a JPEG, so the size must be refused by content.
  WriteWholeFile(folder / "b.png", EncodeJpeg(Gradient()));
  EXPECT_THROW(ReadPngSize(folder / "b.png"), std::runtime_error);
  EXPECT_THROW(ReadPngSize(folder / "missing.png"), std::runtime_error);
}

TEST(PictureFile, AJpegComesBackOpaqueAndTheRightWayUp) {
  const Picture picture = DecodePicture(EncodeJpeg(Gradient()));
  ASSERT_EQ(Size(picture.width, picture.height), Size(24, 16));
  EXPECT_NEAR(picture.At(20, 3).r, Gradient().At(20, 3).r, 8);
  // Green is about 25 in row 3 and would be about 102 in row 12, where an upside-down picture
  // would take it from. The tolerance of 8 allows for JPEG's losses alone.
  EXPECT_NEAR(picture.At(20, 3).g, Gradient().At(20, 3).g, 8);
  EXPECT_EQ(picture.At(20, 3).a, 255);
}

TEST(PictureFile, EveryTruncationIsRefusedAndNoFlippedByteCrashes) {
  for (const std::string& whole : {EncodePng(Gradient()), EncodeJpeg(Gradient())}) {
    for (std::size_t i = 0; i < whole.size(); ++i) {
      EXPECT_THROW(DecodePicture(whole.substr(0, i)), std::runtime_error) << i << " of " << whole.size();

      std::string flipped = whole;
      flipped[i] ^= 0x55;
      try {
        EXPECT_FALSE(DecodePicture(flipped).pixels.empty());
      } catch (const std::runtime_error&) {
        // Refusing it is as good as reading it.
      }
    }
  }
}

TEST(PictureFile, AnAbsurdSizeIsRefused) {
  // The picture has few pixels, so it must be refused for the length of its side.
  const Picture wide({5000, 1});
  for (const std::string& bytes : {EncodePng(wide), EncodeJpeg(wide)}) {
    EXPECT_THAT([&] { DecodePicture(bytes); }, ThrowsMessage<std::runtime_error>(HasSubstr("5000 x 1")));
  }
}

}  // namespace
}  // namespace kitbloom
