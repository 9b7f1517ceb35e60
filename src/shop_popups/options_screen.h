// What the pause popup and the settings screen share: two volume sliders and the dark-mode switch.
#pragma once

#include "core/screens/base_ui.h"

namespace kitbloom {

/// It has the sliders "musicSlider" and "soundSlider", the switch "bt_darkmode", and the labels "txt_music",
/// "txt_sound" and "txt_darkmode". A slider is heard at once, and stored when the screen is hidden or the
/// game is left. Every override calls this class's first.
class OptionsScreen : public BaseUI {
 public:
  void OnShown() override;
  void OnHidden() override;
  void OnApplicationPause() override { StoreVolumes(); }
  void OnApplicationQuit() override { StoreVolumes(); }

 protected:
  void SetUIEvents() override;
  void SetlocalizeText() override;

 private:
  virtual void OnDarkModeSwitched() {}

  void UpdateUIDarkMode() const;
  void StoreVolumes() const;
};

}  // namespace kitbloom
