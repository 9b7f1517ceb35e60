/*
 * Plays and stops sounds through one kept source for each resource path, and sets the mixer's two
 * volumes. Music plays on the kept source itself, while a sound that may overlap plays on a pooled
 * copy, which goes back after the clip's length. Stopping reaches the kept sources only, so
 * overlapping copies play out.
 */
#include "core/services/audio_mgr.h"

#include "core/game_mgr.h"
#include "core/pool/simple_pool.h"
#include "engine/math/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/audio.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

/// Decibels.
constexpr float kSilence = -90;

}  // namespace

AudioMgr::AudioMgr(GameMgr& gameMgr)
    : gameMgr_(gameMgr),
      mainMixed_(gameMgr.GetWorld().GetResources().Template(kMixerPath).Require<AudioMixer>()) {}

void AudioMgr::SetMusicVolume(float decibels) const {
  // The slider's lowest value stands for silence: -50 is sent to the mixer as -90, while -49 is
  // passed on unchanged.
  mainMixed_->SetVolume(IDMixer_music, decibels <= AudioConfig::MIN_MUSIC_VOLUME ? kSilence : decibels);
}

void AudioMgr::SetSoundVolume(float decibels) const {
  mainMixed_->SetVolume(IDMixer_sound, decibels <= AudioConfig::MIN_SFX_VOLUME ? kSilence : decibels);
}

void AudioMgr::PlaySound(const std::string& soundName, bool ignoreDuplicate) {
  AudioSource& source = LiveCopy(soundName);
  if (ignoreDuplicate) {
    // LiveCopy leaves a new copy inactive, so it has to be switched on before it plays.
    source.GetNode().SetActive(true);
    source.Play();
  } else {
    Node& second = SimplePool::Spawn(source.GetNode());
    second.Require<AudioSource>().Play();
    gameMgr_.DelayAction(source.ClipLength(), [second = Ref(second)] { SimplePool::Despawn(*second); });
  }
}

AudioSource& AudioMgr::LiveCopy(const std::string& soundName) {
  Ref<AudioSource>& source = dictAudiosource_[soundName];
  // A new name gets an empty Ref from the lookup above; once it is filled here, later calls reuse
  // the same copy.
  if (!source) {
    Node& copy = gameMgr_.GetWorld().GetResources().Template(soundName).Copy();
    copy.KeepAcrossScenes();
    copy.SetActive(false);
    source = copy.Require<AudioSource>();
  }
  return *source;
}

void AudioMgr::StopSound(const std::string& soundName) const {
  // Unlike the lookup in LiveCopy, find adds no entry for a sound that was never played.
  const auto found = dictAudiosource_.find(soundName);
  if (found != dictAudiosource_.end() && found->second) found->second->Stop();
}

void AudioMgr::PlayRandomMusicHome() {
  PlaySound(gameMgr_.GetWorld().GetRandom().Pick(musicHomes), true);
}

void AudioMgr::PlayRandomMusicGameplay() {
  PlaySound(gameMgr_.GetWorld().GetRandom().Pick(musicGameplays), true);
}

void AudioMgr::StopAllMusicHome() const {
  for (const char* track : musicHomes) StopSound(track);
}

void AudioMgr::StopAllMuiscGameplay() const {
  for (const char* track : musicGameplays) StopSound(track);
}

AudioMgr& Audio() {
  return *GameMgr::Instance().audioMgr;
}

}  // namespace kitbloom
