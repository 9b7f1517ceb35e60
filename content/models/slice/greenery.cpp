/*
 * Builds leaves, a tendril and a fruit's sepals from kit shapes. Where a part must lie on another,
 * as the midrib on its blade or the sepals on the fruit, its path runs through points hit on that
 * surface and so follows its form.
 */
#include "greenery.h"

namespace kitbloom {

Shape VeinedLeaf(float length, float width, Color base, Color tip) {
  const Shape blade = Leaf(length, width, -35, 0.14).Gradient(base, tip);
  Path midrib{{0, -0.1, 0}};
  for (const float share : {0.25, 0.52, 0.8}) midrib.push_back(HitFront(blade, 0, share * length).position);
  return blade + Tube(midrib, {0.05, 0.015}).Paint(kLime);
}

Shape VineLeaf() {
  const Outline half{{0, 0.1}, {0.4, -0.2}, {0.9, 0.05}, {0.68, 0.4}, {1.05, 1}, {0.45, 0.98}, {0, 1.65}};
  Shape leaf = Extrude(Rounded(Symmetric(half), 0.12), 0.14, 0.05).Gradient(Hex(0x3AA648), kGrass);
  for (const Vec2 tip : Outline{{0, 1.3}, {0.78, 0.82}, {-0.78, 0.82}, {0.62, 0.1}, {-0.62, 0.1}})
    leaf += Tube({{0, 0.2, 0}, Vec3(tip, 0)}, {0.04, 0.02}).Scale(1, 1, 2).Paint(kLime).At(0, 0, -0.04);
  return leaf;
}

Shape Tendril() {
  return Tube(Helix(0.1, 0.2, 0.8, 2), 0.05).Paint(kGrass);
}

Shape Calyx::Over(const Shape& fruit) const {
  constexpr int kSteps = 4;
  const Vec3 top = HitTop(fruit, 0, 0).position;
  return Repeat(sepals, [&](int i) {
    const float bearing = 360 * (i + 0.3f) / sepals, length = reach * Vary(i, 0.88, 1.08);
    Path spine{top + kUp * 0.06};
    for (int step = 1; step <= kSteps; ++step) {
      const float t = static_cast<float>(step) / kSteps;
      // At t = 1 this points `length` degrees off the vertical. The ray starts 9 units out and
      // runs back towards the origin, so the fruit must surround the origin and stay within 9
      // units of it.
      const Vec3 outward = Around(bearing, Sin(length * t), Cos(length * t));
      // The cube keeps the sepal close until its tip: a lift of 0.2 adds 0.025 halfway and 0.2 at
      // the end.
      spine.push_back(Hit(fruit, outward * 9, -outward).position + outward * (0.05 + lift * t * t * t));
    }
    const Detail coarse(0.7);
    const float span = glm::distance(top, spine.back());
    return Sweep(Oval(width, 0.2), spine, {0.55, 1, 0.82, 0.12}).Paint([&](Vec3 p) {
      return Mix(base, tip, Ramp(0, span, glm::distance(p, top)));
    });
  });
}

}  // namespace kitbloom
