/*
 * Records where the node has been and draws a ribbon that narrows and fades with each point's age.
 * Consecutive quads take their shared edge from the same EdgesAt result, so the ribbon has no
 * gaps.
 */
#include "engine/motion/trail.h"

#include <algorithm>

#include "engine/draw/painter.h"
#include "engine/scene/world.h"

namespace kitbloom {

void Trail::OnAnimate() {
  for (Point& point : points_) point.age += GetWorld().GetTime().delta;
  std::erase_if(points_, [&](const Point& point) { return point.age >= lifetime_; });
  const Vec2 here = GetNode().Position();
  // A node at rest adds nothing, so its trail runs out behind it.
  if (points_.empty() || points_.back().position != here) points_.push_back({here});
}

void Trail::OnDraw(Painter& painter) {
  vertices_.clear();
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const auto [tailLeft, tailRight] = EdgesAt(i - 1);
    const auto [headLeft, headRight] = EdgesAt(i);
    // The corners go round the quad; swapping the last two would cross its sides.
    vertices_.insert(vertices_.end(), {tailLeft, tailRight, headRight, headLeft});
  }
  painter.AddQuads(nullptr, vertices_);
}

std::pair<UiVertex, UiVertex> Trail::EdgesAt(std::size_t i) const {
  // Runs from the point before to the point after, which mitres the bends; an end uses itself for
  // the missing neighbour.
  const Vec2 way =
      points_[std::min(i + 1, points_.size() - 1)].position - points_[i > 0 ? i - 1 : 0].position;
  const float strength = 1 - points_[i].age / lifetime_;
  const Vec3 middle(points_[i].position, 0);
  const Vec3 aside = Normalized({-way.y, way.x, 0}) * (width_ * strength / 2);
  const Color32 color = color_.WithAlpha(color_.a * strength).Packed();
  return {{middle + aside, {}, color}, {middle - aside, {}, color}};
}

}  // namespace kitbloom
