/*
 * Passes clips and volumes on to the device's audio output, keeping the voice of the last Play so
 * that Stop can end it.
 */
#include "engine/scene/audio.h"

#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace kitbloom {

void AudioSource::Play() {
  Stop();
  voice_ = GetWorld().GetDevice().audio.Play(GetWorld().GetResources().ClipFile(clip_), group_, loop_);
}

void AudioSource::Stop() {
  // Zero means no voice, so a second Stop does nothing.
  if (voice_ != 0) GetWorld().GetDevice().audio.Stop(std::exchange(voice_, 0));
}

float AudioSource::ClipLength() const {
  return GetWorld().GetDevice().audio.Length(GetWorld().GetResources().ClipFile(clip_));
}

void AudioMixer::SetVolume(const std::string& parameter, float decibels) const {
  GetWorld().GetDevice().audio.SetVolume(parameters_.at(parameter), decibels);
}

}  // namespace kitbloom
