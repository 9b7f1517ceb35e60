// Screens with nothing on them, for tests of what lies below the screens. It is all in this header because
// only some test programs link the game.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/data/currency_type.h"
#include "core/pool/prefabs_mgr.h"
#include "core/screens/home_screen.h"
#include "core/screens/popup_name.h"
#include "core/screens/ui_mgr.h"
#include "player/game.h"

namespace kitbloom {

/// Remembers what it is asked.
class BareHome final : public HomeScreen {
 public:
  static BareHome& Current() { return static_cast<BareHome&>(*Screens().uIMainHome); }

  void OnCreated() override {
    HomeScreen::OnCreated();
    Screens().uIMainHome = *this;
    effectRewardDaily = GetNode().AddChild("effectRewardAvailable");
    effectLuckySpin = GetNode().AddChild("reddot");
  }
  void RunEffectCurrencyChange(CurrencyType type, int valueAdd) override {
    gains.emplace_back(type, valueAdd);
  }
  void OnClickTabEvent(int tabindex, bool) override { tab = tabindex; }

  std::vector<std::pair<CurrencyType, int>> gains;
  int tab = 0;
};

/// In place of the home screen, and so of its pages.
inline GameOptions WithBareHome(GameOptions options = {}) {
  options.templates.emplace(ResourcePath(PopupName::UIMainHome), [](Node& root) { root.Add<BareHome>(); });
  return options;
}

/// In place of every screen and both controllers, but for those that `options` replaces already.
inline GameOptions WithBareScreens(GameOptions options = {}) {
  options = WithBareHome(std::move(options));
  for (int name = 0; name < kPopupCount; ++name) {
    options.templates.emplace(ResourcePath(static_cast<PopupName>(name)),
                              [](Node& root) { root.Add<BaseUI>(); });
  }
  for (PrefabName name : {PrefabName::LogicGameV1Prefab, PrefabName::LogicGameV2Prefab}) {
    options.templates.emplace(ResourcePath(name), [](Node&) {});
  }
  return options;
}

}  // namespace kitbloom
