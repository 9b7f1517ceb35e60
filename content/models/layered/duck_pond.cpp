// A mother duck leads her ducklings round a pond, under a cherry tree in blossom.
#include "../outdoors.h"

namespace kitbloom {
namespace {

// Builds the scene from four layers. Ducks, CherryTree and DuckHouse make one layer apiece in the
// model and return a reference to it; DuckPond calls them first, then makes the pond's own layer,
// sets the three into it and adds the loose parts. The functions that return a Shape put nothing
// in the scene: they give back a solid in local coordinates, which the caller turns and moves.
// Needs refers to another part of the same layer by its name, so the two strings must be changed
// together.
constexpr Color kDown = Hex(0xFFD93B), kBlossom = Hex(0xFF9FC2);

// The ducks share one build: it floats on y = 0, faces the player, and is the mother's size.

Shape DuckBody(Color color) {
  // The last two numbers fall to zero at both ends, which closes the body. The raised tail lies at
  // x = 0.7, and Turn(-90) swings it to +z, leaving the breast towards -z.
  return Body({{-0.52, 0.2, 0, 0},
               {-0.43, 0.2, 0.2, 0.23},
               {-0.1, 0.19, 0.31, 0.39},
               {0.3, 0.25, 0.26, 0.31},
               {0.56, 0.42, 0.12, 0.15},
               {0.7, 0.6, 0, 0}})
      .Turn(-90)
      .Paint(color);
}

Shape DuckWings(Color color) {
  // The three feathers shrink from 0.32 to 0.24 and are pitched -24, -7 and 10 degrees. Moving
  // them back by 0.22 before the pitch makes them fan out from near their front ends.
  const Shape feathers = Repeat(
      3, [](int i) { return Ellipsoid(0.07, 0.1, 0.32 - 0.04 * i).At(0, 0, 0.22).Pitch(-24 + 17 * i); });
  return feathers.Paint(color).At(0.36, 0.27, -0.17).MirrorX();
}

/// Centred on the origin.
Shape DuckHead(Color color) {
  const Shape head = Ball(0.29).Paint(color);
  const Shape bill = Ellipsoid(0.15, 0.055, 0.19).Pitch(6).At(0, -0.04, -0.29) +
                     Ellipsoid(0.115, 0.04, 0.15).Pitch(-10).At(0, -0.11, -0.25);
  return head + BeadFace(head, 0.052, 38) + bill.Paint(kOrange);
}

// The hat joins the head before the 1.3 enlargement, so it must be modelled round the centre of a
// full-size DuckHead. Head and hat end at 1.3 * 0.43 = 0.559 of the mother's size and the body at
// 0.43, hence the big head.
Shape Duckling(const Shape& hat = {}) {
  // Works through its lifetime, so it needs a name and must come before the shapes. A hat passed
  // as an argument was built earlier, outside its reach.
  const Detail coarse(0.65);
  const Shape wings = Ellipsoid(0.08, 0.15, 0.26).Pitch(-15).Paint(kSun).At(0.37, 0.28, 0.05).MirrorX();
  return (DuckBody(kDown) + wings + (DuckHead(kDown) + hat).Scale(1.3).At(0, 0.72, -0.24)).Scale(0.43);
}

Shape Eggshell() {
  const Shape teeth = Extrude(Gable(0.2, -0.11), 0.04, 0).At(0, 0.01, -0.235).Ring(8);
  return (Dome(0.27, 0.26) + teeth).Paint(kSnow).At(0, 0.2, 0).Pitch(14);
}

/// The youngest can't swim yet.
Shape Paddler() {
  return Duckling().Scale(0.9).At(0, 0.05, 0) + LifeRing(0.3).At(0, 0.05, 0) + Ripples(0.37);
}

Shape StrawHat() {
  // The band's radius of 0.207 is just over the crown's 0.2, so it shows. The flower is made lying
  // flat, then tipped up against the band and turned to one side.
  return (Cylinder(0.35, 0.045, 0.02) + Dome(0.2, 0.21)).Paint(kSun) +
         Cylinder(0.207, 0.07, 0.015).Paint(kCoral).At(0, 0.05, 0) +
         (Ball(0.04).At(0, 0, -0.05).Ring(5) + Ball(0.035).Paint(kSun).At(0, 0.025, 0))
             .Pitch(-70)
             .At(0, 0.09, -0.21)
             .Turn(-45);
}

const DioramaLayer& Ducks(Diorama& model) {
  const Vec3 mother(-0.6, 0.04, 0.1), head(0, 0.86, -0.3);
  // Every part of the mother goes through this, so they share one frame and stay joined. The
  // head's position is given in that frame, before the scale and turn; the ducklings' positions
  // are not.
  const auto place = [=](const Shape& shape) { return shape.Scale(1.1).Turn(58).At(mother); };
  const Vec3 first(0.35, 0.05, -0.05), second(1.15, 0.05, 0.1);
  // The water's top is at 0.016 + 0.03 = 0.046, and the three sets of ripples are put at 0.05,
  // just clear of it.
  DioramaLayer& ducks = model.Layer(
      "Ducks", Slab(Oval(2.8, 1.5), 0.06, 0).Paint(kDeepWater).At(0.08, 0.016, 0.1) +
                   Ripples(0.6).At(mother + kUp * 0.01) + Ripples(0.3).At(first) + Ripples(0.28).At(second));
  ducks.Add("Mother", place(DuckBody(kWhite)));
  ducks.Add("Wings", place(DuckWings(Hex(0xFFF8E8)))).Needs("Mother");
  // The neck narrows from 0.2 to 0.15. At the collar's height it is about 0.18 thick, so the ring
  // of radius 0.175 sits half sunk in it.
  const Shape neck =
      Tube({{0, 0.36, -0.26}, head}, {0.2, 0.15}) + Torus(0.175, 0.045).Paint(kTeal).At(0, 0.57, -0.28);
  ducks.Add("Head", place(neck + DuckHead(kWhite).Turn(-22).At(head))).Needs("Mother");
  // Ends with the same turn and move as the head above, so that the hat follows it. Change both
  // together.
  ducks.Add("Hat", place(StrawHat().At(0, 0.21, 0).Pitch(16).Turn(-22).At(head))).Needs("Head").AnyTurn();
  ducks.Add("Duckling", Duckling().Turn(50).At(first));
  ducks.Add("Hatchling", Duckling(Eggshell()).Turn(30).At(second));
  return ducks;
}

Shape Blossom(float radius, Color color, int seed) {
  const Shape bloom = Slab(Star(5, 0.1, 0.06), 0.03, 0) + Cone(0.03, 0, 0.06, 0).Paint(kSun).At(0, 0.03, 0);
  return StuddedCrown(radius, color, Lighter(color, 0.45), bloom, seed);
}

const DioramaLayer& CherryTree(Diorama& model) {
  DioramaLayer& tree =
      model.Layer("Cherry tree", Dome(0.62, 0.16).Paint(Mix(kGrass, kLeaf, 0.5)).At(0, -0.01, 0));
  // The limbs start inside the trunk, which hides their joints. Two of them end within the boughs
  // added below, and the trunk's top ends within the crown, so moving an end means moving its
  // blossom.
  const Shape trunk =
      Tube({{0, 0.05, 0}, {0.06, 0.6, 0}, {-0.03, 1.2, 0}, {0.1, 2, 0.05}}, {0.23, 0.15, 0.13, 0.09}) +
      Tube({{0, 0.85, 0}, {-0.4, 1.2, -0.08}, {-0.62, 1.6, -0.15}}, {0.11, 0.07}) +
      Tube({{0.05, 0.62, 0}, {0.28, 0.78, -0.28}, {0.56, 0.82, -0.56}}, {0.07, 0.045}) +
      Tube({{0, 1.05, 0}, {0.55, 1.4, 0}, {0.85, 1.85, 0}}, {0.11, 0.07});
  tree.Add("Trunk", trunk.Gradient(kBark, kSoil));
  tree.Add("Boughs", Blossom(0.58, Hex(0xFF86B2), 1).At(-0.66, 1.72, -0.15) +
                         Blossom(0.64, Hex(0xFFB9D3), 2).At(0.9, 2, 0))
      .Needs("Trunk");
  // Stands over the middle of the low limb's last stretch, (0.42, 0.8, -0.42), raised by about the
  // limb's thickness.
  tree.Add("Bluebird", PerchedBird(kSky, kBlue, kCream).Scale(0.85).Turn(-25).At(0.42, 0.84, -0.42))
      .Needs("Trunk");
  tree.Add("Crown", Blossom(0.85, kBlossom, 3).At(0.05, 2.3, 0.1)).Needs("Trunk").AnyTurn();
  return tree;
}

const DioramaLayer& DuckHouse(Diorama& model) {
  const auto place = [](const Shape& shape) { return shape.Turn(28).At(0, 0.34, 0); };
  // The stilts reach down to -0.37, and place lifts them by 0.34, so their feet end 0.03 under the
  // ground.
  const Shape stilts = Cylinder(0.06, 0.46, 0.02).Paint(kBark).At(0.45, -0.14, 0.45).Ring(4);
  DioramaLayer& house = model.Layer("Duck house", place(Boards(6, 1.05, 1.05) + stilts));
  const Shape walls = ClapboardWalls(0.74, 0.7, 0.55, 0.35, kCream);
  const Shape front = Extrude(Arch(0.32, 0.42), 0.04, 0).Paint(kCocoa) +
                      Frame(Arch(0.42, 0.48), 0.06, 0.09).Paint(kCoral).At(0, -0.02, 0) +
                      Extrude(Heart(0.17), 0.06, 0.015).Paint(kCoral).At(0, 0.6, 0);
  house.Add("Hut", place(walls + front.At(0, 0, -0.35) +
                         PaneWindow(Circle(0.15), kCoral).Turn(90).At(0.36, 0.27, 0).MirrorX()));
  house.Add("Roof", place(LappedRoof(0.88, 0.66, 43, kTeal).At(0, 0.9, 0)));
  const Shape ramp = Box(0.36, 0.05, 0.62, 0.02).Paint(kWood) +
                     Box(0.32, 0.04, 0.04, 0).Paint(kCream).Row(4, {0, 0, 0.14}).At(0, 0.035, 0);
  // The rungs are already on the plank, so they tilt with it. Its ends come to about 0.02 and 0.32
  // above the ground after the lift.
  house.Add("Ramp", place(ramp.Pitch(-28).At(0, -0.17, -0.78)));
  return house;
}

Shape Irises() {
  // Both rings have three petals 120 degrees apart; the extra turn of 60 sets the second ring in
  // the gaps of the first.
  const Shape bloom = Leaf(0.2, 0.14, 80, 0.04).Pitch(-55).Ring(3).Paint(kViolet) +
                      Leaf(0.19, 0.11, -50, 0.04).Pitch(-25).Ring(3).Turn(60).Paint(Hex(0xB79CFF)) +
                      Ball(0.04).Paint(kSun).At(0, 0.03, 0);
  const auto stem = [&](float height) {
    return Rod(kZero, kUp * height, 0.02).Paint(kLeaf) + bloom.At(0, height, 0);
  };
  return stem(0.78) + stem(0.6).Roll(20) + stem(0.52).Roll(-20).Turn(25) +
         Leaf(0.55, 0.11, 35, 0.04).Pitch(-8).Gradient(kPine, kLeaf).Ring(6);
}

Shape Bank(const Outline& shore) {
  const Detail coarse(0.6);
  // A frame is made upright, so it is pitched to lie flat. The negative inset moves the outline
  // outwards, on to the land.
  const Shape rim = Frame(Inset(shore, -0.11), 0.16, 0.18, 0.07).Pitch(90).Paint(kSand);
  const Shape petal = Slab(Oval(0.13, 0.08), 0.02, 0).Paint(kBlossom);
  return rim + Repeat(12, [&](int i) {
           return petal.Turn(50 * i).At(Around(95 + 9 * i, Vary(i, 1.45, 2.2), 0.005));
         });
}

void DuckPond(Diorama& model) {
  model.yaw = 0;
  model.turnEvery = 6;
  // These references are held while more layers are made, so the model must not move a layer once
  // it has handed it out.
  const DioramaLayer &ducks = Ducks(model), &tree = CherryTree(model), &house = DuckHouse(model);

  // Water and bank share this outline, so they meet. Its farthest point, (1.25, -1.55), is 1.99
  // from the centre, which leaves room for the bank on a plot of radius 2.35.
  const Outline shore = Blob({{-1.85, -0.55},
                              {-1.2, -1.55},
                              {0, -1.95},
                              {1.25, -1.55},
                              {1.9, -0.5},
                              {1.45, 0.6},
                              {0.3, 0.7},
                              {-1.1, 0.45}});
  DioramaLayer& pond = model.Layer("Pond", Plot(Circle(2.35)) + StillWater(shore) + Bank(shore));
  pond.Add(tree, {-0.75, 0, 1.35});
  pond.Add(house, {1.2, 0, 0.95});
  pond.Add(ducks, {-0.05, 0, -0.72});
  pond.Add("Paddler", Paddler().Turn(15).At(0.62, 0.045, -1.42));
  pond.Add("Irises", Irises().At(-1.9, 0, 0.45)).AnyTurn();
  pond.Add("Rocks", Rock(0.27, 1).At(2, 0, -0.35) + Rock(0.17, 2).At(1.95, 0, -0.75)).AnyTurn();
  pond.Add("Bush", Bush(0.4).At(0.3, 0, 1.8)).AnyTurn();
}

// Other files can't name this object, so its constructor is what passes DuckPond on. Nothing is
// modelled until that function is called.
const Recipe kDuckPond({"Nature", 2, "duck_pond", "Duck Pond", "アヒルの池"}, DuckPond);

}  // namespace
}  // namespace kitbloom
