// The category "Cakes".
#include "garnish.h"

namespace kitbloom {
namespace {

constexpr Color kSponge = Hex(0xFFD36B), kIcing = Hex(0xFF7FAE);

void Cupcake(SliceModel& model) {
  // Kept in a named local so that it lives until the function returns; an unnamed temporary would
  // end on this very line.
  const Detail coarse(0.75);
  model += Fluted(18, 0.07, 1.5, {1.12, 1.58}).Gradient(Hex(0x14A39A), Hex(0x4FD8C4));
  model += Lathe(Curve({{1.3, 1.35}, {1.66, 1.6}, {1.55, 1.95}, {0, 2.2}})).Gradient(Hex(0xDD8A34), kSponge);
  const Shape frosting = Swirl(1.6, 1.6).Gradient(kIcing, Hex(0xFFB9D0)).At(0, 2, 0);
  // The radius a sprinkle needs shrinks with height: above 1.25 at y = 2.4, but only above 0.45 at
  // y = 3.4.
  model += frosting + Sprinkles(frosting, 40, [](Vec3 p) { return Radial(p) + 0.8 * (p.y - 2.4) > 1.25; });
  model += Cherry(0.4).At(0, frosting.Top() - 0.2, 0);
  model.section = Hex(0xF5C060);
}

void Doughnut(SliceModel& model) {
  constexpr float kRing = 1.38, kDough = 0.84;
  const Detail coarse(0.85);
  const Vec2 middle(kRing, 0);
  // Palest at y = -0.15, and fully browned from 0.55 above or below that line.
  model += Torus(kRing, kDough).Paint([](Vec3 p) {
    return Mix(Hex(0xFBD48A), Hex(0xE08E38), Ramp(0, 0.55, std::abs(p.y + 0.15)));
  });

  // The icing's outer edge slides up and down the dough in waves.
  const Outline coat = Arc(middle, kDough + 0.08, 22, 165) + Arc(middle, kDough - 0.1, 165, 22);
  // Works in the ring's cross-section, where angle 0 points outward and 90 up. Ramp is 0 from 85
  // degrees on and 1 below 15, so the outer edge at 22 slides by up to almost 16 degrees while the
  // inner edge at 165 stays put. The distance from the middle is kept, and so is the icing's
  // thickness. The factors 8 and 3 must be whole numbers, or the waves would not meet after a full
  // circle.
  const auto waves = [=](Vec3 p) {
    const Vec2 from = Vec2(Radial(p), p.y) - middle;
    const float bearing = Bearing(p), angle = glm::degrees(std::atan2(from.y, from.x));
    const float slid = angle + Ramp(85, 15, angle) * (11 * Sin(8 * bearing) + 5 * Sin(3 * bearing));
    return Around(bearing, kRing + glm::length(from) * Cos(slid), glm::length(from) * Sin(slid));
  };
  const Shape icing = Hoop(Rounded(coat, 0.08)).Deform(waves).Gradient(Hex(0xFF5C9A), Hex(0xFF8AB6));
  // The icing lies between 0.74 and 0.92 from the ring's middle, so the distance test picks its
  // outer face. On that face y > 0.58 begins at about 39 degrees, just above the highest wave of
  // the edge.
  model += icing + Sprinkles(icing, 48, [=](Vec3 p) {
             return p.y > 0.58 && glm::distance(Vec2(Radial(p), p.y), middle) > kDough + 0.04;
           });
  // Tilting comes last, because the waves and sprinkles above measure radius and bearing about the
  // upright axis.
  model.shape = model.shape.Pitch(-28).Roll(10);
  model.section = Hex(0xF7CC7E);
}

void Shortcake(SliceModel& model) {
  const Detail coarse(0.7);
  const Outline slice = Rounded({{-2.5, 0}, {1.5, -1.6}, {1.78, -0.55}, {1.78, 0.55}, {1.5, 1.6}}, 0.2);
  // Runs the whole height behind the sponges and shows between them, from y = 0.62 to 1.32. It is
  // kept by name because the berries are later placed on its surface.
  const Shape filling = Slab(Inset(slice, 0.04), 2.2, 0).Paint(kWhippedCream).On(0, 0.05, 0);
  model += filling;
  model += Slab(slice, 0.62, 0.08).Gradient(Hex(0xF2AE45), kSponge).On(0, 0, 0);
  model += Slab(slice, 0.62, 0.08).Paint(kSponge).On(0, 1.32, 0);
  model += Slab(Inset(slice, -0.05), 0.4, 0.16).Paint(kWhippedCream).On(0, 1.95, 0);

  // The outside of the cake that it came from: pink icing, with pearls along the foot.
  const Outline coat = Arc({-2.5, 0}, 4.48, -21.8, 21.8) + Arc({-2.5, 0}, 4.2, 22, -22);
  // The coat's arcs are centred on the slice's tip, (-2.5, 0). The slice's corners lie about 4.31
  // from there, so the inner radius of 4.2 sinks into the sponge and the outer 4.48 stands clear.
  model += Slab(Rounded(coat, 0.1), 2.34, 0.08).Gradient(kIcing, Hex(0xFFC2D6)).On(0, -0.02, 0);
  model += Repeat(8, [](int i) {
    // Placed around the origin first, then shifted to the cake's centre at x = -2.5. Bearings run
    // from 252.5 to 287.5, which keeps the pearls within the coat's 43.6 degrees.
    return Ball(0.2).Paint(kWhippedCream).At(Around(252.5 + 5 * i, 4.48, 0.2)).At(-2.5, 0, 0);
  });

  // Berries show their cut faces in the filling.
  const Shape half =
      Slab(Blob({{-0.32, -0.2}, {0.32, -0.2}, {0.2, 0.16}, {0, 0.3}, {-0.2, 0.16}}), 0.1, 0.03);
  // The pale core is stretched to 1.25 times the thickness, so it pokes out of both red faces.
  const Shape cutBerry = half.Paint(Hex(0xF0283E)) + half.Scale(0.5, 1.25, 0.55).Paint(Hex(0xFFB0AC));
  model += Repeat(4, [&](int i) {
             // The turn of 21.8 degrees is the slant of the slice's side, atan(1.6 / 4). Height
             // 0.97 is midway between the two sponges.
             return cutBerry.Pitch(-90).Turn(21.8).At(HitFront(filling, -1.5 + 0.8 * i, 0.97).position);
           }).MirrorZ();

  model += Rosette(0.46, 0.8).At(1.3, 2.3, 0).Row(3, {0, 0, 1});
  model += Rosette(0.72, 0.7).At(0.05, 2.3, 0) + HulledStrawberry(1.4).At(0.05, 2.55, 0);
  model += Sprig(0.7).At(-0.62, 2.35, -0.15);
  model.section = Hex(0xFFD878);
  model.yaw = 12;
}

/// The end of a rolled sheet `thickness` thick, whose outside winds in from `radius` and starts underneath.
Outline RolledSheet(float radius, float thickness, float gap, float turns) {
  constexpr int kSteps = 64;
  Outline outside, inside;
  for (int i = 0; i <= kSteps; ++i) {
    // Each full turn moves the sheet in by thickness + gap. Both formulas below give 1 at turn 1,
    // with equal slope, so the spiral has no kink there. With radius 1.7, thickness 0.4, gap 0.22
    // and 2 turns, the outside ends at 1.7 - 1.24 = 0.46 and the inside at 0.06. More turns would
    // drive the inside past the centre.
    const float turn = turns * i / kSteps;
    // The first turn keeps its girth for longer, so that the roll stays round.
    const float reach = radius - (thickness + gap) * (turn < 1 ? turn * turn * (2 - turn) : turn);
    const Vec2 outward(Cos(-55 + 360 * turn), Sin(-55 + 360 * turn));
    outside.push_back(outward * reach);
    // Inserted at the front, so the inside runs backwards and the joined outline goes round the
    // sheet once without crossing itself.
    inside.insert(inside.begin(), outward * (reach - thickness));
  }
  return Rounded(outside + inside, 0.18);
}

void SwissRoll(SliceModel& model) {
  const Detail coarse(0.8);
  const Shape sponge = Extrude(RolledSheet(1.7, 0.4, 0.22, 2), 3.3, 0.09).Paint([](Vec3 p) {
    return Mix(Hex(0x8F5230), Hex(0x6E3B22), Ramp(1.55, 1.65, std::abs(p.z)));
  });
  model += sponge + Extrude(RolledSheet(1.36, 0.36, 0.02, 0.98), 3.232, 0).Paint(kWhippedCream);
  model += Cylinder(1.05, 3.24).Pitch(90).Paint(kWhippedCream);

  // Pink icing piped over its back, under the cream and the fruit.
  Path piping;
  // Rays start 3 out, beyond the roll's radius of 1.7, and come inward, so the piping follows the
  // real spiral and not a circle. The roll's section is the same along z, so one path serves all
  // four rows.
  for (int angle = -15; angle <= 180; angle += 15) {
    const Vec3 outward(Cos(angle), Sin(angle), 0);
    piping.push_back(Hit(sponge, outward * 3, -outward).position);
  }
  model += Tube(piping, 0.07).Paint(kIcing).Row(4, {0, 0, 0.85});
  const Vec3 crest = HitTop(sponge, 0, 0).position - kUp * 0.08;
  model += (Rosette(0.56, 0.55) + HulledStrawberry(0.85).At(0, 0.25, 0)).At(crest).Row(2, {0, 0, 2.1});
  model += (Rosette(0.48, 0.6) + Blueberry(0.24).At(0, 0.4, 0)).At(crest);
  model.section = Hex(0xB9794A);
  model.yaw = 35;
}

void Pudding(SliceModel& model) {
  const Color caramel = Hex(0xA84A14);
  const Detail coarse(0.9);
  model += Dish(2.25, kSky);
  model += Slab(Scallop(9, 1.86, 0.12), 0.16, 0.07).Paint(caramel).At(0, 0.06, 0);
  const Shape custard = Cone(1.66, 1.2, 2, 0.2).Gradient(Hex(0xFFC53F), Hex(0xFFE07C)).On(0, 0, 0);
  model += custard + SmileOn(custard, 0.88, 1);
  model += Glaze(1.2, 11, 0.6, 0.23).Gradient(Hex(0xC4651C), caramel).At(0, 2, 0);
  model += Rosette(0.68, 0.85).At(0, 2.05, 0) + Cherry(0.34).At(0, 2.6, 0);
  model += Sprig(0.7).Turn(-35).At(0.5, 2.08, -0.68);
  model.section = Hex(0xFFD45C);
}

Shape Candle(Color color) {
  const Shape flame =
      Lathe(Curve({{0, 0}, {0.14, 0.15}, {0.09, 0.33}, {0, 0.52}})).Gradient(Hex(0xFF7A1E), kLemon);
  return Cylinder(0.11, 0.9, 0).On(0, 0, 0).Paint(color).Stripes(kSnow, {0.06, 0.26, 0}, 0.35) +
         flame.At(0, 0.9, 0);
}

void BirthdayCake(SliceModel& model) {
  const Detail coarse(0.68);
  model += Cylinder(2.15, 0.18, 0.08).Paint(kViolet).At(0, -0.08, 0);
  model += Cylinder(1.8, 1.35, 0.1).Paint(kIcing).On(0, 0, 0);
  model += Glaze(1.8, 10, 0.65).Paint(kWhippedCream).At(0, 1.35, 0);
  model += Cylinder(1.1, 1.15, 0.1).Paint(Hex(0x62D6C0)).On(0, 1.4, 0);
  model += Glaze(1.1, 8, 0.6).Paint(kWhippedCream).At(0, 2.55, 0);
  model += Torus(1.82, 0.16).Paint(kLemon).At(0, 0.1, 0);

  const Shape berry = Lathe(Curve({{0, 0}, {0.22, 0.14}, {0.15, 0.38}, {0, 0.5}})).Gradient(kCoral, kRed);
  model += berry.Scale(1.15).At(0, 1.42, -1.48).Ring(8);
  constexpr std::array kWax{kCoral, kSky, kSun, kViolet, kLeaf};
  // kWax needs one colour for each of the 5 candles, which stand 72 degrees apart.
  model += Repeat(5, [&](int i) { return Candle(kWax[i]).At(Around(72 * i, 0.8, 2.6)); });
  model.section = kSponge;

  // An upper and a lower half, each served in quarters.
  model.CutAll({0, 0.95, 0}, kUp);
  // The heights 0.5 and 2 lie on either side of the cut at 0.95, so each call picks one half. That
  // cut must come first, or there would be no halves to quarter at different angles.
  CutInQuarters(model, 0.5, 30);
  CutInQuarters(model, 2, 63);
}

// Pairs the item's description with its builder, which is private to this namespace and is reached
// only through this constant.
const Recipe kCupcake({"Cakes", 1, "cupcake", "Cupcake", "カップケーキ"}, Cupcake);
const Recipe kDoughnut({"Cakes", 2, "doughnut", "Doughnut", "ドーナツ"}, Doughnut);
const Recipe kShortcake({"Cakes", 3, "shortcake", "Shortcake", "ショートケーキ", {.gold = 225}}, Shortcake);
const Recipe kSwissRoll({"Cakes", 4, "swiss_roll", "Swiss Roll", "ロールケーキ", {.videos = 1}}, SwissRoll);
const Recipe kPudding({"Cakes", 5, "pudding", "Pudding", "プリン", {.gold = 225}}, Pudding);
const Recipe kBirthdayCake(
    {"Cakes", 6, "birthday_cake", "Birthday Cake", "誕生日ケーキ", {.gems = 16}, kSpecial}, BirthdayCake);

}  // namespace
}  // namespace kitbloom
