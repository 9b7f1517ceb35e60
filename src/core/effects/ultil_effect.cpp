/*
 * Spawns icons, gives each its path and its part of the gain, and runs the counting text.
 * InstantiateCurrencyFly does the splitting, and from then on each icon looks after itself.
 * InstantiateCurrencyType2 ends in that same flight after its burst, so the gain is shared out
 * once either way. The count is a routine of the game manager, so it can outlast the text it
 * writes to.
 */
#include "core/effects/ultil_effect.h"

#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "core/data/currency_type.h"
#include "core/effects/flying_icons.h"
#include "core/game_mgr.h"
#include "core/pool/prefabs_mgr.h"
#include "engine/math/random.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace kitbloom {
namespace {

/// Seconds of game time.
constexpr float kBurstLead = 1.3f;

/// A count of up to this many goes one by one; a longer one takes a random number of steps.
constexpr int kLongestExactCount = 20;
constexpr int kFewestCountSteps = 25;
constexpr int kMostCountSteps = 34;

/// Halves go to the even integer. A float would lose units of a large amount.
int Rounded(double value) {
  return static_cast<int>(std::nearbyint(value));
}

Vec3 InFlightPlane(Vec2 position) {
  return {position, UltilEffect::posZParticlle};
}

/// The icons fan out evenly around the start before they turn for the target.
Vec2 TurningPoint(Vec2 start, int index, int count) {
  Random& random = World::Current().GetRandom();
  const int jitter = random.Range(-5, 5);
  const float radius = random.Between(0.5f, 1);
  // In degrees until converted: with 8 icons, index 2 points to 90 plus the jitter. The float 360
  // keeps fractions that an integer division would drop, as with 7 icons.
  const float angle = glm::radians(360.f / count * index + jitter);
  return start + radius * Vec2(std::cos(angle), std::sin(angle));
}

Routine ieIncreaseText(Ref<Text> txt, int startValue, int targetValue, float timeEffect) {
  // The reference is to the routine's own parameter, which lives as long as the routine. The text
  // itself may go during the count, so it is checked at each step.
  const auto show = [&txt](int value) {
    if (txt) txt->SetText(fmt::format("+{}", value));
  };
  // In 64 bits, as the difference of two ints, and its product with a step below, may not fit an
  // int.
  const std::int64_t gain = std::int64_t{targetValue} - startValue;
  const std::int64_t steps = gain > kLongestExactCount
                                 ? World::Current().GetRandom().Range(kFewestCountSteps, kMostCountSteps + 1)
                                 : gain;
  // From 0 to 10 this shows +0 to +9, each for a tenth of the time, and the line after the loop
  // shows +10. A gain of 0 or less takes no step, so nothing is divided by 0 and the target shows
  // at once.
  for (int i = 0; i < steps; ++i) {
    show(Rounded(static_cast<double>(i * gain) / steps + startValue));
    co_await Seconds{timeEffect / steps};
  }
  show(targetValue);
}

}  // namespace

void UltilEffect::InstantiateCurrencyFly(int maxParticle, Vec2 starPos, Vec2 targetPos,
                                         CurrencyType currencyType, int valueChange) {
  const Vec3 start = InFlightPlane(starPos);
  const Vec3 target = InFlightPlane(targetPos);
  int rest = valueChange;
  for (int i = 0; i < maxParticle; ++i) {
    // Hint icons carry no share, so valueChange has no effect on them. They fly straight, through
    // the midpoint.
    if (currencyType == CurrencyType::Hint) {
      Node& icon = Prefabs().Spawn(PrefabName::HintFlyEffect, start);
      icon.Require<EffectFlyHint>().StartFly({(start + target) / 2.f, target});
      continue;
    }
    // Divides what is left by the icons left, so the last one takes the whole rest and the shares
    // add up exactly: 10 among 4 icons goes out as 2, 3, 2, 3.
    const int share = Rounded(static_cast<double>(rest) / (maxParticle - i));
    rest -= share;
    const bool gold = currencyType == CurrencyType::Gold;
    Node& icon = Prefabs().Spawn(gold ? PrefabName::GoldFlyPrefab : PrefabName::GemFlyPrefab, start);
    const Vec3 turn = InFlightPlane(TurningPoint(starPos, i, maxParticle));
    icon.Require<EffectFlyCurrency>().StartFly({turn, target}, currencyType, share);
  }
}

void UltilEffect::InstantiateCurrencyType2(int maxParticle, Vec2 starPos, Vec2 targetPos,
                                           CurrencyType currencyType, int valueChange) {
  if (currencyType == CurrencyType::Gold) Prefabs().Spawn(PrefabName::GoldEffect2, {starPos, 0});
  if (currencyType == CurrencyType::Gem) Prefabs().Spawn(PrefabName::GemEffect2, {starPos, 0});
  // The values are captured by copy, since this call has returned by the time they are used. Hints
  // have no burst, but their flight waits just as long.
  GameMgr::Instance().DelayActionUseCoroutine(kBurstLead, [=] {
    InstantiateCurrencyFly(maxParticle, starPos, targetPos, currencyType, valueChange);
  });
}

void UltilEffect::EffectIncreaseText(Text& txt, int startValue, int targetValue, float timeEffect) const {
  gameMgr_.StartRoutine(ieIncreaseText(txt, startValue, targetValue, timeEffect));
}

}  // namespace kitbloom
