// A windmill among beds of tulips, with a cart of flour and a sheep.
#include "../outdoors.h"

namespace kitbloom {
namespace {

/// The heights of the gallery and of the top of the tower.
constexpr float kGallery = 0.9, kTowerTop = 2.35;
constexpr Color kCapBlue = Hex(0x3F7FE0), kHay = Hex(0xF7CB52);

Shape BrickBase() {
  const Shape bricks = Repeat(14, [](int i) {
    // The courses repeat every four bricks, at y = 0.26, 0.43, 0.60 and 0.77. The bearings run
    // from 32 to 331 degrees, which leaves the wall round bearing 0 bare for the door that Tower
    // puts there.
    const float y = 0.26f + 0.17f * (i % 4);
    // The cone loses 0.08 of radius over 0.9 of height, near 0.09 per unit, and z follows that
    // lean so that bricks in the upper courses do not drift off the wall.
    return Box(0.2, 0.09, 0.06, 0).Paint(Lighter(kBrick, 0.3)).At(0, y, 0.09 * y - 0.94).Turn(32 + 23 * i);
  });
  return Cone(0.95, 0.87, kGallery).Paint(kBrick).On(0, 0, 0) +
         Cylinder(1, 0.14).Paint(kStone).On(0, -0.01, 0) + bricks;
}

Shape Gallery() {
  // The eight braces are 45 degrees apart, and the extra half step of 22.5 puts the door between
  // two of them.
  return Cylinder(1.12, 0.09, 0.03).Paint(kWood) +
         Beam({0, -0.3, -0.86}, {0, -0.02, -1.06}, 0.06, 0.06, 0).Paint(kBark).Ring(8).Turn(22.5);
}

/// Set into the sloping wall of the tower.
Shape OnTower(const Shape& window, float y, float bearing) {
  // Lerp repeats the taper of the body in Tower, 0.8 at the gallery to 0.54 at the top, so the two
  // must change together. For y = 1.5 the fraction is 0.6 / 1.45 = 0.41 and the window sits 0.69
  // from the axis. Pitch matches the wall's lean of about 10 degrees; Turn comes last, to swing
  // the window round the tower.
  return window.Pitch(10).At(0, y, -Lerp(0.8, 0.54, (y - kGallery) / (kTowerTop - kGallery))).Turn(bearing);
}

const DioramaLayer& Tower(Diorama& model) {
  DioramaLayer& tower = model.Layer("Tower", BrickBase());
  tower.Add("Door", PlankDoor(0.5, 0.68, kTeal).Pitch(4).At(0, 0.08, -0.94) +
                        Box(0.62, 0.1, 0.3, 0.04).Paint(kStone).On(0, 0, -1.08));
  tower.Add("Gallery", Gallery().At(0, kGallery, 0));
  const Shape body = Cone(0.8, 0.54, kTowerTop - kGallery).Paint(Hex(0xFFF7E8)).On(0, kGallery, 0);
  tower.Add("Tower", body + OnTower(PaneWindow(Circle(0.21), kCapBlue), 1.75, 90).MirrorX()).Needs("Gallery");
  tower.Add("Railing", RingRailing(1.06, 0.26, 20, kTeal).At(0, kGallery + 0.04, 0)).Needs("Gallery");
  tower.Add("Window", OnTower(PaneWindow(Arch(0.36, 0.48), kTeal), 1.5, 0)).Needs("Tower");
  tower.Add("Loft door", OnTower(PlankDoor(0.46, 0.66, kRed), kGallery + 0.05, 180)).Needs("Tower");
  return tower;
}

/// Two opposite sails, upright about the origin.
Shape SailPair(Color cloth) {
  // Six slats 0.22 apart span 1.1, from 0.4 to 1.5 up the sail. The upright is one slat's
  // thickness longer, 1.135, to close both corners.
  const Shape lattice = Box(0.54, 0.035, 0.05, 0).Row(6, {0, 0.22, 0}).At(0.27, 0.95, -0.01) +
                        Box(0.035, 1.135, 0.055, 0).At(0.535, 0.95, -0.01);
  const Shape sail = Box(0.09, 1.58, 0.09, 0.03).Paint(kBark).At(0, 0.79, 0) + lattice.Paint(kWood) +
                     Box(0.52, 1.1, 0.025, 0).Paint(cloth).At(0.26, 0.95, -0.01);
  // A half turn, unlike a mirror, leaves the cloth on the same side of both spars in the sense of
  // rotation.
  return sail + sail.Roll(180);
}

const DioramaLayer& Sails(Diorama& model) {
  const Shape cap = Lathe(Curve({{0.72, 0}, {0.64, 0.26}, {0.42, 0.6}, {0.16, 0.85}, {0, 0.92}}))
                        .Paint(kCapBlue)
                        .Stripes(Lighter(kCapBlue, 0.15), {0, 0.26, 0});
  DioramaLayer& sails = model.Layer("Sails", cap + Torus(0.69, 0.06).Paint(kSnow));
  const Vec3 hub(0, 0.36, -0.92);
  sails.Add("Axle", Extrude(Arch(0.44, 0.48), 0.4).Paint(kSnow).At(0, 0.12, -0.56) +
                        Rod({0, hub.y, -0.6}, hub - kForward * 0.1, 0.08).Paint(kBark));
  sails.Add("White sails", SailPair(kWhite).Roll(40).At(hub)).Needs("Axle");
  // Rolls of 40 and -50 are 90 degrees apart and make the cross. The shift of 0.02 keeps the faces
  // of the crossing spars out of one plane.
  sails.Add("Red sails", SailPair(kCoral).Roll(-50).At(hub - kForward * 0.02)).Needs("Axle");
  sails
      .Add(
          "Hub",
          (Cylinder(0.2, 0.1).Paint(kSun) + Dome(0.11, 0.14).Paint(kRed)).Pitch(-90).At(hub - kForward * 0.1))
      .Needs("White sails")
      .Needs("Red sails");
  sails.Add("Pennant", PennantPole(0.5, kSun).At(0, 0.88, 0));
  return sails;
}

Shape TulipRow(Color color) {
  // Nothing reads this object, so any effect it has on the shapes comes from its lifetime. It must
  // stay named and ahead of them, since a temporary would end at once.
  const Detail coarse(0.7);
  const Shape petal = Lathe({{0, 0}, {0.062, 0.04}, {0.066, 0.12}, {0, 0.22}}).Pitch(-8).At(0, 0, -0.026);
  const Shape tulip =
      (Rod(kZero, kUp * 0.3, 0.018) + Leaf(0.28, 0.1, 30, 0.04).Pitch(-12).Turn(70).Ring(2)).Paint(kLeaf) +
      petal.Ring(3).Gradient(color, Lighter(color, 0.2)).At(0, 0.26, 0);
  return Capsule(0.1, 1.5).Roll(90).Paint(Darker(kSoil)) + tulip.Row(5, {0.28, 0, 0}).At(0, 0.04, 0);
}

Shape WateringCan() {
  return (Cone(0.14, 0.12, 0.24, 0.03).On(0, 0, 0) + Rod({-0.1, 0.06, 0}, {-0.27, 0.24, 0}, 0.028) +
          Torus(0.09, 0.022).Pitch(90).At(0.14, 0.14, 0))
             .Paint(kSky) +
         Cone(0.025, 0.065, 0.07, 0).Roll(45).Paint(kSun).At(-0.28, 0.25, 0) +
         Cylinder(0.085, 0.02, 0).Paint(kNavy).At(0, 0.24, 0);
}

const DioramaLayer& Tulips(Diorama& model) {
  DioramaLayer& tulips = model.Layer("Tulips", Box(1.7, 0.12, 1.3, 0.05).Paint(kSoil).At(0, 0.01, 0));
  tulips.Add("Red tulips", TulipRow(kRed).At(0, 0.06, -0.42));
  tulips.Add("Yellow tulips", TulipRow(Hex(0xFFD52E)).At(0, 0.06, 0));
  tulips.Add("Pink tulips", TulipRow(Hex(0xFF6FB5)).At(0, 0.06, 0.42));
  return tulips;
}

Shape CartWheels() {
  // Three bars through the centre, 120 degrees apart, show as six even spokes.
  const Shape wheel = Torus(0.22, 0.04).Paint(kRed) + Box(0.44, 0.03, 0.035, 0).Paint(kCream).Ring(3) +
                      Cylinder(0.06, 0.1, 0.02).Paint(kRed);
  // The rim reaches 0.22 + 0.04 = 0.26 from the centre, so at this height the wheels just touch y
  // = 0.
  return wheel.Pitch(90).At(0, 0.26, 0.36).MirrorZ() +
         Rod({0, 0.26, -0.36}, {0, 0.26, 0.36}, 0.03).Paint(kBark);
}

Shape CartBed() {
  const Shape shafts =
      Beam({-0.4, 0.33, 0.2}, {-0.78, 0.36, 0.2}, 0.05, 0.05) + Box(0.05, 0.3, 0.05, 0).On(-0.36, 0, 0.2);
  return Box(0.84, 0.05, 0.54, 0).Paint(kWood).At(0, 0.32, 0) + shafts.Paint(kBark).MirrorZ() +
         Frame(Rectangle(0.9, 0.6, 0.04), 0.05, 0.1).Pitch(90).Paint(kTeal).Row(2, {0, 0.1, 0}).At(0, 0.4, 0);
}

Shape FlourSack() {
  const Shape sack = Box(0.36, 0.4, 0.3, 0.12).On(0, 0, 0).Taper(0.85).Paint(kCream);
  const Shape grains =
      Ellipsoid(0.018, 0.035, 0.02).Roll(-35).At(0.025, 0, 0).MirrorX().Row(3, {0, 0.055, 0});
  return sack + Cone(0.04, 0.12, 0.14, 0.02).Ribbed(5, 0.3).Paint(kCream).At(0, 0.45, 0) +
         Torus(0.06, 0.022).Paint(kBark).At(0, 0.41, 0) + grains.Paint(kOrange).At(0, 0.23, -0.135).MirrorZ();
}

const DioramaLayer& Cart(Diorama& model) {
  DioramaLayer& cart = model.Layer("Cart", Slab(Oval(1.55, 1.05), 0.05, 0.02).Paint(kSand).At(-0.1, 0, 0));
  cart.Add("Wheels", CartWheels().At(0.1, 0.02, 0));
  cart.Add("Cart", CartBed().At(0, 0.02, 0)).Needs("Wheels");
  cart.Add("Flour", FlourSack().At(0.21, 0.36, 0)).Needs("Cart");
  const Shape cheese = Cylinder(0.18, 0.13, 0.05).Paint(kSun);
  // The pair, each 0.13 thick, is centred on 0.49 and ends at 0.62. The small cheese is 0.0975
  // thick, so at 0.665 its underside is at 0.616, sunk just enough to leave no gap.
  cart.Add("Cheeses", cheese.Row(2, {0, 0.13, 0}).At(-0.19, 0.49, 0) +
                          cheese.Scale(0.75).Paint(kRed).At(-0.19, 0.665, 0))
      .Needs("Cart");
  return cart;
}

Shape Sheep() {
  const Shape body = Ellipsoid(0.2, 0.18, 0.26).At(0, 0.33, 0),
              head = Ellipsoid(0.13, 0.13, 0.14).Paint(Hex(0xFFD9B8)).At(0, 0.45, -0.33);
  const Shape side = Cylinder(0.04, 0.2, 0).Paint(kInk).Row(2, {0, 0, 0.26}).At(0.1, 0.1, 0) +
                     Ellipsoid(0.08, 0.035, 0.04).Roll(-20).Paint(kPink).At(0.17, 0.48, -0.3);
  const Detail coarse(0.7);
  // BeadFace takes the head already in its place, because it finds the eyes on the shape as given
  // and mirrors them across x = 0.
  return body + Scatter(Ball(0.105).At(0, -0.02, 0), body, 20) + head + BeadFace(head, 0.025) +
         side.MirrorX() + Ball(0.06).Row(3, {0.06, 0, 0}).At(0, 0.57, -0.32);
}

Shape HayBales() {
  const Detail coarse(0.7);
  const Shape bale = Cylinder(0.26, 0.55, 0.06).Paint(kHay).Stripes(kCrust, {0, 0.17, 0}, 0.15) +
                     (Torus(0.16, 0.016) + Torus(0.07, 0.016)).Paint(kCrust).At(0, 0.275, 0).MirrorY();
  // The lower bales meet at x = 0. One resting exactly on both would be sqrt(0.52² - 0.26²) = 0.45
  // higher, at 0.70; 0.69 presses it in slightly.
  return bale.Pitch(90).At(0.26, 0.25, 0).MirrorX() + bale.Pitch(90).At(0, 0.69, 0);
}

void Windmill(Diorama& model) {
  model.yaw = 28;
  // These references are used after further layers have been made, so Layer must leave earlier
  // layers where they are.
  const DioramaLayer &tower = Tower(model), &sails = Sails(model), &tulips = Tulips(model),
                     &cart = Cart(model);

  const Vec3 mill(-0.55, 0, 0.8);
  const Shape lane = Slab(Rectangle(0.62, 1.9, 0.2), 0.04, 0.015).Paint(kSand).At(mill.x, -0.005, -1.05);
  DioramaLayer& farm = model.Layer("Windmill", Plot(Rectangle(4.1, 4.1, 0.6)) + lane);
  farm.Add(tower, mill);
  // The cap is modelled with its foot at y = 0, so it is lifted by the height at which the tower's
  // body ends.
  farm.Add(sails, mill + kUp * kTowerTop);
  farm.Add(tulips, {1, 0, -1.15});
  farm.Add(cart, {-1.05, 0, -1.38});
  farm.Add("Watering can", WateringCan().Turn(200).At(-0.02, 0, -1.7));
  farm.Add("Fence", PicketFence(9, 0.42).Turn(-90).At(1.88, 0, 0.75));
  farm.Add("Hay", HayBales().At(1.12, 0, 1.45));
  farm.Add("Sheep", Sheep().Scale(1.15).Turn(-5).At(1.25, 0, 0.4));
}

const Recipe kWindmill({"House", 2, "windmill", "Windmill", "風車小屋", {.gold = 200}}, Windmill);

}  // namespace
}  // namespace kitbloom
