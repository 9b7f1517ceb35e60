// The loudspeaker on SDL2_mixer. Music is streamed from its file, one track at a time; sounds are decoded
// once and kept.
#pragma once

#include <array>
#include <map>
#include <optional>

#include <SDL_mixer.h>

#include "engine/device/audio_output.h"
#include "host/sdl/sdl_subsystem.h"

namespace kitbloom {

/// With no audio device, or for a file that can't be played, it logs a warning and stays silent.
class MixerOutput final : public AudioOutput {
 public:
  MixerOutput();
  ~MixerOutput() override;

  Voice Play(const std::string& path, AudioGroup group, bool loop) override;
  void Stop(Voice voice) override;
  void SetVolume(AudioGroup group, float decibels) override;
  /// Zero for a file that can't be read.
  float Length(const std::string& path) override;

 private:
  bool StartMusic(Voice voice, const std::string& path, bool loop);
  bool StartSound(Voice voice, const std::string& path, bool loop);

  /// Empty when there is no device.
  std::optional<SdlSubsystem> audio_;
  SdlOwned<Mix_Music, Mix_FreeMusic> music_;
  std::map<std::string, SdlOwned<Mix_Chunk, Mix_FreeChunk>> sounds_;
  Voice lastVoice_ = 0;
  Voice musicVoice_ = 0;
  /// The voice last started on each of the mixer's channels.
  std::array<Voice, 16> channelVoices_{};
};

}  // namespace kitbloom
