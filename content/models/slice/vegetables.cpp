// The category "Vegetables".
#include <algorithm>

#include "greenery.h"

namespace kitbloom {
namespace {

/// A stalk with a lobed leaf, growing up from the origin.
Shape CarrotFrond() {
  const Detail coarse(0.7);
  // Half a leaf, with x = 0 at both ends so that the mirrored halves meet. The points given twice,
  // (0.24, 1.1) and (0.2, 1.55), are the notches between lobes, not stray copies; dropping one
  // changes the curve there.
  const Outline half = Curve({{0, 0.55},
                              {0.42, 0.8},
                              {0.48, 1.1},
                              {0.24, 1.1},
                              {0.24, 1.1},
                              {0.46, 1.4},
                              {0.42, 1.62},
                              {0.2, 1.55},
                              {0.2, 1.55},
                              {0.19, 1.88},
                              {0, 2.08}});
  return Extrude(Symmetric(half), 0.16, 0.05).Gradient(Hex(0x35A844), kGrass) +
         Tube({{0, -0.2, 0}, {0, 1.45, 0}}, {0.13, 0.1, 0.07}).Gradient(kLeaf, kLime);
}

void Carrot(SliceModel& model) {
  constexpr float kLean = -36;
  const Shape root = Lathe(
      Curve({{0, -2.6}, {0.22, -2.42}, {0.62, -1.2}, {0.98, 0.2}, {0.95, 0.9}, {0.5, 1.22}, {0, 1.16}}));
  model += root.Gradient(Hex(0xFA6A14), Hex(0xFF9426));

  // Creases, each part of the way round.
  for (int i = 0; i < 11; ++i) {
    const Detail coarse(0.8);
    // The root is round, so its radius measured at the front holds at every bearing. Steps of 137
    // degrees scatter the creases: i = 2 gives y = 0.1 and a start at 254 degrees.
    const float y = 0.6 - 0.25 * i, radius = Radial(HitFront(root, 0, y).position), from = 137 * i - 20;
    // The ends lie 0.02 deep with a thickness of 0.02, so they fade out level with the skin, while
    // the thicker middle stands proud of it.
    const Path arc{Around(from, radius - 0.02, y), Around(from + 28, radius - 0.01, y),
                   Around(from + 56, radius - 0.01, y), Around(from + 84, radius - 0.02, y)};
    model += Tube(arc, {0.02, 0.045, 0.02}).Paint(Hex(0xDD540E));
  }
  const Shape frond = CarrotFrond();
  // The stalks begin 0.2 below their own origin, so after the lift to 1.15 they are rooted inside
  // the carrot's top.
  model += (frond + frond.Scale(0.92).Turn(35).Roll(42).Ring(2) + frond.Scale(0.8).Turn(55).Pitch(40).Ring(2))
               .At(0, 1.15, 0);
  model.shape = model.shape.Roll(kLean);
  model.section = Hex(0xFFB04A);

  // Chopped into rounds, on the slant by turns.
  const Vec3 axis(-Sin(kLean), Cos(kLean), 0);
  // The sign flips before each use, so the five cuts get -0.16, 0.16, -0.16, 0.16 and -0.16. The
  // axis is the root's own after leaning, about (0.59, 0.81, 0), because the cuts are made on the
  // tilted model.
  float slant = 0.16;
  for (const float place : {-1.6, -0.95, -0.35, 0.2, 0.8})
    model.CutAll(axis * place, axis + kRight * (slant *= -1));
}

void Tomato(SliceModel& model) {
  const auto shoulders = [](Vec3 p) {
    // Gives six creases, since the cosine repeats every 60 degrees: none at bearing 18, deepest at
    // 48. The ramps fade them out near the axis, where a bearing means little, and towards the
    // base. Squared below, a full crease draws the surface in by 7 percent and a half crease by
    // under 2.
    const float crease = (1 - Cos(6 * Bearing(p) - 108)) / 2 * Ramp(0.1, 0.9, Radial(p)) * Ramp(-1, 1.2, p.y);
    return p * (1 - 0.07 * crease * crease);
  };
  const Shape fruit =
      Lathe(Curve({{0, -1.5}, {0.9, -1.42}, {1.8, -0.8}, {2.1, 0.15}, {1.7, 1.1}, {0.85, 1.45}, {0, 1.22}}))
          .Deform(shoulders)
          .Gradient(Hex(0xE62A1C), Hex(0xFF4F2C));
  model += fruit;
  model += Calyx{.sepals = 6, .width = 0.52, .reach = 47, .lift = 0.32}.Over(fruit);
  model += Tube({{0, 1.25, 0}, {0.02, 1.75, 0}, {0.2, 2.1, 0}, {0.45, 2.22, 0}}, {0.22, 0.14, 0.13, 0.17})
               .Gradient(kPine, kLeaf);
  model.shape = model.shape.Roll(8);
  model.section = Hex(0xFF8564);
}

void Aubergine(SliceModel& model) {
  // The neck is at the origin, for the calyx to wrap round.
  const Shape fruit =
      Lathe(
          Curve({{0, -3.5}, {0.85, -3.2}, {1.27, -2.3}, {1.05, -1.2}, {0.78, -0.1}, {0.52, 0.55}, {0, 0.75}}))
          .Gradient(Hex(0x5B259E), Hex(0x8F45CC))
          .Tint(Hex(0xC795EA), [](Vec3 p) { return 0.6 * Ramp(-0.7, 0.3, p.y); });
  // The calyx is wrapped while the neck is still at the origin, so this has to come before the
  // move below.
  model +=
      fruit +
      Calyx{.sepals = 6, .width = 0.8, .reach = 118, .lift = 0.12, .base = kLeaf, .tip = kPine}.Over(fruit);
  model += Tube({{0, 0.7, 0}, {0.02, 1.15, 0}, {0.16, 1.5, 0}}, {0.27, 0.16, 0.19}).Gradient(kLeaf, kGrass);
  // The move comes first, taking the fruit from y = -3.5 to 0.75 into -2.3 to 1.95, so that the
  // bend and the turns act about its middle and not its neck.
  model.shape = model.shape.At(0, 1.2, 0).Bend(-13).Roll(-32).Pitch(8);
  model.section = Hex(0xE9E3A0);
}

/// A leaf that cups a cob from the front, and peels away from it at about the height `top`.
Shape Husk(float top, float flare) {
  const Outline crescent =
      Blob({{-0.8, 0.3}, {-0.45, -0.02}, {0, -0.12}, {0.45, -0.02}, {0.8, 0.3}, {0, 0.1}});
  // The heights climb only while `top` is above -0.6, as top - 1.1 has to clear the -1.7 before
  // it. The lowest husk, at -0.35, gives -1.45. A larger `flare` pushes the tip further out: 0.75
  // puts it at z = -1.85.
  const Path spine{{0, -2.15, -0.15},
                   {0, -1.7, -0.8},
                   {0, top - 1.1, -1.1},
                   {0, top - 0.35, -1.1 - flare * 0.4},
                   {0, top, -1.1 - flare}};
  return Sweep(crescent, spine, {0.4, 1, 1, 0.7, 0.06}).Gradient(kGrass, Hex(0x35A844));
}

/// A plump, squarish grain, standing on y = 0.
Shape Kernel() {
  const Detail coarse(0.4);
  // The swell is greatest at 45 degrees and its like, 1.22 times, which pushes out four corners.
  // The extra 1.45 widens the grain along its row.
  const auto square = [](Vec3 p) {
    const float swell = 1 + 0.22 * std::abs(Sin(2 * Bearing(p)));
    return Vec3(p.x * swell * 1.45, p.y, p.z * swell);
  };
  return Lathe({{0.19, -0.1}, {0.18, 0.07}, {0.12, 0.16}, {0, 0.2}}).Deform(square);
}

void Corn(SliceModel& model) {
  constexpr int kKernelsInARow = 11;
  const Detail coarse(0.7);
  const Shape cob = Lathe(Curve({{0, -2.1}, {0.65, -1.6}, {0.82, -0.3}, {0.73, 1}, {0.44, 2}, {0, 2.3}}));
  model += cob.Paint(Hex(0xF0A81C));
  for (int row = 0; row < 11; ++row) {
    // Only the last row is held back: row 10 would be at 2.1, close to the cob's tip at 2.3, and
    // is kept at 2.04.
    const Spot spot = HitFront(cob, 0, std::min(-1.25 + 0.335 * row, 2.04));
    // Grains narrow with the cob, whose widest radius is about 0.82. At half that radius the
    // places in a row are half as far apart, and so the grains are half as wide.
    const Shape kernel = Kernel().Scale(Radial(spot.position) / 0.82, 1, 1);
    model += Repeat(kKernelsInARow, [&](int i) {
      // Eleven grains to a row fit within the step of 20, so no two share a number: row 2, grain 3
      // is 43.
      const Color color = Mix(Hex(0xFFC928), kLemon, Vary(row * 20 + i, 0, 1));
      return kernel.Paint(color).At(spot).Turn(360.f * i / kKernelsInARow);
    });
  }
  model += Ellipsoid(0.3, 0.22, 0.3).Paint(kLemon).At(0, 2.24, 0);

  model += Husk(0.7, 0.75).Turn(75) + Husk(0.35, 0.85).Turn(-70) + Husk(0.9, 0.5).Turn(180) +
           Husk(-0.35, 0.35).Scale(1.04);
  model += Cone(0.26, 0.36, 0.7, 0.1).Gradient(kLime, kGrass).At(0, -2.35, 0);
  model.shape = model.shape.Pitch(8).Roll(-28);
  model.section = Hex(0xF7DD7C);
}

void Broccoli(SliceModel& model) {
  const Detail coarse(0.6);
  const Color stalk = Hex(0xA9DC62);
  model += Lathe(Curve({{0.72, -2}, {0.62, -1.4}, {0.5, -0.5}, {0.4, 0.9}}), 0.14).Paint(stalk);

  std::vector<Vec3> florets{{0, 1.22, 0}};
  for (int i = 0; i < 5; ++i) florets.push_back(Around(72 * i + 36, 1.18, Vary(i, 0.45, 0.7)));
  const Shape bud = Dome(0.36, 0.38).At(0, -0.19, 0);
  const Shape core =
      Lathe({{0, -0.72}, {0.42, -0.62}, {0.73, -0.36}, {0.84, 0}, {0.73, 0.36}, {0.42, 0.62}, {0, 0.72}});
  // Runs on from head to head without being reset, so each bud takes its colour from a number of
  // its own.
  int seed = 0;
  for (const Vec3 middle : florets) {
    const Shape head = core.At(middle);
    model += head.Paint(Hex(0x2A8F3E));
    const Vec3 outward(middle.x, 0, middle.z);
    // The top floret is straight above the stalk and has no outward direction, so it gets no
    // branch. The others start a fifth of the way out at y = -1.55, inside the stalk.
    if (outward != kZero)
      model +=
          Tube({outward * 0.2 - kUp * 1.55, outward * 0.45 - kUp * 0.6, middle}, {0.36, 0.28}).Paint(stalk);
    // Drops places low on a head and those buried in a neighbour, whose radius is about 0.84. The
    // head itself has to be left out of the test, or its own surface would rule out every place.
    const auto showing = [&](Vec3 p) {
      return p.y > middle.y - 0.42 && std::ranges::none_of(florets, [&](Vec3 other) {
               return other != middle && glm::distance(p, other) < 0.85;
             });
    };
    for (const Spot& spot : Spots(head, 15, showing, seed)) {
      const Color green =
          Mix(Hex(0x2F9E44), Hex(0x62C84C), Ramp(-0.2, 2, spot.position.y) + Vary(++seed, -0.2, 0.2));
      model += bud.Paint(green).At(spot);
    }
  }
  model += Leaf(1, 0.6, 50, 0.2).Gradient(stalk, kLeaf).Pitch(-35).At(0, -1.45, -0.48).Turn(62).Ring(2);
  model.shape = model.shape.Pitch(16).Roll(-10);
  model.section = Hex(0xC4E888);
}

void Pumpkin(SliceModel& model) {
  constexpr int kLobes = 10;
  const Detail coarse(0.72);
  // The colour goes by distance from the lobe's own middle, darkening towards the grooves. It has
  // to be painted before Ring, while x still measures that distance.
  const Shape lobe = Ellipsoid(0.82, 1.42, 1.12).At(0, 0, -1.05).Paint([](Vec3 p) {
    return Mix(Hex(0xFF9A22), Hex(0xEE6210), Ramp(0.1, 0.75, std::abs(p.x)));
  });
  model += lobe.Ring(kLobes);
  // Five sizes are given for four points, so the two lists do not pair off one to one.
  model += Sweep(Scallop(6, 0.3, 0.07), {{0, 0.8, 0}, {0, 1.5, 0}, {0.1, 1.95, 0}, {0.42, 2.28, 0}},
                 {2.2, 1.5, 0.85, 0.75, 0.9})
               .Gradient(Hex(0x4F7F2E), Hex(0x8FAE48));
  model += VineLeaf().Scale(0.9).Roll(125).Pitch(80).At(-0.2, 1.56, -0.15);
  model += Tendril().Scale(1.3).Roll(-78).Turn(20).At(0.2, 1.5, 0);
  model += Dome(0.4, 0.3).Paint(kWood).Pitch(180).At(0, -0.95, 0);
  model.section = Hex(0xFFC043);
}

const Recipe kCarrot({"Vegetables", 1, "carrot", "Carrot", "にんじん"}, Carrot);
const Recipe kTomato({"Vegetables", 2, "tomato", "Tomato", "トマト"}, Tomato);
const Recipe kAubergine({"Vegetables", 3, "aubergine", "Aubergine", "なす", {.gold = 175}}, Aubergine);
const Recipe kCorn({"Vegetables", 4, "corn", "Corn", "とうもろこし", {.videos = 1}}, Corn);
const Recipe kBroccoli({"Vegetables", 5, "broccoli", "Broccoli", "ブロッコリー", {.gold = 175}}, Broccoli);
const Recipe kPumpkin({"Vegetables", 6, "pumpkin", "Pumpkin", "かぼちゃ", {.gems = 12}, kSpecial}, Pumpkin);

}  // namespace
}  // namespace kitbloom
