// A silent loudspeaker that remembers everything it was told to play.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/device/audio_output.h"

namespace kitbloom {

class FakeAudio final : public AudioOutput {
 public:
  struct Playing {
    std::string path;
    AudioGroup group = AudioGroup::Sound;
    bool loop = false;
    bool stopped = false;
  };

  Voice Play(const std::string& path, AudioGroup group, bool loop) override {
    played.push_back({path, group, loop});
    return static_cast<Voice>(played.size());
  }
  void Stop(Voice voice) override {
    if (voice > 0 && voice <= played.size()) played[voice - 1].stopped = true;
  }
  void SetVolume(AudioGroup group, float decibels) override { volumes[group] = decibels; }
  float Length(const std::string&) override { return clipSeconds; }

  /// The files of `group` that were started and not stopped, oldest first.
  std::vector<std::string> Unstopped(AudioGroup group) const {
    std::vector<std::string> paths;
    for (const Playing& playing : played) {
      if (playing.group == group && !playing.stopped) paths.push_back(playing.path);
    }
    return paths;
  }

  /// Oldest first. A voice is a place in this list, so it must not be cleared while one is in use.
  std::vector<Playing> played;
  /// In decibels.
  std::map<AudioGroup, float> volumes;
  /// The length of every clip.
  float clipSeconds = 1;
};

}  // namespace kitbloom
