// The settings popup.

#include "home/ui_setting.h"
#include "templates/home/home_templates.h"
#include "templates/kit/kit.h"

namespace kitbloom {

void BuildSettings(Node& root) {
  Node& panel = AddPopupFrame(root, {.height = 970});
  float down = kPopupHeadroom - kSettingHeight;
  const auto addLine = [&](const std::string& icon, std::string textName) -> Node& {
    return AddSetting(panel, down += kSettingHeight, icon, std::move(textName));
  };
  AddSlider(addLine("icon_sound", "txt_sound"), "soundSlider");
  AddSlider(addLine("icon_music", "txt_music"), "musicSlider");
  AddSwitch(addLine("icon_moon", "txt_darkmode"), "bt_darkmode");
  Node& language = addLine("icon_globe", "txt_language");
  Localized(*language.Parent(), "language");
  AddDropdown(language, "dropdown_language", Fill(), {"English", "日本語"});

  AddButton(panel, "bt_rate", BottomBand(kPopupPadding, kButtonHeight, kPopupPadding),
            {.tone = tone::kSun, .icon = "icon_heart", .textName = "txt_rate"});
  root.Add<UISetting>();
}

}  // namespace kitbloom
