/*
 * Moves pooled icons along a smooth path and despawns them on arrival. A currency icon's speed
 * comes from its distance, while a hint icon flies for a fixed time after a delay. Both kill their
 * node's tweens when hidden, so that no old flight goes on in a reused icon.
 */
#include "core/effects/flying_icons.h"

#include <algorithm>

#include "core/pool/simple_pool.h"
#include "core/screens/home_screen.h"
#include "core/screens/ui_mgr.h"
#include "engine/motion/path.h"

namespace kitbloom {
namespace {

constexpr int kSubdivisions = 10;

/// A far target is flown to faster, within limits given in scene units a second.
constexpr float kSpeedPerDistance = 0.9f;
constexpr float kSlowest = 3;
constexpr float kFastest = 9;

}  // namespace

void EffectFlyCurrency::StartFly(const std::vector<Vec3>& waypoints, CurrencyType currencyType,
                                 int valueAdd) {
  Node& icon = GetNode();
  // Measured straight to the last waypoint, without depth, so there must be one. A distance of 5
  // gives a speed of 4.5; 2 gives 1.8, raised to 3; 12 gives 10.8, cut to 9.
  const float distance = glm::distance(Vec2(icon.Position()), Vec2(waypoints.back()));
  speedFly = std::clamp(kSpeedPerDistance * distance, kSlowest, kFastest);
  TweenPathAtSpeed(icon, Path(icon.Position(), waypoints, kSubdivisions), speedFly)
      .SetEase(curveFly)
      .OnComplete([&icon, currencyType, valueAdd] {
        SimplePool::Despawn(icon);
        if (HomeScreen* home = Screens().uIMainHome.Get())
          home->RunEffectCurrencyChange(currencyType, valueAdd);
      });
}

void EffectFlyCurrency::OnHidden() {
  KillTweens(GetNode());
}

void EffectFlyHint::StartFly(const std::vector<Vec3>& waypoints) {
  Node& icon = GetNode();
  // A reused icon still has the scale that its last flight left.
  icon.SetLocalScale(kOne);
  TweenScale(icon, targetScale, timeFly).SetEase(ease::Linear).SetDelay(timeDelay);
  TweenPath(icon, Path(icon.Position(), waypoints, kSubdivisions), timeFly)
      .SetEase(curveFly)
      .SetDelay(timeDelay)
      .OnComplete([&icon] { SimplePool::Despawn(icon); });
}

void EffectFlyHint::OnHidden() {
  KillTweens(GetNode());
}

}  // namespace kitbloom
