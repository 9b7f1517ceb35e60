// Music and sound effects. Each is a template with one audio source, copied on its first play and kept.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/scene/ref.h"

namespace kitbloom {

class AudioMixer;
class AudioSource;
class GameMgr;

struct AudioConfig {
  /// The sliders' ranges, in decibels. The minimum is silence.
  static constexpr float MIN_MUSIC_VOLUME = -50;
  static constexpr float MAX_MUSIC_VOLUME = 0;
  static constexpr float MIN_SFX_VOLUME = -50;
  static constexpr float MAX_SFX_VOLUME = 0;

  static constexpr char Music_bghome[] = "AudioSources/Music/music_bghome";
  static constexpr char Music_bggameplay[] = "AudioSources/Music/music_bggameplay";
  static constexpr char Music_bggameplay_1[] = "AudioSources/Music/music_bggameplay 1";
  static constexpr char Music_bggameplay_2[] = "AudioSources/Music/music_bggameplay 2";
  static constexpr char Music_bggameplay_3[] = "AudioSources/Music/music_bggameplay 3";
  static constexpr char Music_bggameplay_4[] = "AudioSources/Music/music_bggameplay 4";
  static constexpr char Music_bggameplay_5[] = "AudioSources/Music/music_bggameplay 5";
  static constexpr char Music_bggameplay_6[] = "AudioSources/Music/music_bggameplay 6";
  static constexpr char Music_bggameplay_7[] = "AudioSources/Music/music_bggameplay 7";
  /// A sound effect, whatever its name says.
  static constexpr char Music_LevelWin[] = "AudioSources/Sound/sound_levelwin";
  static constexpr char Sound_corrected[] = "AudioSources/Sound/Sound_corrected";
};

class AudioMgr {
 public:
  static constexpr char kMixerPath[] = "Mixer/MainMixer";
  static constexpr char IDMixer_music[] = "MusicVolume";
  static constexpr char IDMixer_sound[] = "SFXVolume";

  static constexpr std::array<const char*, 1> musicHomes = {AudioConfig::Music_bghome};
  static constexpr std::array<const char*, 8> musicGameplays = {
      AudioConfig::Music_bggameplay,   AudioConfig::Music_bggameplay_1, AudioConfig::Music_bggameplay_2,
      AudioConfig::Music_bggameplay_3, AudioConfig::Music_bggameplay_4, AudioConfig::Music_bggameplay_5,
      AudioConfig::Music_bggameplay_6, AudioConfig::Music_bggameplay_7};

  explicit AudioMgr(GameMgr& gameMgr);

  /// A slider's value, in decibels. Nothing is stored.
  void SetMusicVolume(float decibels) const;
  void SetSoundVolume(float decibels) const;

  /// `soundName` is a template's resource path. With `ignoreDuplicate` a sound that is playing starts again;
  /// without, a second copy plays over it.
  void PlaySound(const std::string& soundName, bool ignoreDuplicate);
  void StopSound(const std::string& soundName) const;

  void PlayRandomMusicHome();
  void PlayRandomMusicGameplay();
  void StopAllMusicHome() const;
  void StopAllMuiscGameplay() const;

 private:
  AudioSource& LiveCopy(const std::string& soundName);

  GameMgr& gameMgr_;
  Ref<AudioMixer> mainMixed_;
  std::map<std::string, Ref<AudioSource>> dictAudiosource_;
};

AudioMgr& Audio();

}  // namespace kitbloom
