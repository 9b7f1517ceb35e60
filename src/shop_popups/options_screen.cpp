/*
 * Ties the volume sliders and the dark-mode switch to the audio and the prefs. Moving a slider
 * changes the audio alone; its value goes to the prefs in StoreVolumes, and comes back from there
 * in OnShown. Dark mode has no such delay: a press stores it at once.
 */
#include "shop_popups/options_screen.h"

#include "core/prefs_mgr.h"
#include "core/services/audio_mgr.h"
#include "engine/ui/slider.h"

namespace kitbloom {
namespace {

void MusicSliderChange(float decibels) {
  Audio().SetMusicVolume(decibels);
}

void SoundSliderChange(float decibels) {
  Audio().SetSoundVolume(decibels);
}

}  // namespace

void OptionsScreen::SetUIEvents() {
  Slider& music = Find<Slider>("musicSlider");
  music.SetRange(AudioConfig::MIN_MUSIC_VOLUME, AudioConfig::MAX_MUSIC_VOLUME);
  music.onValueChanged.Add(MusicSliderChange);

  Slider& sound = Find<Slider>("soundSlider");
  sound.SetRange(AudioConfig::MIN_SFX_VOLUME, AudioConfig::MAX_SFX_VOLUME);
  sound.onValueChanged.Add(SoundSliderChange);

  Bind("bt_darkmode", [this] {
    // Flipped first, because UpdateUIDarkMode reads the pref to choose the picture, and the hook
    // of the derived screen should find the new state too.
    Prefs().SetDrakModeOn(!Prefs().DrakModeOn());
    UpdateUIDarkMode();
    OnDarkModeSwitched();
  });
}

void OptionsScreen::SetlocalizeText() {
  Localize("txt_sound", "sound");
  Localize("txt_music", "music");
  Localize("txt_darkmode", "dark_mode");
}

void OptionsScreen::OnShown() {
  BaseUI::OnShown();
  // Read again at each showing, since another screen built on this class may have stored new
  // volumes meanwhile.
  Find<Slider>("musicSlider").SetValue(Prefs().MusicVolume());
  Find<Slider>("soundSlider").SetValue(Prefs().SoundVolume());
  UpdateUIDarkMode();
}

void OptionsScreen::OnHidden() {
  BaseUI::OnHidden();
  StoreVolumes();
}

void OptionsScreen::UpdateUIDarkMode() const {
  Find("bt_darkmode/on").SetActive(Prefs().DrakModeOn());
  Find("bt_darkmode/off").SetActive(!Prefs().DrakModeOn());
}

void OptionsScreen::StoreVolumes() const {
  // The sliders themselves hold the unsaved volumes, so there is no copy to keep in step.
  Prefs().SetMusicVolume(Find<Slider>("musicSlider").Value());
  Prefs().SetSoundVolume(Find<Slider>("soundSlider").Value());
}

}  // namespace kitbloom
