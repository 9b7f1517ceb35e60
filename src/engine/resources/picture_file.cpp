/*
 * Decodes PNG and JPEG bytes into RGBA pictures, encodes pictures as PNG, and reads a PNG's size
 * from the head of its file. The first bytes decide which decoder runs. Both decoders check the
 * size that the header claims before they allocate pixels, and both turn the C library's way of
 * failing into an exception.
 */
#include "engine/resources/picture_file.h"

#include <array>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <jpeglib.h>
#include <png.h>

namespace kitbloom {
namespace {

using namespace std::string_view_literals;

/// The signature and the start of the header chunk, which the width and the height follow.
constexpr auto kPngStart = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
// The `sv` suffix counts the zero bytes in. As a plain C string this would end at its first byte
// and be found in any file.
constexpr auto kPngEnd = "\0\0\0\0IEND\xAE\x42\x60\x82"sv;
constexpr auto kJpegStart = "\xFF\xD8\xFF"sv;
/// In pixels: the largest texture that phones are sure to take.
constexpr std::uint32_t kLongestSide = 4096;

// Sides of 1 to 4096 pass, which bounds an RGBA picture at 4096 x 4096 x 4 bytes, or 64 MiB.
Size CheckedSize(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) {
    throw std::runtime_error(fmt::format("a picture of {} x {} pixels is out of range", width, height));
  }
  return {width, height};
}

// Frees what libpng holds on every way out. libpng wants the version set and the rest zero, which
// the initializer sees to. A copy would free the same state twice.
struct PngImage : png_image {
  PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  ~PngImage() { png_image_free(this); }

  void Check(int succeeded) const {
    // libpng's simplified calls return zero on failure and leave the reason in `message`.
    if (!succeeded) throw std::runtime_error(fmt::format("bad PNG picture: {}", message));
  }
};

Picture DecodePng(std::string_view bytes) {
  // libpng stops at the last row, and would not notice a file that is cut off after it.
  if (bytes.rfind(kPngEnd) == std::string_view::npos)
    throw std::runtime_error("the PNG picture is truncated");

  PngImage image;
  image.Check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  Picture picture(CheckedSize(image.width, image.height));
  // Set after the header is read, since that step fills in the file's own format.
  image.format = PNG_FORMAT_RGBA;
  // Takes 16-bit samples as sRGB when the file doesn't say what they are; libpng would otherwise
  // take them as linear.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  // A row stride of 0 means tightly packed rows.
  image.Check(png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr));
  return picture;
}

class JpegDecoder {
 public:
  JpegDecoder() {
    stream_.err = jpeg_std_error(&errors_);
    stream_.client_data = this;
    // libjpeg's own handler would end the process.
    errors_.error_exit = Fail;
    // libjpeg only warns of missing or corrupt data, and makes up grey pixels for it.
    errors_.emit_message = [](j_common_ptr stream, int level) {
      if (level < 0) Fail(stream);
    };
  }
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;
  // Also right when decoding never began: the struct starts zeroed, and libjpeg then finds nothing
  // to release.
  ~JpegDecoder() { jpeg_destroy_decompress(&stream_); }

  /// A failure jumps back to the top of this function, so it must hold no local that has a destructor.
  Picture Decode(std::string_view bytes) {
    // `setjmp` returns 0 at first and 1 when `Fail` jumps back. Throwing from here keeps the
    // exception out of libjpeg's C frames.
    if (setjmp(onFailure_)) throw std::runtime_error(fmt::format("bad JPEG picture: {}", message_.data()));

    jpeg_create_decompress(&stream_);
    jpeg_mem_src(&stream_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&stream_, TRUE);
    // A member and not a local, so that its pixels are still freed after a jump.
    picture_ = Picture(CheckedSize(stream_.image_width, stream_.image_height));
    // Goes between these two calls: reading the header resets the colour space, and starting fixes
    // it. This one also fills alpha with opaque.
    stream_.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&stream_);
    for (int y = 0; y < picture_.height; ++y) {
      JSAMPROW row = &picture_.At(0, y).r;
      jpeg_read_scanlines(&stream_, &row, 1);
    }
    jpeg_finish_decompress(&stream_);
    return std::move(picture_);
  }

 private:
  // libjpeg doesn't expect this to return. Being a plain callback, it finds its decoder through
  // `client_data`.
  [[noreturn]] static void Fail(j_common_ptr stream) {
    auto& decoder = *static_cast<JpegDecoder*>(stream->client_data);
    stream->err->format_message(stream, decoder.message_.data());
    std::longjmp(decoder.onFailure_, 1);
  }

  jpeg_decompress_struct stream_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf onFailure_{};
  std::array<char, JMSG_LENGTH_MAX> message_{};
  Picture picture_;
};

}  // namespace

Picture DecodePicture(std::string_view bytes) {
  if (bytes.starts_with(kPngStart)) return DecodePng(bytes);
  if (bytes.starts_with(kJpegStart)) return JpegDecoder().Decode(bytes);
  throw std::runtime_error("the picture is neither a PNG nor a JPEG");
}

std::string EncodePng(const Picture& picture) {
  PngImage image;
  image.width = picture.width;
  image.height = picture.height;
  image.format = PNG_FORMAT_RGBA;
  // An upper bound for the encoded size, so one call is enough. That call sets `length` to the
  // size really used, and the rest is cut off.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(length, '\0');
  image.Check(png_image_write_to_memory(&image, bytes.data(), &length, 0, picture.pixels.data(), 0, nullptr));
  return bytes.substr(0, length);
}

Size ReadPngSize(const std::string& path) {
  // The start is 16 bytes long, and two four-byte numbers follow it: 24 bytes in all. A shorter
  // file fails the read.
  std::array<char, kPngStart.size() + 8> head{};
  if (!std::ifstream(path, std::ios::binary).read(head.data(), head.size()) ||
      !std::string_view(head.data(), head.size()).starts_with(kPngStart)) {
    throw std::runtime_error(path + " is no readable PNG file");
  }
  const auto* size = reinterpret_cast<png_const_bytep>(head.data() + kPngStart.size());
  // PNG stores numbers with the high byte first: the width in bytes 16 to 19, the height in 20 to
  // 23.
  return CheckedSize(png_get_uint_32(size), png_get_uint_32(size + 4));
}

}  // namespace kitbloom
