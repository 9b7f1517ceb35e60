/*
 * Writes a gain to the prefs and then shows it flying. The flight is decoration: where it is left
 * out, the balance has still changed.
 */
#include "shop_popups/rewards/payout.h"

#include "core/effects/ultil_effect.h"
#include "core/prefs_mgr.h"
#include "core/screens/home_screen.h"
#include "core/screens/popup_mgr.h"
#include "core/screens/ui_mgr.h"
#include "engine/ui/ui_rect.h"

namespace kitbloom {
namespace {

constexpr int kFlyingIcons = 9;

/// In scene units: where the bulb starts, and where it ends, from the middle of the screen's top edge.
constexpr Vec2 kHintStart{0, 1.5f};
constexpr Vec2 kHintExit{1.65f, 0.55f};

}  // namespace

std::string GainText(int amount) {
  return '+' + std::to_string(amount);
}

void Pay(CurrencyType currency, int amount, Vec3 from) {
  // Hints are added without a flight here; PayHintsInFlight is the way to show one.
  if (currency == CurrencyType::Hint) return Prefs().AddHint(amount);

  const bool gold = currency == CurrencyType::Gold;
  // Hints have returned above, so whatever isn't gold is credited as gems.
  gold ? Prefs().AddGold(amount) : Prefs().AddGem(amount);
  const HomeScreen* home = Screens().uIMainHome.Get();
  // Without a home screen there is no counter to fly to, and an amount of 0 or less has nothing to
  // show.
  if (!home || amount <= 0) return;
  const Vec3 counter = gold ? home->posGoldIconBar : home->posGemIconBar;
  UltilEffect::InstantiateCurrencyFly(kFlyingIcons, Vec2(from), Vec2(counter), currency, amount);
}

void PayHintsInFlight(int amount) {
  Prefs().AddHint(amount);
  if (amount <= 0) return;
  const float top = Popups().trCanvasHome->Require<UiRect>().SceneRect().max.y;
  // One bulb stands for the whole amount. With the top edge at 5 it ends at (1.65, 5.55), just
  // above the screen.
  UltilEffect::InstantiateCurrencyFly(1, kHintStart, Vec2(0, top) + kHintExit, CurrencyType::Hint, amount);
}

}  // namespace kitbloom
