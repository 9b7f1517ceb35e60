/*
 * Stacks the sound, music and dark mode settings in steps of kSettingHeight and returns where a
 * fourth would start, so callers can place what follows.
 */
#include "templates/shop_popups/options.h"

#include "templates/kit/controls.h"

namespace kitbloom {

float AddOptions(Node& panel, float down) {
  AddSlider(AddSetting(panel, down, "icon_sound", "txt_sound"), "soundSlider");
  AddSlider(AddSetting(panel, down + kSettingHeight, "icon_music", "txt_music"), "musicSlider");
  AddSwitch(AddSetting(panel, down + 2 * kSettingHeight, "icon_moon", "txt_darkmode"), "bt_darkmode");
  return down + 3 * kSettingHeight;
}

}  // namespace kitbloom
