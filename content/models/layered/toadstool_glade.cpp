// A toadstool by a frog's pond: the first thing that a new player builds.
#include "../scenery.h"

namespace kitbloom {
namespace {

// The profile is drawn for a radius of 1 and scaled afterwards, so every cap has the same form. It
// is open underneath out to 0.25 * radius, and the stalk must fill that hole: the big cap's is
// 0.28 wide from the axis, and its stalk ends at 0.42 * 0.72 = 0.30.
Shape SpottedCap(float radius, Color color, int spots) {
  Outline profile = Curve({{0.25, 0.06}, {0.85, 0}, {1, 0.16}, {0.8, 0.58}, {0.42, 0.82}, {0, 0.88}});
  // The point has to be a reference, or only copies would be scaled.
  for (Vec2& point : profile) point *= radius;
  const Shape cap = Lathe(profile).Gradient(color, Mix(color, kCoral, 0.6)).PaintBelow(kCream, 0.07 * radius);
  const Shape spot = Dome(0.16 * radius, 0.055 * radius).Paint(kSnow).At(0, -0.015 * radius, 0);
  // Spots are kept to places higher than 0.3 * radius, which leaves the rim and the underside
  // plain. Each is sunk by 0.015 * radius so that its edge does not lift off the curve.
  return cap + Scatter(spot, cap, spots, [=](Vec3 p) { return p.y > 0.3 * radius; });
}

Shape Stalk(float radius, float height) {
  return Lathe(Curve({{0.9 * radius, 0},
                      {1.1 * radius, 0.2 * height},
                      {0.85 * radius, 0.65 * height},
                      {0.72 * radius, height}}))
      .Gradient(kSand, kCream);
}

Shape Eye(float radius) {
  // The pupil reaches 0.55 + 0.6 = 1.15 radii forward, so it stands out of the white. An eye looks
  // towards -z until it is turned.
  return Ball(radius).Paint(kSnow) + Ball(0.6 * radius).Paint(kInk).At(0, 0.1 * radius, -0.55 * radius);
}

Shape Snail() {
  const Shape body =
      Tube({{0.34, 0.04, 0}, {0, 0.08, 0}, {-0.22, 0.11, 0}, {-0.29, 0.3, 0}}, {0.04, 0.09, 0.095});
  const Shape stalks = (Rod({-0.29, 0.34, 0.03}, {-0.33, 0.48, 0.07}, 0.018).Paint(kLemon) +
                        Eye(0.045).Turn(50).At(-0.33, 0.5, 0.07));
  const Shape coil = Tube(Helix(0.15, 0.01, 0.12, 1.8), {0.11, 0.05}).Gradient(kViolet, kPink).Pitch(-90);
  // The second eye stalk is a shifted copy, not a mirrored one, so both eyes look the same way.
  // The coil is mirrored to give the shell two sides.
  return body.Paint(kLemon) + stalks + stalks.At(0, 0, -0.11) + coil.At(0.06, 0.3, -0.005).MirrorZ();
}

Shape Ladybird() {
  const Shape shell = Dome(0.19, 0.17).Scale(1, 1, 1.15).Paint(kSun);
  const Shape dot = Dome(0.04, 0.014).Paint(kInk);
  const Shape half = dot.At(HitTop(shell, 0.1, 0.07)) + dot.At(HitTop(shell, 0.09, -0.07)) +
                     Eye(0.035).At(0.045, 0.1, -0.26);
  return shell + Ball(0.095).Paint(kInk).At(0, 0.06, -0.19) + half.MirrorX();
}

Shape Frog() {
  const Color skin = Hex(0x6FD13F);
  // Body and limbs stay unpainted until the end and then take the skin colour together. The mouth
  // and cheeks are found on the body alone, so changing the limbs cannot move them.
  const Shape body =
      Ellipsoid(0.24, 0.21, 0.23).At(0, 0.19, 0.03) + Ellipsoid(0.25, 0.16, 0.2).At(0, 0.4, -0.04);
  const Shape limbs =
      Ellipsoid(0.1, 0.12, 0.16).At(0.24, 0.11, 0.05) + Ellipsoid(0.09, 0.035, 0.1).At(0.28, 0.03, -0.1) +
      Tube({{0.15, 0.24, -0.13}, {0.13, 0.04, -0.21}}, 0.045) + Ball(0.095).At(0.13, 0.54, -0.05);
  const Shape face =
      Eye(0.07).At(0.13, 0.55, -0.095) + Dome(0.04, 0.012).Paint(kPink).At(HitFront(body, 0.17, 0.41));
  // Only the positions of the hits are needed for a tube. The ends are at 0.42 and the middle at
  // 0.38, which turns the mouth up into a smile.
  const Shape smile = Tube({HitFront(body, -0.1, 0.42).position, HitFront(body, 0, 0.38).position,
                            HitFront(body, 0.1, 0.42).position},
                           0.012);
  return (body + limbs.MirrorX()).Paint(skin) + Ellipsoid(0.15, 0.14, 0.1).Paint(kCream).At(0, 0.17, -0.12) +
         face.MirrorX() + smile.Paint(kInk);
}

Shape LilyPad(float radius) {
  // The arc covers 320 degrees, and starting the outline at the centre turns the missing 40 into a
  // notch.
  return Slab(Outline{{0, 0}} + Arc({0, 0}, radius, -65, 255), 0.05, 0.02).Paint(kPine);
}

Shape WaterLily() {
  const Shape petal = Leaf(0.24, 0.15, -35, 0.05).Gradient(kSnow, Hex(0xFF7FA8));
  // The inner four petals stand steeper and are turned by 22 degrees, about half the 45 between
  // the outer ones, so they show in the gaps.
  return LilyPad(0.25) + petal.Pitch(-78).Ring(8).At(0, 0.03, 0) +
         petal.Pitch(-48).Ring(4).Turn(22).At(0, 0.04, 0) + Ball(0.055).Paint(kSun).At(0, 0.11, 0);
}

Shape Reeds() {
  const auto reed = [](float height) {
    return Rod(kZero, kUp * height, 0.022).Paint(kLeaf) +
           Capsule(0.065, 0.3).Paint(kBark).At(0, height - 0.21, 0);
  };
  return reed(1.1) + reed(0.85).Roll(13).At(-0.06, 0, 0) + reed(0.72).Roll(-15).At(0.06, 0, -0.04) +
         Leaf(0.6, 0.13, 40, 0.04).Gradient(kPine, kLeaf).Ring(5);
}

Shape Stump() {
  const Shape top = Cylinder(0.27, 0.04, 0.015).Paint(kSand) +
                    (Torus(0.18, 0.012) + Torus(0.08, 0.012)).Paint(kWood).At(0, 0.02, 0);
  return Lathe(Curve({{0.43, 0}, {0.33, 0.12}, {0.31, 0.38}}), 0.03).Ribbed(8, 0.08).Gradient(kBark, kSoil) +
         top.At(0, 0.38, 0);
}

void ToadstoolGlade(Diorama& model) {
  model.turnEvery = 0;

  DioramaLayer& toadstool =
      model.Layer("Toadstool", Slab(Scallop(9, 1.08, 0.1), 0.14, 0.07).Paint(kLeaf).At(0, 0.02, 0));
  // Kept in a variable, already at its final height, because the ladybird below is set on its
  // surface with HitTop. It will follow if the cap's size or place changes.
  const Shape cap = SpottedCap(1.12, kRed, 13).At(0, 1.42, 0);
  toadstool.Add("Stalk", Stalk(0.42, 1.5).At(0, 0.05, 0) + Cone(0.47, 0.3, 0.2).Paint(kSnow).At(0, 1, 0));
  toadstool.Add("Cap", cap).AnyTurn();
  toadstool
      .Add("Button",
           (Stalk(0.14, 0.42) + SpottedCap(0.36, kOrange, 7).At(0, 0.38, 0)).Roll(10).At(-0.62, 0.06, -0.42))
      .AnyTurn();
  toadstool.Add("Ladybird", Ladybird().Turn(20).At(HitTop(cap, 0.3, -0.42)));

  const Outline shore = Blob({{-1, 0}, {-0.6, -0.68}, {0.3, -0.78}, {1, -0.25}, {0.8, 0.55}, {-0.2, 0.68}});
  const Shape water = Slab(shore, 0.08, 0).Paint([](Vec3 p) {
    return Mix(Hex(0x35A5F0), Hex(0x86D8FA), Ramp(0.2, 1, Radial(p)));
  });
  // The bank is drawn from the same shore, grown by 0.12, so both change together. A frame is made
  // upright, and Pitch(90) lays it flat round the water.
  DioramaLayer& pond = model.Layer(
      "Pond", water.At(0, 0.02, 0) +
                  Frame(Inset(shore, -0.12), 0.17, 0.2, 0.08).Pitch(90).Paint(kSand).At(0, 0.02, 0));
  pond.Add("Lily pad", LilyPad(0.46).Turn(-70).At(-0.3, 0.08, -0.02)).AnyTurn();
  // Stands over the lily pad, which has the same x; move one and the other must follow.
  pond.Add("Frog", Frog().Scale(1.15).Turn(-25).At(-0.3, 0.1, 0));
  pond.Add("Water lily", WaterLily().Scale(1.15).At(0.5, 0.08, -0.3)).AnyTurn();
  pond.Add("Reeds", Reeds().At(0.62, 0.04, 0.36)).AnyTurn();

  const Shape tufts = GrassTuft(0.18).At(-1.75, 0, -0.55) + GrassTuft(0.16).At(-0.2, 0, -1.9) +
                      GrassTuft(0.18).At(1.9, 0, 0.1);
  DioramaLayer& glade = model.Layer("Glade", Plot(Circle(2.2)) + tufts);
  glade.Add(toadstool, {-0.85, 0, 0.6});
  glade.Add(pond, {0.7, 0, -0.85});
  glade.Add("Fir", FirTree(2.1).At(0.75, -0.02, 1.45));
  glade.Add("Stump", Stump().At(1.5, -0.02, 0.6));
  glade.Add("Daisies",
            Flower(0.62, kSnow).At(-1.25, 0, -1.05) + Flower(0.45, kPink).Turn(-30).At(-1.4, 0, -1.35));
  glade.Add("Snail", Snail().Scale(1.1).Turn(-20).At(-0.65, 0, -1.55));
  glade.Add("Bush", Bush(0.3).At(1.48, 0, 1.25)).AnyTurn();
}

// The gems and the last field are left out here and keep their defaults.
const Recipe kGlade({"Nature", 1, "toadstool_glade", "Toadstool Glade", "きのこの森"}, ToadstoolGlade);

}  // namespace
}  // namespace kitbloom
