// Sound in the scene: sources that play a clip, and the mixer that sets their groups' volumes.
#pragma once

#include <map>
#include <string>

#include "engine/device/audio_output.h"
#include "engine/scene/component.h"

namespace kitbloom {

/// Falls silent when its node goes inactive.
class AudioSource : public Component {
 public:
  /// `clip` is a resource path.
  AudioSource(std::string clip, AudioGroup group, bool loop)
      : clip_(std::move(clip)), group_(group), loop_(loop) {}
  AudioSource(const AudioSource& original)
      : Component(original), clip_(original.clip_), group_(original.group_), loop_(original.loop_) {}

  /// From the beginning, also when it is playing already.
  void Play();
  void Stop();
  /// In seconds.
  float ClipLength() const;

  void OnHidden() override { Stop(); }

 private:
  std::string clip_;
  AudioGroup group_;
  bool loop_;
  AudioOutput::Voice voice_ = 0;
};

/// Gives the groups' volumes names. It works straight from its template.
class AudioMixer : public Component {
 public:
  explicit AudioMixer(std::map<std::string, AudioGroup> parameters) : parameters_(std::move(parameters)) {}

  /// Throws when the mixer has no such parameter.
  void SetVolume(const std::string& parameter, float decibels) const;

 private:
  std::map<std::string, AudioGroup> parameters_;
};

}  // namespace kitbloom
