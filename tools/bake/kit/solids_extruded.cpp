// The solids that are an outline given a depth.
#include <algorithm>

#include "bake/kit/numbers.h"
#include "bake/kit/polygon.h"
#include "bake/kit/skin.h"
#include "bake/kit/solids.h"

namespace kitbloom {
namespace {

/// The side of a solid from its front to its back, as (inset, z) points.
Outline BevelledSide(float depth, float round) {
  const float half = depth / 2;
  if (round <= 0) return {{0, -half}, {0, half}};
  return WithoutRepeats(Arc({round, round - half}, round, 270, 180) +
                        Arc({round, half - round}, round, 180, 90));
}

/// A ring for each (share, z) point of `side`: `share` runs from 0 on `outer` to 1 on `inner`.
std::vector<Path> RingsBetween(const Outline& outer, const Outline& inner, const Outline& side, float inset) {
  std::vector<Path> rings;
  for (const Vec2 step : side) {
    Path& ring = rings.emplace_back();
    const float share = inset > 0 ? step.x / inset : 0;
    for (std::size_t i = 0; i < outer.size(); ++i) {
      ring.emplace_back(share > 0.9999f ? inner[i] : glm::mix(outer[i], inner[i], share), step.y);
    }
  }
  return rings;
}

}  // namespace

Shape Box(float width, float height, float depth, float round) {
  round = std::min(round, 0.48f * std::min({width, height, depth}));
  if (round <= 0) return Extrude(Rectangle(width, height), depth, 0);

  const Vec2 core(width / 2 - round, height / 2 - round);
  Outline outer, inner;
  float angle = 0;
  for (const Vec2 corner : {core, Vec2(-core.x, core.y), -core, Vec2(core.x, -core.y)}) {
    outer = std::move(outer) + Arc(corner, round, angle, angle + 90);
    inner.resize(outer.size(), corner);
    angle += 90;
  }
  return Skin(RingsBetween(outer, inner, BevelledSide(depth, round), round));
}

Shape Extrude(const Outline& outline, float depth, float round) {
  round = std::min(round, depth / 2);
  const Outline outer = WithoutRepeats(outline);
  return Skin(RingsBetween(outer, Inset(outer, round), BevelledSide(depth, round), round));
}

Shape Slab(const Outline& outline, float height, float round) {
  return Extrude(outline, height, round).Pitch(90);
}

Shape Frame(const Outline& outline, float width, float depth, float round) {
  const Outline outer = WithoutRepeats(outline);
  const Outline section = Shifted(Rectangle(width, depth, round), {width / 2, 0});
  return Skin(RingsBetween(outer, Inset(outer, width), section, width), SkinEnds::Joined);
}

}  // namespace kitbloom
