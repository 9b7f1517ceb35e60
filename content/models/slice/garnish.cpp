/*
 * Builds decorations and tableware as shapes that callers place on their own models. The builders
 * chain the kit's operations on values: they form a solid at the origin, colour it, then move,
 * ring or join it. Fluted does the shaping for Rosette, while Sprinkles and SmileOn read spots off
 * a surface that the caller passes in and must add itself. CutInQuarters alone changes a model, by
 * cuts that have to run in order.
 */
#include "garnish.h"

namespace kitbloom {

Shape Fluted(int flutes, float depth, float height, const std::vector<float>& radii) {
  constexpr int kPointsAFlute = 4;
  Outline section = Polygon(flutes * kPointsAFlute, 1);
  for (std::size_t i = 0; i < section.size(); i += kPointsAFlute) {
    // With depth 0.24 a flute has a groove at 0.76, a crest at 1.06 and two points between them
    // left at 1.
    section[i] *= 1 - depth;
    section[i + 2] *= 1 + depth / 4;
  }
  return Sweep(section, {kZero, kUp * height}, radii);
}

Shape Rosette(float radius, float height) {
  const Shape peak = Fluted(7, 0.24, height, {0.8f * radius, radius, 0.55f * radius, 0.03f * radius});
  const Detail unrefined(0.2);
  // Dividing by the height keeps the whole turn at 75 degrees: a height of 1.5 gets 50 a unit. The
  // height must not be zero.
  return peak.Twist(75 / height).Paint(kWhippedCream);
}

Shape Swirl(float radius, float height) {
  const float girth = 0.31f * radius;
  Path coil = Helix(radius - girth, 0.1f * radius, 0.74f * height, 2.5);
  coil.insert(coil.begin(), Around(-50, 0.4f * radius, -0.1f * girth));
  coil.push_back({0, 0.82f * height, 0});
  const Shape cream = Tube(coil, {girth, girth, girth, girth, 0.85f * girth}).Turn(170);
  return cream.At(0, 0.5f * girth, 0) + Cone(0.7f * radius, 0.1f * radius, 0.8f * height, 0).On(0, 0, 0);
}

Shape Glaze(float radius, int drips, float longestDrip, float flare) {
  const Shape pool = Cylinder(radius + 0.09f, 0.3, 0.15).At(0, -0.05, 0);
  return pool + Repeat(drips, [=](int i) {
           // Even drips are long and odd ones short, so an odd `drips` puts two long ones side by
           // side where the ring closes.
           const float fall = longestDrip * (i % 2 ? Vary(i, 0.45, 0.6) : Vary(i, 0.75, 1));
           const float bearing = 360 * (i + Vary(i + 40, -0.15, 0.15)) / drips;
           // The scale below flattens z and the slant with it; 1.6 * 0.58 gives back about 0.93 of
           // `flare`.
           return Tube({{0, -0.1, 0}, {0, -fall, -flare * fall * 1.6f}}, {0.19, 0.18})
               .Scale(1, 1, 0.58)
               .At(0, 0, 0.03f - radius)
               .Turn(bearing);
         });
}

Shape Sprinkles(const Shape& surface, int count, const Region& region) {
  constexpr std::array kSugars{kSnow, kLemon, kSky, kViolet, kTeal};
  const std::vector<Spot> spots = Spots(surface, count, region);
  const Detail coarse(0.5);
  const Shape strand = Capsule(0.055, 0.32).Roll(90).At(0, 0.02, 0);
  return Repeat(count, [&](int i) {
    return strand.Paint(kSugars[i % kSugars.size()]).Turn(Vary(i, 0, 180)).At(spots[i]);
  });
}

Shape Cherry(float radius) {
  const Shape fruit =
      Ellipsoid(radius, 0.92f * radius, radius).Gradient(Hex(0xC40F30), Hex(0xF5303C)).On(0, 0, 0);
  // Drawn for a radius of 1 and scaled afterwards. It starts at 1.7, inside the fruit, whose top
  // is then at 1.84.
  const Shape stalk = Tube({{0, 1.7, 0}, {0.15, 2.5, 0}, {0.65, 3.1, 0}}, {0.1, 0.13}).Paint(kPine);
  return fruit + stalk.Scale(radius);
}

Shape HulledStrawberry(float height) {
  const Detail bySize(std::sqrt(height));
  const Shape berry = Lathe(Curve({{0, 0}, {0.3, 0.04}, {0.44, 0.3}, {0.33, 0.68}, {0.13, 0.95}, {0, 1}}))
                          .Gradient(Hex(0xFF4A48), Hex(0xE01835));
  const Detail coarse(0.3);
  const Shape pip = Lathe({{0, -0.02}, {0.02, 0.003}, {0, 0.016}}).Scale(1, 1, 1.7).Paint(kLemon);
  const Shape pips = Repeat(4, [&](int row) {
    // Rows sit at 0.25, 0.44, 0.63 and 0.82 of the height with 8, 8, 6 and 5 pips, fewer as the
    // berry narrows.
    return pip.At(HitFront(berry, 0, 0.25 + 0.19 * row)).Ring(row < 2 ? 8 : 8 - row).Turn(22 * row);
  });
  return (berry + pips).Scale(height);
}

Shape Blueberry(float radius) {
  const Shape berry = Ellipsoid(radius, 0.88f * radius, radius).Gradient(kNavy, Hex(0x5568D8)).On(0, 0, 0);
  return berry + Slab(Star(5, 0.4f * radius, 0.22f * radius), 0.08, 0).Paint(kNavy).At(0, berry.Top(), 0);
}

Shape Sprig(float length) {
  const Shape leaf = Leaf(length, 0.62f * length, 45, 0.12).Gradient(kPine, kGrass);
  return leaf.Pitch(-30).Turn(70) + leaf.Scale(0.85).Pitch(-22).Turn(-75);
}

Shape Dish(float radius, Color color) {
  const Outline profile{{0.6f * radius, -0.3},
                        {0.8f * radius, -0.2},
                        {radius, 0.08},
                        {radius - 0.1f, 0.25},
                        {0.76f * radius, 0}};
  return Lathe(profile, 0.08).Paint(color) +
         Cylinder(0.55f * radius, 0.14, 0).Paint(Darker(color)).At(0, -0.32, 0);
}

Shape SmileOn(const Shape& surface, float y, float size) {
  const auto spot = [&](float across, float up) { return HitFront(surface, across * size, y + up * size); };
  const Shape eye = Ellipsoid(0.11f * size, 0.05, 0.14f * size).Paint(kInk) +
                    Ball(0.036f * size).Paint(kSnow).At(-0.03f * size, 0.035, 0.05f * size);
  const Shape cheek = Ellipsoid(0.15f * size, 0.035, 0.1f * size).Paint(Hex(0xFF7F92));
  const Path smile{spot(-0.17, -0.1).position, spot(-0.09, -0.2).position, spot(0.09, -0.2).position,
                   spot(0.17, -0.1).position};
  // One eye is placed twice rather than mirrored, so both glints fall on the same side.
  return eye.At(spot(-0.42, 0)) + eye.At(spot(0.42, 0)) + cheek.At(spot(-0.64, -0.22)) +
         cheek.At(spot(0.64, -0.22)) + Tube(smile, 0.036f * size).Paint(kInk);
}

void CutInQuarters(SliceModel& model, float y, float bearing) {
  model.Cut({0, y, 0}, Around(bearing, 1));
  // The first cut runs through the axis, so the next two take points half a unit to either side of
  // it, one in each half.
  for (const float side : {-0.5, 0.5}) model.Cut(Around(bearing, side, y), Around(bearing + 90, 1));
}

}  // namespace kitbloom
