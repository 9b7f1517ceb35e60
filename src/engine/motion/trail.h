// A ribbon that follows a moving node, narrowing and fading behind it.
#pragma once

#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/scene/component.h"

namespace kitbloom {

/// Drawn in tree order, so it is added before whatever it trails behind.
class Trail : public Component {
 public:
  /// `width` is in scene units, and `lifetime` the seconds of game time for which a point stays.
  Trail(Color color, float width, float lifetime) : color_(color), width_(width), lifetime_(lifetime) {}

  void Clear() { points_.clear(); }

  void OnAnimate() override;
  void OnDraw(Painter& painter) override;

 private:
  struct Point {
    Vec2 position;
    float age = 0;
  };

  /// The ribbon's two edges at point `i`.
  std::pair<UiVertex, UiVertex> EdgesAt(std::size_t i) const;

  Color color_;
  float width_;
  float lifetime_;
  /// Oldest first.
  std::vector<Point> points_;
  std::vector<UiVertex> vertices_;
};

}  // namespace kitbloom
