// The category "Fruits".
#include "greenery.h"

namespace kitbloom {
namespace {

void Apple(SliceModel& model) {
  const Outline profile = Curve({{0, -1.35},
                                 {0.4, -1.48},
                                 {0.95, -1.55},
                                 {1.65, -0.98},
                                 {2, 0.2},
                                 {1.72, 1.2},
                                 {1, 1.62},
                                 {0.4, 1.45},
                                 {0, 1.12}});
  // Five shallow bumps under the apple. The reversed ramp fades them out towards y = 0, and the
  // radial one removes them near the axis, where the bearing changes abruptly and would crumple
  // the surface.
  const auto lobes = [](Vec3 p) {
    return p + kUp * (0.03 * Cos(5 * Bearing(p)) * Ramp(0.2, 1, Radial(p)) * Ramp(0, -1.6, p.y));
  };
  model += Lathe(profile)
               .Deform(lobes)
               .Gradient(Hex(0xD81F30), Hex(0xF5402E))
               .Tint(Hex(0xFF8A3A),
                     [](Vec3 p) {
                       // The noise is read on a cylinder of radius 5, so it joins up after a full
                       // turn. It changes quickly round the apple and slowly with height, which
                       // draws it out into upright streaks.
                       const float streak = Noise(Around(Bearing(p), 5, p.y * 0.5));
                       return Ramp(2.3, 0.3, glm::distance(p, Vec3(-0.9, 1.3, -0.9))) * (0.4 + 0.2 * streak);
                     })
               .Tint(kLime, [](Vec3 p) { return Ramp(0.6, 0.1, Radial(p)) * 0.7; });
  model += Tube({{0, 1.05, 0}, {-0.04, 1.75, 0}, {-0.24, 2.3, 0}}, {0.09, 0.1, 0.15}).Paint(kBark);
  model += VeinedLeaf(1.65, 0.9).Pitch(15).Roll(-62).At(0.02, 1.75, -0.05);
  model.section = Hex(0xF8DF8E);
  model.minPieces = model.maxPieces = 6;
}

/// The peel of an orange, with its pores, over the part of `ball` below `top`.
Shape Peel(const Shape& ball, int pores, float top) {
  const Shape skin = ball.Gradient(Hex(0xFF7A12), Hex(0xFFA321));
  const Detail coarse(0.5);
  const Shape pore = Lathe({{0, -0.03}, {0.045, 0}, {0, 0.008}}).Paint(Hex(0xF07412));
  // The limit keeps pores away from the stalk of a whole orange, at 1.5 out of 1.62, and from the
  // cut side of a half one, at -0.15.
  return skin + Scatter(pore, skin, pores, [=](Vec3 p) { return p.y < top; });
}

/// Its cut side is up, at y = 0.
Shape HalfOrange() {
  constexpr int kSegments = 9;
  const Shape pith = Cylinder(1.14, 0.1, 0.03).Paint(Hex(0xFFF3CF)).At(0, -0.01, 0);
  // At its widest the fan spans about 34 degrees, twice atan(0.3 / 0.97), of the 40 that each of
  // nine segments has. The rest shows as a line of pith.
  const Outline fan = Rounded({{0, 0.08}, {0.3, 0.97}, {0, 1.04}, {-0.3, 0.97}}, 0.09);
  const Shape segment =
      Slab(fan, 0.12, 0.04).Paint([](Vec3 p) { return Mix(Hex(0xFFC02E), Hex(0xFF8A14), Radial(p)); });
  return Peel(Lathe(Arc({0, 0}, 1.26, -90, 0), 0.04), 30, -0.15) + pith +
         segment.At(0, 0.02, 0).Ring(kSegments);
}

void Orange(SliceModel& model) {
  model += Peel(Ellipsoid(1.72, 1.62, 1.72), 90, 1.5);
  model += Slab(Rounded(Star(5, 0.34, 0.17), 0.06), 0.14).Paint(kPine).At(0, 1.61, 0);
  model += Tube({{0, 1.55, 0}, {0.01, 1.8, 0}, {0.08, 2, 0}}, {0.09, 0.11}).Paint(kBark);
  model += VeinedLeaf(1.7, 0.9, kPine, kLeaf).Pitch(20).Roll(68).Turn(10).At(-0.05, 1.78, 0);
  model += VeinedLeaf(1.25, 0.72).Pitch(20).Roll(-58).At(0.08, 1.8, 0);
  // Pitching by -66 brings the upward cut side round to the front, facing 24 degrees above level.
  // The turn and the move have to follow, since the half is built about the origin.
  model += HalfOrange().Pitch(-66).Turn(-22).At(1.05, -0.5, -1.95);
  model.section = Hex(0xFFB637);
}

void Strawberry(SliceModel& model) {
  const Shape berry =
      Lathe(Curve({{0, -2.1}, {0.5, -1.9}, {1.25, -0.85}, {1.72, 0.4}, {1.45, 1.25}, {0.7, 1.52}, {0, 1.42}}))
          .Gradient(Hex(0xDC1638), Hex(0xFF4448));
  model += berry;
  model += Calyx{.sepals = 8, .width = 0.66, .reach = 52, .lift = 0.22}.Over(berry);
  model += Tube({{0, 1.45, 0}, {0.03, 1.9, 0}, {0.24, 2.3, 0}}, {0.16, 0.11, 0.14}).Paint(kLeaf);

  // Pips in staggered rows, each in a darker dimple.
  const Detail coarse(0.6);
  const Shape pip = Ellipsoid(0.06, 0.05, 0.11).Paint(kLemon) +
                    Lathe({{0, -0.06}, {0.11, -0.004}, {0, 0.02}}).Scale(1, 1, 1.5).Paint(Hex(0xC4122F));
  int row = 0;
  // One pip is found at the front of each row and copied round the y axis, which works because the
  // berry is a body of revolution and not yet tilted. Odd rows turn by half a step: row 1 has
  // eight pips 45 degrees apart and turns by 22.5. The row number goes up only after the spot has
  // been found.
  for (const int count : {5, 8, 10, 12, 12, 12}) {
    const Spot spot = HitFront(berry, 0, -1.7 + 0.5 * row);
    model += pip.At(spot).Ring(count).Turn(row++ % 2 * 180.f / count);
  }
  model.shape = model.shape.Pitch(10).Roll(-14);
  model.section = Hex(0xFF8E96);
}

/// One plump diamond of a pineapple's skin, lying on y = 0.
Shape PineappleEye() {
  const Detail coarse(0.3);
  const auto diamond = [](Vec3 p) {
    // On the x and z axes the quotient is 1 and a point stays put; on a diagonal it is 0.71, which
    // pulls the point in to about 0.77 of its radius. That makes a circle nearly a diamond. The
    // 0.001 on both sides avoids 0 / 0 at the centre.
    const float squeeze = Lerp(1, (Radial(p) + 0.001f) / (std::abs(p.x) + std::abs(p.z) + 0.001f), 0.8);
    return Vec3(p.x * squeeze, p.y, p.z * squeeze);
  };
  return Lathe({{0.5, -0.12}, {0.44, 0.04}, {0.3, 0.14}, {0.07, 0.19}, {0, 0.25}})
      .Deform(diamond)
      .Gradient(Hex(0xE8780F), Hex(0xFFD83A))
      .PaintAbove(Hex(0xB8691E), 0.1901);
}

void Pineapple(SliceModel& model) {
  constexpr int kEyesInARow = 8;
  const Detail coarse(0.6);
  const Shape barrel =
      Lathe(Curve({{0, -1.5}, {0.85, -1.35}, {1.3, -0.5}, {1.28, 0.5}, {0.8, 1.35}, {0, 1.52}}));
  model += barrel.Paint(Hex(0xE0961E));
  for (int row = 0; row < 9; ++row) {
    const Vec3 outward = Around(0, Cos(15.5 * (row - 4)), Sin(15.5 * (row - 4)));
    const Spot spot = Hit(barrel, outward * 5, -outward);
    // Narrows the eye in step with the barrel's radius at this row, so that eight of them still
    // close the ring near the ends. At the full radius of 1.16 each has about 0.91 of the
    // circumference, and an eye is 1 wide.
    const Shape eye = PineappleEye().Scale(Radial(spot.position) / 1.16, 1, 0.92);
    model += eye.At(spot).Ring(kEyesInARow).Turn(row * 180.f / kEyesInARow);
  }

  // The crown: tiers of leaves, ever more upright.
  const auto tier = [](int leaves, float length, float lean, float curl) {
    return Leaf(length, 0.58, curl, 0.2)
        .Gradient(kPine, Hex(0x6FD04E))
        .Pitch(-lean)
        .At(0, 1.3, -0.15)
        .Ring(leaves);
  };
  model += tier(7, 1.4, 30, 75) + tier(6, 1.85, 12, 62).Turn(25) + tier(4, 2.15, 0, 36).Turn(45);
  model += Leaf(2.3, 0.45, 5, 0.3).Gradient(kPine, kGrass).At(0, 1.3, 0);
  model.shape = model.shape.Pitch(10).Roll(-12);
  model.section = Hex(0xFFE066);
}

void Watermelon(SliceModel& model) {
  const auto depth = [](Vec3 p) { return glm::length(Vec2(p)); };
  // The corners are rounder than the bevel, which would otherwise fold through itself there.
  const auto halfMoon = [](float radius, float corner, float thickness) {
    // A half disc that hangs below y = 0, with its straight edge at the height of the corner
    // radius. Flesh, pith and rind pass 0.24, 0.19 and 0.15, so the inner layers stand out above
    // the outer ones, and each corner stays larger than the bevel of 0.1.
    const Outline outline = Arc({corner - radius, 0}, corner, 90, 180) + Arc({0, 0}, radius, 180, 360) +
                            Arc({radius - corner, 0}, corner, 0, 90);
    return Extrude(outline, thickness, 0.1);
  };
  // Makes the slice a wedge: the thickness is multiplied by 0.66 at y = 0 and by about 1.2 at y =
  // -1.92. All three layers need the same swell to stay nested.
  const auto swell = [](Vec3 p) { return Vec3(p.x, p.y, p.z * (0.66 - 0.28 * p.y)); };
  const Shape flesh = halfMoon(1.92, 0.24, 1.06).Deform(swell).Paint([&](Vec3 p) {
    return Mix(Hex(0xF7334A), Hex(0xFF7C78), Ramp(1.2, 2, depth(p)));
  });
  const Shape pith = halfMoon(2.14, 0.19, 0.98).Deform(swell).Paint(Hex(0xEAF7C4));
  // Dark stripes appear only beyond a depth of 2.28, on the outer skin. They repeat every 360 /
  // 800 = 0.45 along z, and the inner sine makes them waver along x.
  const Shape rind =
      halfMoon(2.36, 0.15, 0.9)
          .Deform(swell)
          .Paint(kLeaf)
          .PaintWhere(
              Hex(0x1E7A41),
              [&](Vec3 p) { return depth(p) > 2.28 && Sin(p.z * 800 + 70 * Sin(p.x * 260)) < 0.1; }, 0.1);
  model += flesh + pith + rind;

  const Shape seed =
      Lathe(Curve({{0, -0.12}, {0.09, -0.03}, {0.06, 0.09}, {0, 0.19}})).Scale(1, 1, 0.6).Paint(kInk);
  // Subtracting half of count - 1 centres the fan, so six seeds at 29 degrees run from -72.5 to
  // 72.5. The roll uses the same angle as the position, which points each seed's thin end at the
  // middle of the straight edge.
  const auto seeds = [&](int count, float radius, float step) {
    return Repeat(count, [&](int i) {
      const float angle = (i - (count - 1) / 2.f) * step;
      return seed.Roll(angle).At(HitFront(flesh, radius * Sin(angle), -radius * Cos(angle)).position);
    });
  };
  model += (seeds(6, 1.33, 29) + seeds(3, 0.66, 50)).MirrorZ();
  model.shape = model.shape.Pitch(12);
  model.section = Hex(0xFF6672);
  model.yaw = 22;

  // Wedges that fan out from the middle of the edge.
  for (const float angle : {-54, -18, 18, 54})
    model.Cut({Sin(angle), -Cos(angle), 0}, {Cos(angle), Sin(angle), 0});
}

void Grapes(SliceModel& model) {
  struct Tier {
    int grapes;
    float radius;
    float y;
  };
  int seed = 0;
  // The first entry names its type so that the list's element type can be deduced. The last tier
  // has radius 0, so its single grape hangs on the axis.
  for (const Tier tier :
       {Tier{4, 0.6, 1.1}, {7, 1.15, 0.5}, {6, 0.92, -0.3}, {4, 0.6, -1.05}, {1, 0, -1.75}}) {
    const Detail coarse(0.72);
    model += Repeat(tier.grapes, [&](int i) {
      // The seed runs on through all the tiers, from 1 to 22, so no two grapes share one. It goes
      // up here, before the height below reads seed + 50, and that offset keeps the two sets of
      // arguments apart.
      const Color skin = Mix(Hex(0x7A34C4), Hex(0xA843C8), Vary(++seed, 0, 1));
      return Ellipsoid(0.52, 0.55, 0.52)
          .Gradient(Darker(skin, 0.12), Lighter(skin, 0.14))
          .At(Around(360.f * i / tier.grapes + 50 * tier.y, tier.radius,
                     tier.y + Vary(seed + 50, -0.06, 0.06)));
    });
  }
  // Fills the bunch, so that its pieces are solid.
  model += Lathe({{0.2, -1.5}, {0.95, 0.5}, {0.4, 1.2}}).Paint(Hex(0x5A2596));

  model += Tube({{0, 1.1, 0}, {0.03, 1.8, 0}, {0, 2.25, 0}}, 0.12).Paint(kBark);
  model += Tube({{-0.55, 2.2, 0}, {0, 2.28, 0}, {0.5, 2.45, 0}}, 0.13).Paint(kBark);
  const Detail coarse(0.8);
  model += VineLeaf().Roll(-112).Pitch(52).Roll(-8).At(0, 1.95, -0.25);
  model += Tendril().Roll(110).At(-0.5, 2.2, 0.05);
  model.shape = model.shape.Pitch(12).Roll(-10);
  model.section = Hex(0xC5E384);
}

const Recipe kApple({"Fruits", 1, "apple", "Apple", "りんご"}, Apple);
const Recipe kOrangeFruit({"Fruits", 2, "orange", "Orange", "オレンジ"}, Orange);
const Recipe kStrawberry({"Fruits", 3, "strawberry", "Strawberry", "いちご"}, Strawberry);
const Recipe kPineapple(
    {"Fruits", 4, "pineapple", "Pineapple", "パイナップル", {.videos = 1}, kOrdinary, kNew}, Pineapple);
const Recipe kWatermelon({"Fruits", 5, "watermelon", "Watermelon", "すいか", {.gold = 150}}, Watermelon);
const Recipe kGrapes({"Fruits", 6, "grapes", "Grapes", "ぶどう", {.gems = 10}, kSpecial}, Grapes);

}  // namespace
}  // namespace kitbloom
