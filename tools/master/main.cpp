// kitbloom-master music|sound SCORE.mid IN.raw OUT.raw
//
// Makes a synthesised score ready for the encoder: music becomes a seamless loop, a sound loses its silent
// tail, and both get the game's one loudness. IN is stereo floats and OUT stereo 16-bit samples. It links
// nothing of the game, so that changing the game never bakes the music again.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "master/midi_length.h"
#include "master/recording.h"

namespace kitbloom {
namespace {

constexpr double kLoudness = -20;
/// Half a decibel inside -12 to -1, since the encoder moves peaks a little.
constexpr double kLowestPeak = -11.5;
constexpr double kHighestPeak = -1.5;
constexpr double kShortestMusicSeconds = 60;

std::string ReadBytes(const std::string& path) {
  std::ostringstream bytes;
  if (!(bytes << std::ifstream(path, std::ios::binary).rdbuf()))
    throw std::runtime_error("can't read " + path);
  return std::move(bytes).str();
}

Recording ReadFloats(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  Recording recording(bytes.size() / sizeof(Frame));
  std::memcpy(recording.data(), bytes.data(), recording.size() * sizeof(Frame));
  return recording;
}

void Write16Bit(const std::string& path, const Recording& recording) {
  std::vector<std::int16_t> samples;
  samples.reserve(recording.size() * 2);
  for (const Frame& frame : recording) {
    for (const float sample : frame)
      samples.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(samples.data()),
             static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
  if (!file.flush()) throw std::runtime_error("can't write " + path);
}

void Master(const std::string& kind, const std::string& score, const std::string& in,
            const std::string& out) {
  Recording recording = ReadFloats(in);
  if (kind == "music") {
    const double seconds = SecondsOfWholeBars(ReadBytes(score));
    if (seconds < kShortestMusicSeconds)
      throw std::runtime_error(fmt::format("it lasts only {:.0f} s", seconds));
    FoldIntoLoop(recording, seconds);
  } else {
    TrimTail(recording);
  }

  Amplify(recording, kLoudness - Loudness(recording));
  const double peak = Peak(recording);
  if (std::isnan(peak) || peak < kLowestPeak || peak > kHighestPeak) {
    throw std::runtime_error(fmt::format("at the game's loudness it peaks at {:.1f} dB", peak));
  }
  Write16Bit(out, recording);
}

}  // namespace
}  // namespace kitbloom

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs("usage: kitbloom-master music|sound SCORE.mid IN.raw OUT.raw\n", stderr);
    return 1;
  }
  try {
    kitbloom::Master(argv[1], argv[2], argv[3], argv[4]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[2], error.what());
    return 1;
  }
}
