// What the effects and the popups ask of the home screen, which lives on a higher floor.
#pragma once

#include "core/screens/base_ui.h"

namespace kitbloom {

enum class CurrencyType;

class HomeScreen : public BaseUI {
 public:
  static constexpr int kShopTab = 3;

  /// Adds to the number that the gold or gem counter shows, and bounces it. The balance isn't touched.
  virtual void RunEffectCurrencyChange(CurrencyType currencyType, int valueAdd) = 0;
  /// Switches to a tab of the tab bar, at once or with a slide.
  virtual void OnClickTabEvent(int tabindex, bool noAnim) = 0;
  /// Lights the lucky wheel's badge while a spin is left today or a prize waits at the wheel, and puts it out
  /// otherwise. It only looks: a new day's spins are stored by the wheel, and as the game starts.
  virtual void UpdateLuckySpinBadge() const = 0;

  /// Where the counters' icons are in the scene, from the screen's first frame on.
  Vec3 posGoldIconBar = kZero;
  Vec3 posGemIconBar = kZero;
  /// The badges of the daily reward and of the lucky wheel.
  Ref<Node> effectRewardDaily;
  Ref<Node> effectLuckySpin;
};

}  // namespace kitbloom
