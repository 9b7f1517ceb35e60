// The icons that UltilEffect sends flying. Each follows a smooth path from where it stands through its
// waypoints, then returns to the pool; one that is returned before that adds nothing.
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"

namespace kitbloom {

enum class CurrencyType;

class EffectFlyCurrency : public Component {
 public:
  /// On arrival `valueAdd` joins the home screen's counter.
  void StartFly(const std::vector<Vec3>& waypoints, CurrencyType currencyType, int valueAdd);

  void OnHidden() override;

  Ease curveFly = ease::Linear;
  /// Of the current flight, in scene units a second.
  float speedFly = 0;
};

class EffectFlyHint : public Component {
 public:
  void StartFly(const std::vector<Vec3>& waypoints);

  void OnHidden() override;

  Ease curveFly = ease::Linear;
  /// Seconds of flight, and seconds before it.
  float timeFly = 1;
  float timeDelay = 0;
  /// The scale on arrival; it sets out at 1.
  Vec3 targetScale = kOne;
};

/// Marks the root of a burst of gold or gems.
class EffectCurrencyType2 : public Component {};

}  // namespace kitbloom
