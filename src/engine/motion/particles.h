// Sprites thrown out from a node: confetti, sparks, showers of coins.
#pragma once

#include <vector>

#include "engine/draw/painter.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace kitbloom {

/// Emits once each time its node is shown, and forgets its particles when it is hidden. They move in the
/// plane of the screen, in scene units and game time, whatever the node's scale, and are drawn on
/// DrawLayer::Effects.
class ParticleSystem : public Component {
 public:
  /// Each particle draws its value from between the two.
  struct Range {
    float min = 0;
    float max = 0;
  };

  struct Settings {
    Sprite sprite;
    /// One is picked for each particle.
    std::vector<Color> colors{kWhite};
    int count = 12;
    /// Seconds over which the particles appear; 0 is a burst.
    float duration = 0;
    /// Seconds. A particle fades over the last third.
    float startLifetime = 1;
    /// The size of the rectangle round the node in which particles appear.
    Vec2 area{0};
    /// Degrees anticlockwise from the right.
    Range direction{0, 360};
    Range speed{1, 2};
    /// The sprite's width.
    Range size{0.1f, 0.2f};
    /// Degrees a second. Particles that spin start at any angle.
    Range spin;
    /// Turns a second about the sprite's own width, as falling paper does.
    Range flutter;
    /// The size at the end of a life, as a share of the first.
    float endScale = 1;
    float gravity = 0;
    /// The rate at which speed is lost, per second.
    float drag = 0;
  };

  explicit ParticleSystem(Settings settings) : settings(std::move(settings)) {}

  void OnShown() override;
  void OnAnimate() override;
  void OnDraw(Painter& painter) override;

  Settings settings;

 private:
  struct Particle {
    Vec2 position, velocity;
    float size, angle, spin, flutter;
    Color color;
    float age = 0;
  };

  void Emit();
  void AppendQuad(const Particle& particle, const Rect& uv);

  /// Its own, so that decoration never changes what the game draws next.
  Random random_;
  std::vector<Particle> particles_;
  std::vector<UiVertex> vertices_;
  float seconds_ = 0;
  int emitted_ = 0;
};

}  // namespace kitbloom
