/*
 * Plays music as one stream and sounds on a fixed set of channels through SDL_mixer, and numbers
 * every start as a voice. An empty audio_ means that no device opened: playing, stopping and
 * volume then do nothing, but voices are still handed out and lengths still measured.
 */
#include "host/audio/mixer_output.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/device/log.h"
#include "engine/resources/files.h"
#include "host/audio/ogg_length.h"

namespace kitbloom {
namespace {

constexpr int kSampleRate = 44100;
/// 23 ms: a click still seems to come with its touch.
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;

}  // namespace

MixerOutput::MixerOutput() {
  constexpr std::string_view kFailure = "no audio device, so no sound";
  try {
    audio_.emplace(SDL_INIT_AUDIO, kFailure);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) ThrowSdlError(kFailure);
    // One channel for each slot of channelVoices_, so a channel's number is also its index there.
    Mix_AllocateChannels(channelVoices_.size());
  } catch (const std::runtime_error& error) {
    LogWarning("{}", error.what());
    audio_.reset();
  }
}

MixerOutput::~MixerOutput() {
  if (!audio_) return;
  // Music and sounds are released while the mixer is still open; audio_ itself goes after this
  // body.
  music_.reset();
  sounds_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

AudioOutput::Voice MixerOutput::Play(const std::string& path, AudioGroup group, bool loop) {
  const Voice voice = ++lastVoice_;
  if (!audio_) return voice;
  const bool started =
      group == AudioGroup::Music ? StartMusic(voice, path, loop) : StartSound(voice, path, loop);
  if (!started) LogWarning("can't play {}: {}", path, Mix_GetError());
  return voice;
}

void MixerOutput::Stop(Voice voice) {
  if (!audio_ || voice == 0) return;
  if (voice == musicVoice_) music_.reset();
  // A voice whose channel has since been given to another sound is no longer found, so the newer
  // sound plays on.
  const auto channel = std::ranges::find(channelVoices_, voice);
  if (channel != channelVoices_.end()) Mix_HaltChannel(channel - channelVoices_.begin());
}

void MixerOutput::SetVolume(AudioGroup group, float decibels) {
  if (!audio_) return;
  // 0 dB gives the full 128, -20 dB gives 12.8, rounded to 13, and a gain above 0 counts as 0.
  const int volume = std::lround(MIX_MAX_VOLUME * std::pow(10.f, std::min(decibels, 0.f) / 20));
  if (group == AudioGroup::Music) {
    Mix_VolumeMusic(volume);
  } else {
    Mix_Volume(kAllChannels, volume);
  }
}

float MixerOutput::Length(const std::string& path) {
  try {
    return OggLength(ReadWholeFile(path));
  } catch (const std::runtime_error& error) {
    LogWarning("can't measure {}: {}", path, error.what());
    return 0;
  }
}

bool MixerOutput::StartMusic(Voice voice, const std::string& path, bool loop) {
  music_.reset(Mix_LoadMUS(path.c_str()));
  musicVoice_ = voice;
  // The mixer rewinds inside its own callback, so a loop has no gap.
  return music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 0) == 0;
}

bool MixerOutput::StartSound(Voice voice, const std::string& path, bool loop) {
  auto& sound = sounds_[path];
  // Loaded once and kept by path. A failed load leaves the entry empty, so the next play tries
  // again.
  if (!sound) sound.reset(Mix_LoadWAV(path.c_str()));
  const int channel = sound ? Mix_PlayChannel(kAnyChannel, sound.get(), loop ? kForever : 0) : -1;
  if (channel >= 0) channelVoices_.at(channel) = voice;
  return channel >= 0;
}

}  // namespace kitbloom
