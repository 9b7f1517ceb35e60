/*
 * Keeps the language dropdown and the saved language in step, and adds a store link and a close
 * button to the shared options.
 */
#include "home/ui_setting.h"

#include <algorithm>
#include <array>

#include "core/game_config.h"
#include "core/game_events.h"
#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "engine/device/services.h"
#include "engine/scene/world.h"
#include "engine/ui/dropdown.h"

namespace kitbloom {
namespace {

/// In the order of the dropdown's options.
constexpr std::array dropdownvalues{Language::English, Language::Japanese};

// The language is saved before the event goes out, so a listener that reads the preference finds
// the new one.
void LanguageChange(int index) {
  Prefs().SetGameLanguage(dropdownvalues.at(index));
  Events().onLanguageChange();
}

}  // namespace

void UISetting::OnCreated() {
  OptionsScreen::OnCreated();
  // The position in dropdownvalues is the option's index: Japanese gives 1, and LanguageChange
  // turns 1 back into Japanese.
  const auto position = std::ranges::find(dropdownvalues, Prefs().GameLanguage()) - dropdownvalues.begin();
  Find<Dropdown>("dropdown_language").SetValue(static_cast<int>(position));
}

void UISetting::SetUIEvents() {
  OptionsScreen::SetUIEvents();
  Bind("bt_rate", [this] { GetWorld().GetDevice().system.OpenUrl(GameConfig::LinkRateGame()); });
  Bind("bt_close", [] { Popups().HidePopUp(PopupName::UISetting); });
  Find<Dropdown>("dropdown_language").onValueChanged.Add(LanguageChange);
}

void UISetting::SetlocalizeText() {
  OptionsScreen::SetlocalizeText();
  Localize("txt_title", "settings");
  Localize("txt_rate", "rate_us");
}

}  // namespace kitbloom
