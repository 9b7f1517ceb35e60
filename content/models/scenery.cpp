/*
 * Builds small outdoor props as single Shape values, joining kit solids with + and placing them
 * with calls such as At, On and Ring. The functions keep no state and do not call one another, so
 * they may be used in any order. In the plants, rock and fence almost every size is a multiple of
 * the height or radius passed in, so a prop keeps its proportions at any scale. Parts are painted
 * before a join where their colours differ, and after it where one colour or gradient covers them
 * together.
 */
#include "scenery.h"

namespace kitbloom {

Shape Plot(const Outline& outline, Color top, Color side) {
  // The top slab spans y -0.2 to 0 and the soil -0.48 to -0.12, so they overlap by 0.08 and leave
  // no gap.
  return Slab(outline, 0.2, 0.07).Paint(top).At(0, -0.1, 0) +
         Slab(Inset(outline, 0.06), 0.36, 0.07).Gradient(Darker(side), side).At(0, -0.3, 0);
}

Shape RoundTree(float height, Color leaves) {
  const Shape trunk = Lathe(Curve({{0.085, 0}, {0.055, 0.08}, {0.045, 0.5}})).Paint(kBark).Scale(height);
  const auto puff = [=](float radius, float x, float y, float z) {
    return Ball(radius * height).At(Vec3(x, y, z) * height);
  };
  const Shape crown = puff(0.2, 0, 0.8, 0) + puff(0.19, 0, 0.55, -0.13).Ring(4);
  return trunk + crown.Gradient(Darker(leaves, 0.12), Mix(leaves, kLime, 0.45));
}

Shape FirTree(float height, Color needles) {
  const Shape tiers = Repeat(3, [=](int i) {
    // Tiers start at 0.16, 0.41 and 0.66 of the height. The lowest ends at 0.16 + 0.46 = 0.62,
    // well inside the next, which hides the cones' tips.
    return Cone((0.32 - 0.07 * i) * height, 0.01, (0.46 - 0.04 * i) * height, 0.035 * height)
        .On(0, (0.16 + 0.25 * i) * height, 0);
  });
  return Cylinder(0.06 * height, 0.2 * height, 0).Paint(kBark).On(0, 0, 0) +
         tiers.Gradient(needles, Mix(needles, kLime, 0.3));
}

Shape Bush(float radius, Color leaves) {
  const Shape puffs = Ball(0.68 * radius).At(0, 0.72 * radius, 0) +
                      Ball(0.5 * radius).At(0, 0.42 * radius, -0.55 * radius).Ring(4);
  return puffs.Gradient(Darker(leaves, 0.12), Mix(leaves, kLime, 0.4));
}

Shape Rock(float radius, int seed, Color color) {
  return Ellipsoid(radius, 0.7 * radius, 0.85 * radius)
      .Lumpy(0.2 * radius, radius, seed)
      .Gradient(Darker(color, 0.15), color)
      .At(0, 0.4 * radius, 0);
}

Shape Flower(float height, Color petals, Color heart) {
  const float size = 0.3f * height;
  const Shape head = Ellipsoid(0.42 * size, 0.16 * size, 0.55 * size)
                         .Pitch(12)
                         .At(0, 0, -0.62 * size)
                         .Ring(5)
                         .Paint(petals) +
                     Ellipsoid(0.34 * size, 0.26 * size, 0.34 * size).Paint(heart).At(0, 0.06 * size, 0);
  const Shape leaves = Leaf(0.5 * height, 0.22 * height, 45, 0.05 * height).Pitch(-20).Turn(90).MirrorX();
  return (Rod(kZero, kUp * height, 0.04 * height) + leaves).Paint(kLeaf) + head.Pitch(-20).At(0, height, 0);
}

Shape GrassTuft(float height, Color color) {
  const Shape blade = Cone(0.16 * height, 0, height, 0).On(0, -0.02, 0);
  return (blade + blade.Scale(0.75).Roll(28).At(-0.1 * height, 0, 0).MirrorX()).Paint(color);
}

Shape PicketFence(int pickets, float height, Color color) {
  const float width = 0.22f * height, step = 0.42f * height;
  const Shape picket = Extrude(Arch(width, height), 0.5 * width, 0.012);
  // Rails reach just past the outer pickets: with 5 pickets of height 1 they are 0.42 * 4.7 = 1.97
  // long, against 1.90 for the pickets. At least one picket is needed, or the length turns
  // negative.
  const Shape rails = Box(step * (pickets - 0.3), 0.6 * width, 0.4 * width, 0).Row(2, {0, 0.38 * height, 0});
  return (picket.Row(pickets, {step, 0, 0}) + rails.At(0, 0.47 * height, 0.35 * width)).Paint(color);
}

Shape PaneWindow(const Outline& outline, Color frame) {
  const Shape glass = Extrude(Inset(outline, 0.02), 0.06, 0).Gradient(kSky, kGlass);
  const Bounds box = glass.Extents();
  const Shape bars = Box(box.Extent().x - 0.02, 0.035, 0.09, 0) + Box(0.035, box.Extent().y - 0.02, 0.095, 0);
  return (glass + (Frame(outline, 0.06, 0.13) + bars.At(box.Center())).Paint(frame)).At(-box.Center());
}

}  // namespace kitbloom
