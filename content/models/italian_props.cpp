/*
 * Builds masonry, roofs, awnings, plants, street furniture and figures by adding painted
 * primitives together; nothing is kept between calls. Larger pieces reuse smaller ones: windows
 * and doors start from Opening, and Pyramid serves as a paving stone, a lamp's glass and a beak.
 * Buildings take their measurements directly, while the trees, lamp, statue and animals are
 * modelled at about unit size and scaled at the end, so the numbers inside them are proportions.
 * Where flat parts lie on one another, their depths differ slightly to keep the faces from
 * coinciding. The front is -z throughout.
 */
#include "italian_props.h"

namespace kitbloom {
namespace {

constexpr Color kComplexion = Hex(0xFFC9A0);

}  // namespace

// Traces the wall and its openings as one closed outline, so nothing has to be cut out: up the
// right side, back along the top, then along the bottom and over one arch per bay. The bays must
// go from left to right, or the outline would cross itself. For 3 bays of width 1, half is 1.5 and
// the arches centre on x = -1, 0 and 1. An opening has to be narrower than its bay and lower than
// the wall.
Shape Arcade(int bays, float bayWidth, float height, float depth, Vec2 opening) {
  const float half = bays * bayWidth / 2, radius = opening.x / 2;
  Outline wall{{half, 0}, {half, height}, {-half, height}, {-half, 0}};
  for (int bay = 0; bay < bays; ++bay) {
    const float x = (bay + 0.5f) * bayWidth - half;
    wall = wall + Outline{{x - radius, 0}} + Arc({x, opening.y - radius}, radius, 180, 0) +
           Outline{{x + radius, 0}};
  }
  return Extrude(wall, depth, 0);
}

Shape Pillar(float radius, float height) {
  const Shape block = Box(2.6 * radius, radius, 2.6 * radius, 0);
  // The shaft is one radius shorter than the pillar, so its ends lie hidden in the middle of the
  // blocks: for radius 0.1 and height 1 it runs from 0.05 to 0.95.
  return Cone(radius, 0.88 * radius, height - radius, 0).At(0, height / 2, 0) +
         block.Row(2, {0, height - radius, 0}).At(0, height / 2, 0);
}

Shape Balustrade(int balusters, float length, float height) {
  const float step = length / balusters, rail = 0.24f * height;
  return Box(0.45 * step, height - rail / 2, 0.7 * rail, 0).On(0, 0, 0).Row(balusters, {step, 0, 0}) +
         Box(length, rail, 1.3 * rail, 0).On(0, height - rail, 0);
}

Shape Opening(const Outline& outline, Color fill, Color rim) {
  // A negative inset grows the outline, which leaves a rim 0.028 wide around the fill. The fill is
  // deeper, 0.066 against 0.05, and so stands 0.008 proud of the rim on either face.
  return Extrude(Inset(outline, -0.028), 0.05, 0).Paint(rim) +
         Extrude(outline, 0.066, 0).Gradient(Darker(fill, 0.12), Lighter(fill, 0.08));
}

Shape ShutteredWindow(float width, float height, Color shutters) {
  const Shape bars = Box(0.02, height, 0.08, 0) + Box(width, 0.02, 0.084, 0).At(0, 0.12 * height, 0);
  // Placed at 0.73 * width + 0.02, a leaf has its inner edge at 0.505 * width + 0.02, just outside
  // the pane. Its slats are deeper than the leaf, or they would vanish inside it.
  const Shape leaf = Box(0.45 * width, height + 0.04, 0.08, 0).Paint(shutters) +
                     Box(0.3 * width, 0.018, 0.095, 0).Paint(Darker(shutters)).Row(3, {0, height / 4, 0});
  return (Opening(Rectangle(width, height), kSky) + bars.Paint(kMarble) +
          leaf.At(0.73 * width + 0.02, 0, 0).MirrorX())
             .At(0, height / 2, 0) +
         Box(width + 0.12, 0.04, 0.13, 0).Paint(kMarble).At(0, -0.035, 0);
}

Shape ArchedDoor(float width, float height, Color leaves) {
  const Shape panels = Box(0.28 * width, 0.24 * height, 0.085, 0).Row(2, {0, 0.32 * height, 0});
  return Opening(Arch(width, height), leaves) +
         panels.Paint(Lighter(leaves, 0.22)).At(0.23 * width, 0.4 * height, 0).MirrorX() +
         Box(0.014, 0.96 * height, 0.075, 0).Paint(Darker(leaves, 0.5)).On(0, 0.01, 0);
}

Shape TiledRoof(float width, float depth, float rise, Color gable, Color tiles) {
  const float length = width + 0.14f, reach = depth / 2 + 0.08f;
  // The eaves continue the gable's slope beyond the wall, and so end below y = 0. With depth 1 and
  // rise 0.5, reach is 0.58 and the eaves lie at 0.52 - 0.58 = -0.06.
  const Vec3 ridge(0, rise + 0.02, 0), eaves(0, rise + 0.02 - rise * reach / (depth / 2), -reach);
  // A width of 1 gives 1.14 / 0.13, rounded to 9 barrels. There must be at least two, because
  // their spacing divides by count - 1.
  const int count = RoundToInt(length / 0.13f);
  const Shape barrels = Repeat(count, [=](int i) {
    return Rod(ridge, eaves + Vec3(0, 0, -0.015), 0.045)
        .Paint(Mix(tiles, kOchre, Vary(i, 0, 0.22)))
        .At((length - 0.08) * (i / (count - 1.f) - 0.5), 0.02, 0);
  });
  const Shape slope = Beam(ridge, eaves, length - 0.04, 0.06, 0).Paint(Darker(tiles, 0.15)) + barrels;
  return Extrude(Gable(depth, rise), width, 0).Turn(90).Paint(gable) + slope.MirrorZ() +
         Capsule(0.06, length + 0.04).Roll(90).Paint(tiles).At(0, rise + 0.05, 0);
}

Shape Pyramid(float width, float depth, float height, float topScale) {
  return Sweep(Rectangle(width, depth), {kZero, kUp * height}, {1, topScale});
}

Shape StripedAwning(int stripes, float width, float reach, Color color) {
  const float band = width / stripes, drop = 0.45f * reach;
  const Shape stripe = Beam(kZero, {0, -drop, -reach}, band, 0.035, 0) +
                       Extrude(Arch(band, 0.85 * band), 0.035, 0).Roll(180).At(0, 0.012 - drop, -reach);
  return Repeat(stripes, [&](int i) {
    return stripe.Paint(i % 2 ? kSnow : color).At((i + 0.5) * band - width / 2, 0, 0);
  });
}

Shape StripedParasol(float radius, float height, Color color) {
  const Outline canopy = Curve({{0.96, -0.12}, {1, 0}, {0.62, 0.27}, {0.02, 0.43}});
  // Two gores of 30 degrees, one coloured and one white, fill 60 degrees, and six such pairs close
  // the circle. The lambda ends the life of the Detail object before the pole and the ball are
  // built.
  const Shape gore = [&] {
    const Detail coarse(0.7);
    return Wedge(canopy, 30).Scale(radius);
  }();
  return (gore.Paint(color) + gore.Turn(30).Paint(kSnow)).Ring(6).At(0, height - 0.43 * radius, 0) +
         Rod(kZero, kUp * height, 0.025).Paint(kWood) + Ball(0.05).Paint(kSun).At(0, height + 0.02, 0);
}

Shape Flagstones(int columns, int rows, float size, Color color) {
  return Repeat(columns * rows, [=](int i) {
    const int row = i / columns;
    // A stone fills 0.93 of its cell, which leaves the joints, and is sunk by 0.015 of its 0.045
    // height. Offsets of 0.38 and 0.62 instead of 0.5 shift alternate rows by 0.24 of a cell.
    return Pyramid(0.93 * size, 0.93 * size, 0.045, 0.86)
        .Paint(Mix(color, i % 3 ? kMarble : kCrust, Vary(i, 0, 0.3)))
        .At((i % columns - columns / 2.f + (row % 2 ? 0.62 : 0.38)) * size, -0.015,
            (row + 0.5 - rows / 2.f) * size);
  });
}

Shape Cypress(float height) {
  const Detail coarse(0.8);
  const Shape flame = Lathe(Curve({{0, 0.08}, {0.12, 0.16}, {0.15, 0.36}, {0.09, 0.74}, {0, 1}}));
  return (Rod(kZero, kUp * 0.15, 0.035).Paint(kBark) + flame.Gradient(kPine, Mix(kPine, kLime, 0.45)))
      .Scale(height);
}

Shape UmbrellaPine(float height) {
  const Detail coarse(0.8);
  const Shape trunk = Tube({{0, 0.02, 0}, {0.03, 0.35, 0}, {0, 0.82, 0}}, {0.045, 0.028}) +
                      Rod({0.02, 0.52, 0}, {0, 0.82, -0.18}, 0.018).Ring(3);
  const Shape crown =
      Ellipsoid(0.24, 0.12, 0.24).At(0, 0.9, 0) + Ellipsoid(0.17, 0.09, 0.17).At(0, 0.83, -0.2).Ring(6);
  return (trunk.Paint(kBark) + crown.Gradient(kPine, Mix(kLeaf, kLime, 0.3))).Scale(height);
}

Shape PottedLemon(float height) {
  const Detail coarse(0.8);
  const Shape pot = Lathe({{0.11, 0}, {0.16, 0.2}, {0.185, 0.2}, {0.185, 0.26}}).Paint(kTerracotta);
  const Shape crown = Ball(0.27).Gradient(kPine, kLeaf).At(0, 0.73, 0);
  return (pot + Rod({0, 0.2, 0}, {0, 0.55, 0}, 0.03).Paint(kBark) + crown +
          Scatter(Ball(0.052).Paint(kLemon), crown, 10))
      .Scale(height);
}

Shape Geraniums(float length, Color blooms) {
  const int count = RoundToInt(length / 0.13f);
  return Box(length, 0.1, 0.14, 0).Paint(kTerracotta).On(0, 0, 0) + Repeat(count, [=](int i) {
           return (Ball(0.078).Paint(kLeaf) +
                   Ball(0.048).Paint(Lighter(blooms, 0.25 * (i % 2))).At(0, 0.07, i % 2 ? 0.01 : -0.045))
               .At((length - 0.12) * (i / (count - 1.f) - 0.5), 0.12, 0);
         });
}

Shape IronLamp(float height) {
  const Shape post = Lathe({{0.075, 0}, {0.07, 0.08}, {0.03, 0.16}, {0.022, 0.68}, {0.06, 0.73}});
  const Shape cap = Pyramid(0.22, 0.22, 0.08, 0.15).At(0, 0.89, 0) + Ball(0.028).At(0, 0.98, 0);
  // A topScale above 1 makes the glass flare upwards, from 0.1 wide to 0.17, until it meets the
  // cap.
  return ((post + cap).Paint(kNavy) + Pyramid(0.1, 0.1, 0.17, 1.7).Paint(kLemon).At(0, 0.725, 0))
      .Scale(height);
}

Shape Tricolour(float width, float height) {
  const Path wave{kZero, {0.3 * width, 0, -0.07 * width}, {0.7 * width, 0, 0.06 * width}, {width, 0, 0}};
  // Red has to be painted after white, since white covers everything beyond the first third,
  // including the last one.
  return Sweep(Rectangle(0.03, height), wave)
      .Paint(kFlagGreen)
      .PaintBeyond(kSnow, {width / 3, 0, 0}, kRight)
      .PaintBeyond(kRed, {2 * width / 3, 0, 0}, kRight);
}

Shape ItalianFlag(float height) {
  return Rod(kZero, kUp * height, 0.02).Paint(kSteel) + Ball(0.04).Paint(kSun).At(0, height, 0) +
         Tricolour(0.5, 0.3).At(0, height - 0.2, 0);
}

Shape CartWheel(float radius, Color rim, Color spokes) {
  const Detail coarse(0.85);
  // Each bar spans the wheel, so three of them make six spokes. They are 0.9 of the radius long on
  // either side of the hub, which reaches the rim's tube for radii up to 0.7.
  const Shape star = Box(1.8 * radius, 0.025, 0.03, 0).Turn(30);
  return (Torus(radius - 0.035, 0.035).Paint(rim) +
          (star.Ring(3) + Cylinder(0.22 * radius, 0.09, 0)).Paint(spokes))
      .Pitch(90);
}

Shape Townsperson::Figure() const {
  const Detail coarse(0.85);
  Shape torso = Lathe({{0.17, 0.27}, {0.135, 0.65}}, 0.07).Scale(1, 1, 0.85).Paint(shirt);
  if (stripes != kClear) torso = torso.Stripes(stripes, {0, 0.1, 0});
  const Shape leg = Rod({0, 0.03, 0}, {0, 0.32, 0}, 0.065).Paint(trousers) +
                    Dome(0.075, 0.075).Scale(1, 1, 1.4).Paint(kCocoa).At(0, 0, -0.03);
  const auto arm = [this](float side, Vec3 hand) {
    return Tube({{0.12 * side, 0.56, 0}, hand}, {0.055, 0.04}).Paint(shirt) +
           Ball(0.058).Paint(kComplexion).At(hand);
  };
  const Shape face = Ball(0.024).Paint(kInk).At(0.07, 0, -0.166).MirrorX() +
                     Ball(0.032).Paint(Mix(kComplexion, kCoral, 0.4)).At(0, -0.04, -0.18);
  // The head is put together around its own centre and lifted afterwards. Tipping the hair back by
  // 38 degrees uncovers the face at -z.
  const Shape head = Ball(0.19).Paint(kComplexion) + face + Dome(0.205, 0.215).Paint(hair).Pitch(38);
  return leg.At(0.08, 0, 0).MirrorX() + torso + arm(-1, leftHand) + arm(1, rightHand) +
         head.At(0, kHeadHeight, 0);
}

Shape StrawHat(Color ribbon) {
  return Lathe({{0.29, 0}, {0.29, 0.03}, {0.18, 0.03}, {0.17, 0.14}}).Paint(kOchre).At(0, 0.91, 0) +
         Cylinder(0.186, 0.05, 0).Paint(ribbon).At(0, 0.965, 0);
}

Shape Statue(float height, Color material) {
  const Detail coarse(0.5);
  const Shape robe = Lathe({{0.19, 0}, {0.13, 0.4}, {0.17, 0.66}, {0.05, 0.76}});
  const Shape arms =
      Rod({0.12, 0.64, 0}, {0.3, 0.88, -0.05}, 0.05) + Rod({-0.13, 0.66, 0}, {-0.22, 0.38, 0}, 0.05);
  return (robe + arms + Ball(0.14).At(0, 0.86, 0)).Paint(material).Scale(height);
}

Shape Pigeon(float length, Color feathers) {
  const Detail coarse(0.55);
  const Shape body = Ellipsoid(0.26, 0.27, 0.38).At(0, 0.26, 0) + Ball(0.19).At(0, 0.6, -0.24);
  const Shape tail = Beam({0, 0.3, 0.2}, {0, 0.48, 0.58}, 0.26, 0.07, 0).Paint(Darker(feathers));
  const Shape beak = Pyramid(0.11, 0.11, 0.16).Pitch(-90).Paint(kOrange).At(0, 0.59, -0.39);
  const Shape eyes = Box(0.05, 0.06, 0.06, 0).Paint(kInk).At(0.13, 0.65, -0.33).MirrorX();
  return (body.Paint(feathers) + tail + beak + eyes).Scale(length);
}

Shape SittingCat(float height, Color fur) {
  const Detail coarse(0.65);
  // MirrorX applies to the ear alone, so the tail curls round one side.
  const Shape body = Ellipsoid(0.26, 0.33, 0.27).At(0, 0.3, 0) +
                     Ellipsoid(0.26, 0.22, 0.22).At(0, 0.72, -0.07) +
                     Cone(0.1, 0, 0.2, 0).Roll(-15).At(0.16, 0.95, -0.07).MirrorX() +
                     Tube({{0, 0.08, 0.2}, {0.34, 0.1, 0.22}, {0.42, 0.45, 0.2}}, 0.06);
  const Shape white = Ball(0.085).At(0.1, 0.07, -0.22).MirrorX() + Ball(0.08).At(0, 0.66, -0.24);
  return (body.Paint(fur) + white.Paint(kSnow) + Ball(0.035).Paint(kInk).At(0.11, 0.76, -0.255).MirrorX())
      .Scale(height);
}

}  // namespace kitbloom
