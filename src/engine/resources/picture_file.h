// Pictures as files. The decoders take untrusted bytes: they read nothing outside them, and throw
// std::runtime_error, saying why, on a picture that is truncated, malformed or absurdly large.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/picture.h"

namespace kitbloom {

/// Decodes a PNG or a JPEG.
Picture DecodePicture(std::string_view bytes);
std::string EncodePng(const Picture& picture);
/// The size in a PNG file's header; nothing is decoded.
Size ReadPngSize(const std::string& path);

}  // namespace kitbloom
