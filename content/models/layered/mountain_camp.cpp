// A bear toasts a marshmallow by his tent, below snowy peaks and a waterfall.
#include "../outdoors.h"

namespace kitbloom {
namespace {

// Builds a camp out of four layers. MountainCamp has Waterfall, Tent and Campfire each make a
// layer in the model, from a base shape and named parts, and return a reference to it; the Camp
// layer, made last, sets those three in their places on the plot. The functions that return a
// Shape keep no state and model about a local origin, and their callers move the result. A name
// given to Needs is that of a part added earlier to the same layer.
constexpr Color kCrag = Hex(0x93A3D6), kFur = Hex(0xB8733F);
/// The height of the ledge that the water falls from.
constexpr float kLedge = 1.15;

/// Stands on y = 0, with a scalloped cap of snow.
Shape Peak(float radius, float height, int seed) {
  const Shape rock =
      Lathe({{radius, 0}, {0.55 * radius, 0.52 * height}, {0, height}}, 0.14).Ribbed(5, 0.14).Turn(40 * seed);
  // The snow line waves six times round the peak, between 0.615 and 0.705 of its height; on the
  // peak of 3.1 that is from about 1.91 to 2.19. The snow is painted after the gradient, which
  // would otherwise cover it.
  return rock.Gradient(Darker(kCrag, 0.15), Lighter(kCrag, 0.15))
      .PaintWhere(
          kWhite, [=](Vec3 p) { return p.y > height * (0.66f + 0.045f * Sin(6 * Bearing(p))); }, 0.1);
}

/// A grassy-topped column of rock.
Shape Bluff(float width, float depth, float height) {
  // The grass is 0.14 thick about height - 0.07, so its top is exactly at height, where Cascade
  // expects it; the rock ends 0.04 lower, hidden inside the grass.
  const Outline plan = Rectangle(width, depth, 0.3);
  return Slab(plan, height - 0.04, 0.06).Gradient(Darker(kCrag, 0.1), Lighter(kCrag, 0.25)).On(0, 0, 0) +
         Slab(Inset(plan, -0.04), 0.14, 0.06).Paint(kGrass).At(0, height - 0.07, 0);
}

// Five strands, with x from -0.23 to 0.23, which the factors 0.4 to 1.15 gather behind the lip and
// spread at the foot. They fall at z = -0.56, just clear of the cliff's front at -0.5. The odd
// strands hang 0.02 further out, with their colours swapped.
Shape Cascade() {
  return Repeat(5, [](int i) {
    const float x = 0.115f * (i - 2), reach = 0.02f * (i % 2);
    return Tube({{0.4 * x, kLedge, 0.45},
                 {0.9 * x, kLedge + 0.01, -0.3},
                 {x, kLedge - 0.2, -0.56 - reach},
                 {1.15 * x, 0.08, -0.66 - reach}},
                0.08)
        .Gradient(i % 2 ? kWhite : kShallows, i % 2 ? kShallows : kDeepWater);
  });
}

const DioramaLayer& Waterfall(Diorama& model) {
  const Outline shore =
      Blob({{-0.7, -0.5}, {-0.65, -1.2}, {0, -1.65}, {0.75, -1.4}, {0.85, -0.7}, {0.2, -0.2}});
  DioramaLayer& falls =
      model.Layer("Waterfall",
                  StillWater(shore) + Frame(Inset(shore, -0.09), 0.14, 0.16, 0.06).Pitch(90).Paint(kSand) +
                      Slab(Oval(3.7, 2.1), 0.06, 0.025).Paint(Mix(kGrass, kLeaf, 0.4)).At(-0.7, -0.01, 0.25));
  falls.Add("High peak", Peak(1.05, 3.1, 0).At(-0.5, 0, 0.45)).AnyTurn();
  falls.Add("Twin peaks", Peak(0.8, 2.15, 1).At(-1.35, 0, 0.3) + Peak(0.62, 1.5, 2).At(-1.95, 0, 0.05));
  falls.Add("Cliff", Bluff(1.15, 1, kLedge) + Bluff(0.62, 0.8, 0.7).At(0.72, 0, -0.1) +
                         Bluff(0.62, 0.62, 0.45).At(-0.65, 0, -0.3));
  falls.Add("Cascade", Cascade()).Needs("Cliff");
  falls.Add("Spray", Billow(0.3).At(0.2, 0.1, -0.78).MirrorX() + Ripples(0.45).At(0, 0.05, -0.85))
      .Needs("Cascade");
  falls.Add("Cloud", Billow(0.5).At(0.15, 2.05, 0.35)).Needs("High peak");
  falls.Add("Sapling", FirTree(0.95).At(0.76, 0.68, -0.1));
  return falls;
}

// One half is laid flat from the origin, tipped by 56 degrees, mirrored, and lifted to the ridge
// at 1.05. Its far end, 1.22 out, comes down to 1.05 - 1.22 * sin 56, about 0.04 above the ground.
// The coral hem is painted before the shift, while 0.42 still counts from the board's middle.
Shape Canvas() {
  const Shape slope =
      Box(1.24, 0.06, 1.15, 0.028).Paint(kOrange).PaintBeyond(kCoral, {0.42, 0, 0}, kRight).At(0.6, 0, 0);
  return slope.Roll(-56).MirrorX().At(0, 1.05, 0);
}

Shape TentLining() {
  const Shape flap =
      Extrude({{0, 0.95}, {0.16, 0.45}, {0.36, 0.02}, {0.64, 0.02}}, 0.05, 0.015).Paint(kSun).At(0, 0, -0.5);
  return Extrude(Gable(1.3, 0.98), 1, 0.02).Paint(kSun).PaintFacing(kCocoa, -kForward) + flap.MirrorX() +
         PaneWindow(Circle(0.16)).At(0, 0.42, 0.5);
}

Shape Backpack() {
  return Box(0.34, 0.4, 0.24, 0.09).Paint(kRed).On(0, 0, 0) +
         Box(0.24, 0.16, 0.1, 0.04).Paint(kSun).At(0, 0.14, -0.12) +
         Box(0.35, 0.13, 0.27, 0.05).Paint(Darker(kRed)).At(0, 0.34, 0) +
         Cylinder(0.085, 0.44, 0.03).Paint(kTeal).Stripes(kCream, {0, 0.2, 0}, 0.2).Roll(90).At(0, 0.48, 0);
}

const DioramaLayer& Tent(Diorama& model) {
  // The pieces are modelled square to the axes, and each must go through place, the base included,
  // or it would no longer fit the others.
  const auto place = [](const Shape& shape) { return shape.Turn(-32).At(0, 0.04, 0); };
  DioramaLayer& tent = model.Layer("Tent", place(Box(1.45, 0.07, 1.3, 0.03).Paint(kTeal).At(0, -0.02, 0)));
  tent.Add("Lining", place(TentLining()));
  tent.Add("Canvas", place(Canvas())).Needs("Lining");
  const Shape poles =
      (Rod({0, 1, 0.52}, {0, 1.45, 0.52}, 0.025).Paint(kBark) + Ball(0.045).Paint(kSun).At(0, 1.46, 0.52))
          .MirrorZ();
  tent.Add("Pennants", place(poles + PennantString({0, 1.42, -0.52}, {0, 1.42, 0.52}, 5, 0.19)))
      .Needs("Canvas");
  tent.Add("Backpack", place(Backpack().Turn(20).At(-0.52, -0.03, -0.8)));
  return tent;
}

Shape Flames() {
  const auto tongue = [](float height, Color tip) {
    return Lathe(Curve({{0, 0}, {0.24, 0.14}, {0.27, 0.36}, {0.1, 0.72}, {0, 1}}))
        .Scale(height)
        .Gradient(kLemon, tip);
  };
  return tongue(0.68, Hex(0xFF4A26)) + tongue(0.42, kOrange).Pitch(-18).At(0, 0, -0.08).Ring(4);
}

/// Sitting on y = 0, with his paws held out.
Shape Bear() {
  const Shape head = Ellipsoid(0.26, 0.23, 0.23).Paint(kFur).At(0, 0.6, -0.02);
  // One half of the bear, mirrored below. The sandy ear and sole are added after the fur is
  // painted, or they would take its colour.
  const Shape side =
      (Ball(0.085).At(0.19, 0.79, 0) + Tube({{0.12, 0.07, -0.05}, {0.15, 0.03, -0.27}}, 0.085) +
       Tube({{0.19, 0.35, -0.03}, {0.17, 0.27, -0.19}, {0.07, 0.27, -0.28}}, 0.065))
          .Paint(kFur) +
      (Ball(0.048).At(0.19, 0.79, -0.05) + Ball(0.055).At(0.155, 0.03, -0.315)).Paint(kSand);
  const Shape muzzle = Ellipsoid(0.1, 0.08, 0.08).Paint(kCream).At(0, 0.55, -0.22) +
                       Ellipsoid(0.04, 0.03, 0.03).Paint(kInk).At(0, 0.58, -0.295);
  return Ellipsoid(0.23, 0.25, 0.21).Paint(kFur).At(0, 0.21, 0) +
         Ball(0.15).Paint(kSand).At(0, 0.19, -0.085) + head + BeadFace(head, 0.034) + muzzle +
         side.MirrorX() + Torus(0.16, 0.05).Paint(kRed).At(0, 0.42, -0.01) +
         Ball(0.06).Paint(kFur).At(0, 0.07, 0.21);
}

Shape Marshmallow() {
  return (Rod(kZero, kUp * 0.68, 0.018).Paint(kBark) + Cylinder(0.065, 0.12, 0.03).At(0, 0.57, 0) +
          Cylinder(0.065, 0.12, 0.03).Paint(kPink).At(0, 0.44, 0))
      .Pitch(-62);
}

const DioramaLayer& Campfire(Diorama& model) {
  const Vec3 hearth(0.4, 0.02, -0.15);
  // Seat, bear and marshmallows turn together by -48. The stick turns a further -22, which makes
  // 70 degrees, and the hearth lies at about 68 from the seat. The stick's tip ends near y = 0.86,
  // just over the flames, which reach 0.02 + 0.14 + 0.68 = 0.84.
  const auto onSeat = [](const Shape& shape) { return shape.Turn(-48).At(-0.45, 0.02, 0.2); };
  const Shape stones = Repeat(9, [](int i) {
    return Ellipsoid(0.12, 0.085, 0.09).Paint(i % 2 ? kStone : kSteel).At(0, 0.05, -0.35).Turn(40 * i);
  });
  DioramaLayer& fire =
      model.Layer("Campfire", Slab(Oval(1.75, 1.2), 0.06, 0.025).Paint(kSand) + stones.At(hearth));
  // Ringed about the origin first and then moved to the hearth; the other way round, the logs
  // would circle the middle of the layer.
  fire.Add("Firewood", SawnLog(0.06, 0.3).Roll(-25).At(0.14, 0.11, 0).Ring(5).At(hearth)).AnyTurn();
  fire.Add("Flames", Flames().At(hearth + kUp * 0.14)).Needs("Firewood");
  fire.Add("Log seat", onSeat(SawnLog(0.14, 0.85).At(0, 0.13, 0)));
  fire.Add("Bear", onSeat(Bear().At(0, 0.26, 0)));
  fire.Add("Marshmallows", onSeat(Marshmallow().Turn(-22).At(0, 0.52, -0.26))).Needs("Bear");
  return fire;
}

void MountainCamp(Diorama& model) {
  model.yaw = 0;
  model.turnEvery = 4;
  // Each name needs its own &, or it would declare a copy of the layer. The references are still
  // in use after more layers are made, so they have to stay valid while the model grows.
  const DioramaLayer &falls = Waterfall(model), &tent = Tent(model), &fire = Campfire(model);

  const Shape tufts = Repeat(4, [](int i) { return GrassTuft(0.17).At(Around(-70 + 46 * i, 2.3)); });
  DioramaLayer& camp = model.Layer("Camp", Plot(Circle(2.45)) + tufts);
  camp.Add(falls, {0.65, 0, 0.85});
  camp.Add(tent, {-1.28, 0, -0.62});
  camp.Add(fire, {0.25, 0, -1.62});
  camp.Add("Boulders", Rock(0.3, 3).At(1.2, 0, 1.8) + Rock(0.18, 4).At(1.55, 0, 1.55)).AnyTurn();
  camp.Add("Tall fir", FirTree(1.55).At(-1.95, 0, 0.4));
  camp.Add("Maple", RoundTree(1.2, Hex(0xFF7A33)).At(2, 0, -0.3));
  camp.Add("Lantern", StormLantern(kBlue).Scale(1.25).At(1.45, 0, -1.35)).AnyTurn();
}

const Recipe kCamp({"Nature", 4, "mountain_camp", "Mountain Camp", "山のキャンプ", {.gems = 15}, kSpecial},
                   MountainCamp);

}  // namespace
}  // namespace kitbloom
