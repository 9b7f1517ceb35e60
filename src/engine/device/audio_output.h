// The loudspeaker: clips played in two groups, each with a volume of its own.
#pragma once

#include <cstdint>
#include <string>

namespace kitbloom {

enum class AudioGroup { Music, Sound };

class AudioOutput {
 public:
  /// Names one playing of a clip; never 0.
  using Voice = std::uint32_t;

  virtual ~AudioOutput() = default;

  /// Starts the Ogg Vorbis file at `path` from its beginning.
  virtual Voice Play(const std::string& path, AudioGroup group, bool loop) = 0;
  /// Harmless for a voice that has ended.
  virtual void Stop(Voice voice) = 0;
  /// 0 dB is full volume.
  virtual void SetVolume(AudioGroup group, float decibels) = 0;
  /// In seconds.
  virtual float Length(const std::string& path) = 0;
};

}  // namespace kitbloom
