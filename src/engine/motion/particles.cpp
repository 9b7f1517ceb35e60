/*
 * Simulates short-lived sprites and draws them as one batch of quads. OnShown resets the run and
 * reseeds the generator; OnAnimate moves and ages the living, drops the dead and then emits what
 * is due; OnDraw rebuilds the vertices from what is left. Emission counts against a running total,
 * so rounding in one frame is made up in later ones.
 */
#include "engine/motion/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace kitbloom {
namespace {

constexpr float kFadingShare = 1.f / 3;

Vec2 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void ParticleSystem::OnShown() {
  // The sibling index gives neighbours shown in the same frame with equal counts different
  // patterns.
  random_ = Random(GetWorld().GetTime().frame * 31 + settings.count + GetNode().SiblingIndex());
  particles_.clear();
  seconds_ = 0;
  emitted_ = 0;
}

void ParticleSystem::OnAnimate() {
  const float step = GetWorld().GetTime().delta;
  for (Particle& particle : particles_) {
    particle.velocity.y -= settings.gravity * step;
    // Exponential decay loses the same share of speed over a second whatever the frame rate.
    particle.velocity *= std::exp(-settings.drag * step);
    particle.position += particle.velocity * step;
    particle.angle += particle.spin * step;
    particle.age += step;
  }
  // Removal comes before emission, so new particles are first drawn at age 0 and the rest are
  // still short of their full life.
  std::erase_if(particles_, [&](const Particle& particle) { return particle.age >= settings.startLifetime; });

  seconds_ += step;
  // With 12 particles over 2 seconds, 3 are due after half a second. A duration of 0 takes the
  // other branch, which avoids dividing by zero and emits all at once.
  const float due = seconds_ < settings.duration ? seconds_ / settings.duration : 1;
  for (; emitted_ < RoundToInt(due * settings.count); ++emitted_) Emit();
}

void ParticleSystem::Emit() {
  const auto draw = [&](Range range) { return random_.Between(range.min, range.max); };
  const Vec2 place{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
  const Vec2 heading = Heading(draw(settings.direction));
  const bool spins = settings.spin.min != 0 || settings.spin.max != 0;
  // Braced initialisers run in order, so a seed always hands its draws to the same fields. Moving
  // a field, or adding a draw, changes the pattern.
  particles_.push_back({.position = Vec2(GetNode().Position()) + place * settings.area,
                        .velocity = heading * draw(settings.speed),
                        .size = draw(settings.size),
                        .angle = spins ? draw({0, 360}) : 0,
                        .spin = draw(settings.spin),
                        .flutter = draw(settings.flutter),
                        .color = random_.Pick(settings.colors)});
}

void ParticleSystem::OnDraw(Painter& painter) {
  if (particles_.empty()) return;
  vertices_.clear();
  const Rect uv = settings.sprite.Uv();
  for (const Particle& particle : particles_) AppendQuad(particle, uv);
  painter.state.layer = DrawLayer::Effects;
  painter.AddQuads(settings.sprite.texture, vertices_);
}

void ParticleSystem::AppendQuad(const Particle& particle, const Rect& uv) {
  const float life = particle.age / settings.startLifetime;
  const float aspect = 1.f * settings.sprite.size.y / settings.sprite.size.x;
  // The size is a width; the aspect turns it into a height for the other axis.
  const Vec2 across = Heading(particle.angle) * (particle.size * std::lerp(1.f, settings.endScale, life));
  // A quarter turn anticlockwise from the width. The cosine squashes the height as the sprite
  // tips: at one flutter a second it is edge-on after a quarter second and upside down after half.
  const Vec2 along =
      Vec2(-across.y, across.x) * (aspect * std::cos(2 * kPi * particle.flutter * particle.age));
  // Stays at 1 until two thirds of the life are gone; at five sixths it is a half.
  const float fade = std::min((1 - life) / kFadingShare, 1.f);
  const Color32 color = particle.color.WithAlpha(particle.color.a * fade).Packed();
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 point = particle.position + across * (corner.x - 0.5f) + along * (corner.y - 0.5f);
    vertices_.push_back({Vec3(point, 0), glm::mix(uv.min, uv.max, corner), color});
  }
}

}  // namespace kitbloom
