/*
 * Starts a wait each time a node is shown and calls the subclass's OnTimeUp at its end. MyParticle
 * takes the wait's length from its particles and adds a drift, which it kills on hiding.
 * AutoClearTrail has no wait and acts only on hiding.
 */
#include "core/effects/timed_life.h"

#include "core/pool/simple_pool.h"
#include "engine/math/random.h"
#include "engine/motion/particles.h"
#include "engine/motion/trail.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

/// Scene units.
constexpr float kDriftLength = 10;

}  // namespace

void TimedLife::OnShown() {
  StartRoutine(ieWait());
}

Routine TimedLife::ieWait() {
  if (ignoreTimescale) {
    co_await RealSeconds{timeDelay};
  } else {
    co_await Seconds{timeDelay};
  }
  OnTimeUp();
}

void AutoDeSpawn::OnTimeUp() {
  if (probalityNoDespawn <= 0) SimplePool::Despawn(GetNode());
}

void AutoDisable::OnTimeUp() {
  GetNode().SetActive(false);
}

void MyParticle::OnShown() {
  Node& node = GetNode();
  // Set before the base starts the wait that reads it. With no particle system below, timeDelay
  // stays as it was.
  if (const auto* particles = node.FindBelow<ParticleSystem>()) timeDelay = particles->settings.startLifetime;
  AutoDeSpawn::OnShown();

  const float speed = GetWorld().GetRandom().Between(minSpeed, maxSpeed);
  // A speed of 0 can't be divided by, so the node stands still. At speed 2 the drift of 10 units
  // takes 5 seconds.
  if (speed <= 0) return;
  TweenPosition(node, node.Position() + node.Forward() * kDriftLength, kDriftLength / speed)
      .SetEase(ease::Linear);
}

void MyParticle::OnHidden() {
  KillTweens(GetNode());
}

void AutoClearTrail::OnHidden() {
  GetNode().Require<Trail>().Clear();
}

}  // namespace kitbloom
