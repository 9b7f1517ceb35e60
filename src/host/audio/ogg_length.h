// The length of an Ogg Vorbis file, from its first and last pages; it needs no decoder and no audio device.
#pragma once

#include <string_view>

namespace kitbloom {

/// In seconds. Throws std::runtime_error when `bytes` are no Ogg Vorbis stream.
float OggLength(std::string_view bytes);

}  // namespace kitbloom
