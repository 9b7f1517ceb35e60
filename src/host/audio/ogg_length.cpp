#include "host/audio/ogg_length.h"

#include <cstdint>
#include <stdexcept>

namespace kitbloom {
namespace {

using namespace std::string_view_literals;

/// Stream version 0, which the channel count and the sample rate follow.
constexpr auto kVorbisHeader = "\x01vorbis\0\0\0\0"sv;
/// A page flagged as the last, which the count of samples follows. It may continue a packet or not.
constexpr std::string_view kLastPages[] = {"OggS\0\x04"sv, "OggS\0\x05"sv};

/// Zero when the bytes aren't there.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t mark, std::size_t offset, std::size_t count) {
  if (mark == std::string_view::npos || mark + offset + count > bytes.size()) return 0;
  std::uint64_t value = 0;
  while (count-- > 0) value = value << 8 | static_cast<std::uint8_t>(bytes[mark + offset + count]);
  return value;
}

}  // namespace

float OggLength(std::string_view bytes) {
  const std::uint64_t rate = LittleEndian(bytes, bytes.find(kVorbisHeader), kVorbisHeader.size() + 1, 4);
  for (const std::string_view page : kLastPages) {
    const std::uint64_t samples = LittleEndian(bytes, bytes.rfind(page), page.size(), 8);
    if (rate > 0 && samples > 0) return static_cast<float>(samples) / rate;
  }
  throw std::runtime_error("not a whole Ogg Vorbis file");
}

}  // namespace kitbloom
