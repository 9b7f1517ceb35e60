/*
 * Builds flags, masonry and London street furniture by joining painted solids into a single
 * `Shape`. Outlines come first, are extruded or swept, then painted and moved. Moves take effect
 * in the order written, so a detail is shifted out to a wall before `Ring` or `Turn` carries it
 * round the y axis. Larger things reuse smaller ones: flags are stacks of sheets, and both
 * vehicles take their panes and wheels from the same helpers. Where two colours would lie in one
 * plane, one is made slightly thicker, so that it shows.
 */
#include "britain.h"

namespace kitbloom {
namespace {

/// A flag's height, for a width of 1.
constexpr float kHoist = 0.62f;

/// Every colour of a flag is a sheet a little larger and thicker than the one under it.
Shape Sheet(const Outline& outline, int level, Color color) {
  // Level 4 is 0.096 thick before scaling, against 0.04 at level 0, so its colour stands clear of
  // the lower ones. Two overlapping colours on one level would share a plane and flicker.
  return Extrude(outline, 0.04 + 0.014 * level, 0).Scale(1 + 0.006 * level).Paint(color);
}

Shape Field(Color color) {
  return Sheet(Rectangle(1, kHoist), 0, color);
}

Shape Saltire(float breadth, int level, Color color) {
  // `up` is `breadth` times the hoist, which keeps the band parallel to the flag's diagonal. For a
  // breadth of 0.11, a long edge climbs 0.552 over 0.89, a slope of 0.62 again. `MirrorX` adds the
  // other diagonal.
  const float x = 0.5f, y = kHoist / 2, along = breadth, up = breadth * kHoist;
  return Sheet({{-x, -y}, {along - x, -y}, {x, y - up}, {x, y}, {x - along, y}, {-x, up - y}}, level, color)
      .MirrorX();
}

Shape UprightCross(float breadth, int level, Color color) {
  return Sheet(Rectangle(1, breadth), level, color) + Sheet(Rectangle(breadth, kHoist), level, color);
}

/// The stones that stand out of one wall, which faces the player at z = 0.
Shape ProudStones(float width, float height, Color color, int seed) {
  // The count is rounded down and the top course stays bare: a height of 1 gives 5 courses and 4
  // stones, the highest at 0.68.
  const int courses = static_cast<int>(height / 0.17f);
  return Repeat(courses - 1, [=](int i) {
    // Stones alternate between the wall's halves. Their middles stay 0.15 from its edge, and half
    // a stone is 0.085, so none reaches the corner. The wall must be wider than 0.3.
    const float x = (i % 2 ? 1 : -1) * Vary(seed + i, 0.1, 1) * (width / 2 - 0.15f);
    return Box(0.17, 0.08, 0.026, 0)
        .Paint(i % 3 ? Lighter(color, 0.2) : Darker(color, 0.12))
        .At(x, 0.17 * (i + 1), 0);
  });
}

}  // namespace

Outline Lancet(float width, float height) {
  // Each side of the arch is centred on the opposite springing point, with the width as its
  // radius, so at 60 degrees it meets the middle at exactly `height`. The height must be at least
  // 0.866 widths, or the arch would spring from below the foot.
  return Symmetric(Outline{{width / 2, 0}} + Arc({-width / 2, height - Sin(60) * width}, width, 0, 60));
}

Outline Portal(float width, float height, float gateWidth, float gateHeight) {
  const float half = width / 2, radius = gateWidth / 2;
  // The gate is a notch in one continuous outline, not a hole: the path goes round the wall to the
  // gate's left foot, then back over the arch to the right one. `gateHeight` must be at least half
  // of `gateWidth`, and the gate smaller than the wall.
  return Outline{{radius, 0}, {half, 0}, {half, height}, {-half, height}, {-half, 0}, {-radius, 0}} +
         Arc({0, gateHeight - radius}, radius, 180, 0);
}

Shape Masonry(float width, float height, float depth, Color color) {
  return Box(width, height, depth, 0.04).Paint(color).On(0, 0, 0) +
         ProudStones(width, height, color, 0).At(0, 0, -depth / 2).Ring(2) +
         ProudStones(depth, height, color, 40).At(0, 0, -width / 2).Turn(90).Ring(2);
}

Shape Cornice(float width, float depth, Color color, float height) {
  return Box(width, height, depth, 0.03).Paint(color).On(0, 0, 0);
}

Shape SquareRoof(const std::vector<float>& widths, float height) {
  return Sweep(Rectangle(1, 1, 0.07), {kZero, kUp * height}, widths);
}

Shape Battlements(float width, float depth, Color color) {
  const auto wall = [=](float length, float out) {
    // Each wall has as many merlons as gaps and leaves one corner to its neighbour, so no corner
    // is filled twice. A length of 1 gives 4 gaps and a step of 0.215, with merlons at -0.215, 0,
    // 0.215 and 0.43. The wall must be long enough for one gap, since the step is divided by their
    // number.
    const int gaps = RoundToInt(length / 0.26f);
    return Extrude(Rectangle(0.14, 0.17, 0.025), 0.14, 0)
        .Row(gaps, {(length - 0.14) / gaps, 0, 0})
        .At((length - 0.14) / gaps / 2, 0.16, 0.07 - out / 2)
        .Ring(2);
  };
  return Cornice(width + 0.02, depth + 0.02, color, 0.12) +
         (wall(width, depth) + wall(depth, width).Turn(-90)).Paint(color);
}

Shape ConeRoof(float radius, float height, Color color) {
  return Cone(radius, 0.012, height, 0.015).Gradient(color, Lighter(color)).On(0, 0, 0) +
         Ball(0.02 + 0.1 * radius).Paint(kSun).At(0, height, 0);
}

Shape OnEveryWall(const Shape& detail, float width) {
  return detail.At(0, 0, -width / 2).Ring(4);
}

Shape OnEveryCorner(const Shape& detail, float width) {
  return detail.At(width / 2, 0, width / 2).Ring(4);
}

Shape HeraldicShield(float width, Color color) {
  return Extrude(Lancet(width, 1.2 * width), 0.06, 0).Roll(180).Paint(color).On(0, 0, 0);
}

Shape LancetWindow(float width, float height, Color frame, Color glass) {
  // The glass is 0.016 thicker than the frame, so it shows on both faces, and smaller, so a rim of
  // frame is left round it.
  return Extrude(Lancet(width, height), 0.05, 0).Paint(frame) +
         Extrude(Lancet(width - 0.05, height - 0.06), 0.066, 0).Paint(glass).At(0, 0.025, 0);
}

Shape UnionFlag(float width) {
  return (Field(kFlagBlue) + Saltire(0.11, 1, kSnow) + Saltire(0.04, 2, kLondonRed) +
          UprightCross(0.2, 3, kSnow) + UprightCross(0.12, 4, kLondonRed))
      .Scale(width, width, 0.6 * width);
}

Shape ScottishFlag(float width) {
  return (Field(kBlue) + Saltire(0.11, 1, kSnow)).Scale(width);
}

Shape EnglishFlag(float width) {
  return (Field(kSnow) + UprightCross(0.15, 1, kLondonRed)).Scale(width);
}

Shape Flagpole(float height, const Shape& flag) {
  // The flag must be centred on the origin, as its far corner stands for half its size. Its near
  // edge then lies 0.01 from the pole's axis, inside the pole.
  const Vec3 corner = flag.Extents().max;
  return Rod(kZero, kUp * height, 0.022).Paint(kSnow) + Ball(0.04).Paint(kSun).At(0, height, 0) +
         flag.At(corner.x + 0.01, height - corner.y - 0.05, 0);
}

Shape RoadWheels(float radius, float track, Color hub) {
  const Shape wheel = Cylinder(radius, 0.7 * radius, 0.22 * radius).Paint(kInk) +
                      Cylinder(0.55 * radius, 0.8 * radius, 0).Paint(hub);
  // `track` is measured over the tyres' outer faces, not between their middles. The axle ends 0.2
  // radii inside each tyre, so no gap shows, and the final lift by `radius` sets the wheels on the
  // ground.
  return (wheel.Pitch(90).At(0, 0, track / 2 - 0.35 * radius).MirrorZ() +
          Box(0.3 * radius, 0.3 * radius, track - radius, 0).Paint(kSteel))
      .At(0, radius, 0);
}

Shape CabinWindows(int count, float width, float height, float depth) {
  return Extrude(Rectangle(width, height, 0.18 * height), depth + 0.02, 0)
      .Gradient(kSky, Lighter(kGlass))
      .Row(count, {1.2 * width, 0, 0});
}

Shape SmallBus() {
  // Side panes are cut to the body's thickness of 0.42 and end panes to its length of 1. A change
  // to the body's box must be repeated here, or the glass sinks in or sticks out.
  const Shape deck = CabinWindows(5, 0.145, 0.13, 0.42) + CabinWindows(2, 0.14, 0.13, 1).Turn(90);
  return Box(1, 0.64, 0.42, 0.06).Paint(kLondonRed).On(0, 0.06, 0) + deck.At(0, 0.3, 0) +
         deck.At(0, 0.55, 0) + Slab(Rectangle(1.02, 0.44, 0.06), 0.035, 0).Paint(kCream).At(0, 0.425, 0) +
         RoadWheels(0.095, 0.47, kSnow).Row(2, {0.58, 0, 0}) +
         Ball(0.035).Paint(kLemon).At(0.495, 0.16, 0.13).MirrorZ() +
         Box(0.03, 0.1, 0.13, 0).Paint(kSteel).At(0.5, 0.16, 0);
}

Shape BlackCab() {
  const Shape body = Box(1, 0.24, 0.48, 0.09).At(0, 0.2, 0) + Box(0.64, 0.38, 0.44, 0.09).At(-0.1, 0.36, 0);
  const Shape glass = CabinWindows(2, 0.21, 0.13, 0.44) + CabinWindows(1, 0.29, 0.13, 0.64).Turn(90);
  return body.Paint(kIron) + glass.At(-0.1, 0.405, 0) + RoadWheels(0.11, 0.53, kSteel).Row(2, {0.58, 0, 0}) +
         Box(0.06, 0.06, 0.17, 0.02).Paint(kSun).At(0.1, 0.57, 0) +
         Ball(0.048).Paint(kLemon).At(0.47, 0.24, 0.16).MirrorZ() +
         (Box(0.04, 0.14, 0.16, 0.015).At(0.495, 0.21, 0) + Box(1.06, 0.04, 0.42, 0.018).At(0, 0.11, 0))
             .Paint(kSteel);
}

Shape GasLamp(float height) {
  const Shape post =
      Lathe({{0.075, 0}, {0.07, 0.06}, {0.045, 0.09}, {0.04, 0.24}, {0.024, 0.28}, {0.02, 0.72}}) +
      Box(0.22, 0.022, 0.022, 0).At(0, 0.64, 0).Ring(4) + Cornice(0.11, 0.11, kIron, 0.025).At(0, 0.7, 0) +
      SquareRoof({0.22, 0.03}, 0.09).At(0, 0.88, 0);
  return (post.Paint(kIron) + SquareRoof({0.09, 0.17}, 0.17).Paint(kLemon).At(0, 0.715, 0) +
          Ball(0.026).Paint(kSun).At(0, 0.985, 0))
      .Scale(height);
}

Shape Railings(int bars, float height) {
  constexpr float kStep = 0.1f;
  const Shape bar = Box(0.026, height, 0.026, 0).Paint(kIron).On(0, 0, 0) +
                    Cone(0.028, 0, 0.07, 0).Paint(kSun).On(0, height, 0);
  // The rails run half a step past the outer bars, so lengths set end to end keep an even spacing:
  // 10 bars span -0.45 to 0.45 on rails from -0.5 to 0.5.
  return bar.Row(bars, {kStep, 0, 0}) +
         Box(kStep * bars, 0.026, 0.036, 0).Paint(kIron).Row(2, {0, 0.6 * height, 0}).At(0, height / 2, 0);
}

Shape Wavelets(int seed) {
  return Repeat(3, [=](int i) {
    return Slab(Rectangle(Vary(seed + i, 0.22, 0.45), 0.06, 0.03), 0.04, 0)
        .Paint(Hex(0xDDF4FF))
        .At(Vary(seed + i + 9, -0.18, 0.18), 0, 0.15 * (i - 1));
  });
}

Shape SlattedBench() {
  const Shape slat = Box(0.5, 0.025, 0.065, 0).Paint(kWood);
  const Shape end = Box(0.03, 0.13, 0.15, 0).On(0, 0, 0) + Box(0.03, 0.3, 0.03, 0).On(0, 0, 0.08);
  return slat.Row(2, {0, 0, 0.075}).At(0, 0.14, -0.01) +
         slat.Pitch(90).Row(2, {0, 0.075, 0}).At(0, 0.24, 0.06) + end.Paint(kIron).At(0.2, 0, 0).MirrorX();
}

Shape Constable(float height) {
  const Detail coarse(0.7);
  const Shape helmet = (Dome(0.19, 0.27) + Cylinder(0.22, 0.025, 0)).Paint(kNavy) +
                       (Ball(0.035).At(0, 0.28, 0) + Ball(0.045).At(0, 0.11, -0.15)).Paint(kSteel);
  const Townsperson officer{.shirt = kNavy, .trousers = kInk, .rightHand = {0.32, 0.72, -0.08}};
  // The figure with its helmet is treated as 1.2 tall, so that height leaves it unscaled.
  return (officer.Figure() + helmet.At(0, Townsperson::kHeadHeight + 0.08, 0)).Scale(height / 1.2);
}

}  // namespace kitbloom
