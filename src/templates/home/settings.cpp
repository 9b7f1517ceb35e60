// The settings popup.

#include "home/ui_setting.h"
#include "templates/home/home_templates.h"
#include "templates/kit/kit.h"
#include "templates/shop_popups/options.h"

namespace kitbloom {

void BuildSettings(Node& root) {
  Node& panel = AddPopupFrame(root, {.height = 970});
  Node& language = AddSetting(panel, AddOptions(panel, kPopupHeadroom), "icon_globe", "txt_language");
  // The caption lies beside `language`, hence the parent. Localized picks its text at once, so
  // this comes before the dropdown brings texts of its own.
  Localized(*language.Parent(), "language");
  // The languages are written in their own scripts and not localised, so each stays readable
  // whatever language is on.
  AddDropdown(language, "dropdown_language", Fill(), {"English", "日本語"});

  AddButton(panel, "bt_rate", BottomBand(kPopupPadding, kButtonHeight, kPopupPadding),
            {.tone = tone::kSun, .icon = "icon_heart", .textName = "txt_rate"});
  root.Add<UISetting>();
}

}  // namespace kitbloom
