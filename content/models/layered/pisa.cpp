// The Leaning Tower of Pisa on its lawn, with the cathedral, the baptistry and a gelato cart.
#include "../italian_props.h"

namespace kitbloom {
namespace {

// Builds a square with a leaning tower, a cathedral, a baptistry and a gelato cart. Pisa makes one
// layer for each from its base shape, passes it to the matching Add function, which fills it with
// named parts from the ground up, and then sets the four on the Piazza layer. Colonnade, Cornice
// and Gallery are shared by the round buildings, and the constants for widths and heights are what
// keep separately added parts in line. Heights are worked out by hand from part to part, so a
// changed storey moves what must stand on it.
constexpr Color kRecess = Hex(0xB08F8C), kBand = Hex(0x9FB3C8), kLead = Hex(0x8FA9CF);

/// The tower is modelled upright, and each of its parts then leant.
constexpr float kTowerRadius = 0.6, kGroundStorey = 0.72, kStorey = 0.42;
// Six galleries stand on the ground storey, so this is 0.72 + 6 * 0.42 = 3.24. AddTower adds them
// as 3, 2 and 1, and those counts have to go on making six.
constexpr float kTowerTop = kGroundStorey + 6 * kStorey;

// Tips the upright axis by about 10 degrees: the sideways part is sqrt(0.145 * 0.145 + 0.1 * 0.1)
// = 0.176 to 1 upwards. The turn is about the origin, so a part must be raised to its height
// before it is leant; lifted afterwards, it would miss the tower's axis.
Shape Leant(const Shape& upright) {
  return upright.Toward({0.145, 1, 0.1});
}

/// A ledge whose top is y = 0.
Shape Cornice(float radius) {
  return Lathe({{radius - 0.04, -0.07}, {radius, -0.04}, {radius, 0}}).Paint(kMarble);
}

/// A ring of slim arches, whose outside is at `radius`.
Shape Colonnade(int bays, float radius, float height) {
  // This is 2 * radius * tan(180 / bays), the side of a polygon drawn about the circle, so that
  // neighbouring bays meet at their corners: 16 bays at 0.6 are 0.239 wide. The f in 180.f keeps
  // the fraction, 11.25 and not 11. It takes at least three bays, as two would bring the cosine to
  // zero.
  const float width = 2 * radius * Sin(180.f / bays) / Cos(180.f / bays);
  return Arcade(1, width, height, 0.06, {0.72 * width, height - 0.09})
      .Paint(kMarble)
      .At(0, 0, 0.03 - radius)
      .Ring(bays);
}

/// A round storey with an open walk about its core.
Shape Gallery(int bays, float radius, float height) {
  // The core lies 0.13 inside the radius and the arches take up 0.06 of that, which leaves a walk
  // 0.07 deep. Both stop 0.02 below the full height, inside the cornice that ends the storey.
  return Cylinder(radius - 0.13, height - 0.02, 0).Paint(kRecess).On(0, 0, 0) +
         Colonnade(bays, radius, height - 0.02) + Cornice(radius + 0.06).At(0, height, 0);
}

/// A round storey whose arches are walled up.
Shape BlindStorey(int bays, float radius, float height) {
  // The wall stands 0.035 behind the face of the arches, within their depth. It also goes 0.1
  // below the floor: leaning lifts one side of the tower's foot by about 0.565 * sin 10 = 0.1, and
  // this skirt fills the gap.
  return Cylinder(radius - 0.035, height + 0.08, 0).Paint(kSand).On(0, -0.1, 0) +
         Colonnade(bays, radius, height - 0.02) + Cornice(radius + 0.06).At(0, height, 0);
}

Shape Galleries(int first, int count) {
  return Repeat(count, [=](int i) {
    return Gallery(16, kTowerRadius, kStorey).At(0, kGroundStorey + (first + i) * kStorey, 0);
  });
}

Shape Bells() {
  const Shape bell = Lathe({{0.1, 0}, {0.065, 0.06}, {0.055, 0.15}, {0.015, 0.19}, {0.015, 0.3}}).Paint(kSun);
  return bell.At(0, 0.1, -0.3).Ring(8) + Cylinder(0.15, 0.42, 0).Paint(kRecess).On(0, 0, 0) +
         Cylinder(0.34, 0.03, 0).Paint(kBark).At(0, 0.4, 0);
}

void AddTower(DioramaLayer& tower) {
  // Leans each part as it is added. The return type has to be written out, because a lambda would
  // otherwise return by value, and AnyTurn and Needs would act on a copy instead of the part in
  // the layer.
  const auto add = [&](const char* name, const Shape& upright) -> DioramaPart& {
    return tower.Add(name, Leant(upright));
  };
  add("Door", ArchedDoor(0.3, 0.5, kTeal).At(0, 0.1, -kTowerRadius));
  add("Three galleries", Galleries(0, 3)).AnyTurn();
  add("Two galleries", Galleries(3, 2)).AnyTurn();
  add("Top gallery", Galleries(5, 1)).AnyTurn();
  add("Bells", Bells().At(0, kTowerTop, 0)).AnyTurn();
  const Shape belfry = Colonnade(8, 0.42, 0.5) + Cylinder(0.465, 0.035, 0).Paint(kPink).At(0, 0.44, 0) +
                       Cornice(0.5).At(0, 0.52, 0);
  add("Belfry", belfry.At(0, kTowerTop, 0)).AnyTurn().Needs("Bells");
  // Twelve lengths of 0.23 close the circle at 0.43, since 2 * 0.43 * tan 15 = 0.23; the three
  // numbers go together.
  const Shape crown = Balustrade(2, 0.23, 0.13).Paint(kMarble).At(0, 0, -0.43).Ring(12) +
                      Cylinder(0.38, 0.04, 0).Paint(kTerracotta).On(0, -0.01, 0);
  add("Parapet", crown.At(0, kTowerTop + 0.52, 0)).AnyTurn();
  add("Flag", ItalianFlag(0.68).Turn(-25).At(0, kTowerTop + 0.53, 0));
  add("Doves",
      Repeat(2, [](int i) { return Pigeon(0.24, kGlass).At(0, kTowerTop, -0.57).Turn(-20 - 30 * i); }))
      .Needs("Top gallery");
}

/// The cathedral runs along z, with its front at -kNave / 2.
constexpr float kNave = 1.8, kAisles = 1.2, kAisleHeight = 0.6, kNaveHeight = 1.1;

/// A block of white marble with grey courses, standing on y = 0.
Shape Banded(float width, float height, float depth) {
  const Shape course = Box(width + 0.008, 0.028, depth + 0.008, 0).Paint(kBand);
  // There is one course fewer than the steps of 0.17 in the height: 0.6 gives 3.5, rounded to 4,
  // and so 3 courses spread about the middle. They join the block before it is set on the ground,
  // so that both rise together.
  return (Box(width, height, depth, 0).Paint(kMarble) +
          course.Row(RoundToInt(height / 0.17f) - 1, {0, 0.17, 0}))
      .On(0, 0, 0);
}

Shape Lancets(int count, float height) {
  return Opening(Arch(0.1, height), kBlue).Row(count, {0.25, 0, 0});
}

/// A row of little arches before a shaded wall.
Shape Loggia(int bays, float height) {
  const float width = 0.155f * bays;
  return Box(width - 0.02, height, 0.08, 0).Paint(kRecess).On(0, 0, 0.05) +
         (Arcade(bays, 0.155, height, 0.06, {0.105, height - 0.05}).At(0, 0, -0.02) +
          Box(width + 0.06, 0.045, 0.19, 0).At(0, height, 0.01))
             .Paint(kMarble);
}

Shape Transept() {
  return Banded(1.85, 0.78, 0.52) + TiledRoof(1.85, 0.52, 0.17, kMarble).At(0, 0.78, 0) +
         Opening(Arch(0.18, 0.36), kBlue).Turn(90).At(0.925, 0.25, 0).MirrorX();
}

Shape Cupola() {
  const Detail coarse(0.8);
  const Shape dome = Lathe(Curve({{0.34, 0}, {0.31, 0.2}, {0.18, 0.39}, {0, 0.47}}));
  // Follows the points of the dome's profile, so the two have to be changed together. It stops
  // 0.03 from the axis, under the golden ball.
  const Shape rib = Tube({{0.335, 0.02, 0}, {0.31, 0.2, 0}, {0.18, 0.39, 0}, {0.03, 0.465, 0}}, 0.016);
  return dome.Gradient(kLead, Lighter(kLead, 0.3)) + rib.Ring(8).Paint(kMarble) +
         Ball(0.075).Paint(kSun).At(0, 0.53, 0);
}

void AddCathedral(DioramaLayer& duomo) {
  // The transept, drum and dome share crossing as their z, which keeps them in one upright line.
  const float front = -kNave / 2 - 0.05f, crossing = 0.42f;
  duomo.Add("Nave", Banded(0.6, kNaveHeight - kAisleHeight, kNave - 0.02).At(0, kAisleHeight - 0.01, 0) +
                        Lancets(4, 0.15).Turn(90).At(0.3, 0.86, -0.36).MirrorX());
  // Runs from 0.28, inside the nave wall at 0.3, to 0.66, past the aisle wall at 0.6, so that it
  // closes at the top and overhangs below.
  const Shape leanTo = Beam({0.28, 0.76, 0}, {0.66, 0.61, 0}, kNave, 0.06).Paint(kTerracotta);
  duomo.Add("Aisle roofs", leanTo.MirrorX()).Needs("Nave");
  duomo.Add("Transept", Transept().At(0, 0, crossing)).Needs("Aisle roofs");
  duomo.Add("Apse", (Cylinder(0.3, 0.7, 0).Paint(kMarble).On(0, 0, 0) +
                     Opening(Arch(0.1, 0.26), kBlue).At(0, 0.28, -0.29).Ring(8) +
                     Dome(0.34, 0.24).Paint(kTerracotta).At(0, 0.7, 0))
                        .At(0, 0, kNave / 2));
  duomo.Add("Nave roof", TiledRoof(kNave - 0.12, 0.6, 0.2, kMarble).Turn(90).At(0, kNaveHeight - 0.02, 0.04));
  const Shape doors = ArchedDoor(0.24, 0.42, kTeal) + ArchedDoor(0.17, 0.32, kTeal).At(0.39, 0, 0).MirrorX();
  duomo.Add("Portals",
            (Arcade(3, 0.41, kAisleHeight, 0.12, {0.32, 0.52}).Paint(kMarble) + doors.At(0, 0.03, 0.04))
                .At(0, 0, front));
  duomo.Add("Long loggia", Loggia(8, 0.28).At(0, kAisleHeight, front));
  const Shape pediment = Extrude(Gable(0.86, 0.3), 0.17, 0.015).Paint(kMarble) +
                         Extrude(Circle(0.065), 0.19, 0).Paint(kCoral).At(0, 0.11, 0);
  duomo.Add("Pediment", (Loggia(5, 0.28) + pediment.At(0, 0.29, 0.01)).At(0, 0.9, front));
  // The gable's tip is at 0.9 + 0.29 + 0.3 = 1.49, so the statue's foot is sunk into it by 0.04.
  duomo.Add("Madonna", Statue(0.3, kSun).At(0, 1.45, front)).Needs("Pediment");
  // The plain cylinder reaches down to 1.1, below the roof's ridge at 1.28, so that no gap shows
  // under the gallery, which starts at 1.32.
  duomo
      .Add("Drum", (Cylinder(0.33, 0.24, 0).Paint(kMarble).At(0, -0.1, 0) + Gallery(12, 0.34, 0.27))
                       .At(0, 1.32, crossing))
      .Needs("Nave roof");
  duomo.Add("Dome", Cupola().At(0, 1.585, crossing));
}

void AddBaptistry(DioramaLayer& baptistry) {
  baptistry.Add("Door", ArchedDoor(0.2, 0.32, kCoral).At(0, 0.08, -0.56));
  baptistry.Add("Gallery", Gallery(20, 0.55, 0.26).At(0, 0.48, 0));
  const Shape windows = Opening(Arch(0.1, 0.15), kBlue).At(0, 0.14, -0.44).Ring(8);
  baptistry.Add("Drum",
                (Cylinder(0.45, 0.34, 0).Paint(kMarble).On(0, 0, 0) + windows + Cornice(0.5).At(0, 0.38, 0))
                    .At(0, 0.73, 0));
  const Shape gable = Extrude(Gable(0.28, 0.23), 0.045, 0).Paint(kMarble) +
                      Extrude(Gable(0.13, 0.11), 0.06, 0).Paint(kCoral).At(0, 0.035, 0);
  baptistry.Add("Gables", gable.At(0, 0.735, -0.55).Ring(12));
  baptistry.Add("Dome", Dome(0.46, 0.42).Ribbed(12, 0.06).Gradient(kTerracotta, kOrange).At(0, 1.1, 0));
  baptistry.Add(
      "Lantern",
      (Cone(0.17, 0.12, 0.2, 0).Paint(kMarble) + Dome(0.15, 0.12).Paint(kLead).At(0, 0.1, 0)).At(0, 1.55, 0));
  baptistry.Add("Saint", Statue(0.28, kSun).At(0, 1.75, 0)).AnyTurn();
}

Shape Tub(Color flavour) {
  return Cone(0.09, 0.115, 0.08, 0).Paint(kSteel).On(0, 0, 0) + Ball(0.105).Paint(flavour).At(0, 0.1, 0);
}

Shape GelatoCone() {
  return Cone(0.015, 0.105, 0.3, 0).On(0, 0, 0).Gradient(kWood, kCrust) +
         Ball(0.115).Paint(kMint).At(0, 0.34, 0) + Ball(0.1).Paint(kPink).At(0, 0.47, 0) +
         Ball(0.035).Paint(kRed).At(0, 0.59, 0);
}

Shape CartBody() {
  // The paving's top is at 0.02, the height that AddGelato gives to the cone sign and the seller.
  // The wheels touch it too, as their middle is at 0.23 and their radius 0.21.
  return Box(0.86, 0.36, 0.42).Paint(kPink).At(0, 0.33, 0) +
         Box(0.94, 0.05, 0.5, 0.02).Paint(kSnow).At(0, 0.52, 0) +
         Box(0.05, 0.18, 0.05, 0).Paint(kSnow).On(-0.33, 0, 0.14).MirrorZ() +
         Slab(Rectangle(1.5, 0.85, 0.2), 0.06, 0.02).Paint(kPaving).At(0.1, -0.01, 0);
}

void AddGelato(DioramaLayer& cart) {
  cart.Add("Wheels", CartWheel(0.21, kTeal, kSnow).At(0.17, 0.23, 0.24).MirrorZ());
  cart.Add("Handle",
           Tube({{-0.4, 0.42, -0.15}, {-0.58, 0.52, -0.13}, {-0.58, 0.52, 0.13}, {-0.4, 0.42, 0.15}}, 0.025)
               .Paint(kTeal));
  cart.Add("Pistachio", Tub(kLime).At(-0.25, 0.54, -0.04));
  cart.Add("Strawberry", Tub(kCoral).At(0, 0.54, -0.04));
  cart.Add("Chocolate", Tub(kBark).At(0.25, 0.54, -0.04));
  cart.Add("Wafers", Repeat(3, [](int i) {
             return Cone(0.055, 0.01, 0.16, 0).Paint(kCrust).On(0.14 * (i - 1), 0.54, 0.16);
           }));
  cart.Add("Posts", Rod({0.41, 0.53, 0}, {0.41, 1.08, 0}, 0.022).MirrorX().Paint(kSun) +
                        Rod({-0.43, 1.06, 0}, {0.43, 1.06, 0}, 0.022).Paint(kSun));
  cart.Add("Awning", StripedAwning(7, 0.98, 0.24, kTeal).MirrorZ().At(0, 1.1, 0));
  cart.Add("Cone sign", GelatoCone().At(0.66, 0.02, -0.2));
  // Designated initialisers must keep the order in which Townsperson declares its members, and
  // those left out take their defaults. The hand is placed at full size, before the figure is
  // scaled.
  const Townsperson seller{.trousers = kTeal, .rightHand = {0.3, 0.72, -0.05}, .stripes = kCoral};
  cart.Add("Seller", seller.Figure().Scale(0.66).Turn(-30).At(0.66, 0.02, 0.17));
}

Shape StoneBench() {
  return Box(0.62, 0.06, 0.22, 0.025).Paint(kCoral).At(0, 0.18, 0) +
         Box(0.08, 0.16, 0.17, 0).Paint(kMarble).On(0.2, 0, 0).MirrorX();
}

/// He poses as if holding the tower up.
Shape Poser() {
  const Townsperson poser{.shirt = kRed, .leftHand = {-0.15, 0.86, -0.34}, .rightHand = {0.17, 0.7, -0.36}};
  return poser.Figure().Pitch(-10).Scale(0.7);
}

Shape Photographer() {
  const Townsperson tourist{.shirt = kViolet,
                            .trousers = kSnow,
                            .hair = kCrust,
                            .leftHand = {-0.13, 0.58, -0.25},
                            .rightHand = {0.13, 0.58, -0.25}};
  // Made to fit between the hands at x = -0.13 and 0.13, and so added before the scaling, which
  // shrinks figure, hat and camera alike.
  const Shape camera = Box(0.24, 0.15, 0.09, 0).Paint(kInk) + Rod(kZero, {0, 0, -0.1}, 0.055).Paint(kSky);
  return (tourist.Figure() + StrawHat(kCoral) + camera.At(0, 0.62, -0.28)).Scale(0.68);
}

void Pisa(Diorama& model) {
  // Leant takes in the storey alone; the paving round its foot stays level.
  DioramaLayer& tower = model.Layer(
      "Tower", Leant(BlindStorey(16, kTowerRadius, kGroundStorey)) +
                   Lathe({{0.84, -0.22}, {0.84, 0.05}, {0.74, 0.05}, {0.74, 0.1}}).Paint(kPaving));
  AddTower(tower);
  DioramaLayer& duomo =
      model.Layer("Duomo", Banded(kAisles, kAisleHeight, kNave) +
                               Lancets(3, 0.24).Turn(90).At(kAisles / 2, 0.2, -0.4).MirrorX() +
                               Box(1.4, 0.08, 2.15, 0.03).Paint(kPaving).At(0, 0, -0.06));
  AddCathedral(duomo);
  DioramaLayer& baptistry = model.Layer(
      "Baptistry", BlindStorey(12, 0.55, 0.48) + Cylinder(0.7, 0.2, 0.03).Paint(kPaving).At(0, -0.04, 0));
  AddBaptistry(baptistry);
  DioramaLayer& gelato = model.Layer("Gelato", CartBody());
  AddGelato(gelato);

  DioramaLayer& piazza = model.Layer("Piazza", Plot(Rectangle(4.7, 4.4, 0.6)));
  piazza.Add(tower, {1.0, 0, 0.55});
  piazza.Add(duomo, {-1.2, 0, 0.85});
  piazza.Add(baptistry, {-1.52, 0, -1.35});
  piazza.Add(gelato, {0.1, 0, -1.62});
  piazza.Add("Path", Flagstones(8, 2, 0.3).At(0.55, 0, -0.7));
  piazza.Add("Cypresses", Cypress(1.5).At(1.95, 0, 1.7) + Cypress(1.15).At(1.45, 0, 1.9));
  piazza.Add("Pine", UmbrellaPine(1.35).At(0.3, 0, 1.8)).AnyTurn();
  piazza.Add("Lamp", IronLamp(0.95).At(-0.75, 0, -1.95));
  piazza.Add("Flowers", Geraniums(0.7).Turn(-90).At(2.15, 0, -0.2));
  // Stands on the +x side, to which the tower leans, and faces back towards it.
  piazza.Add("Poser", Poser().Turn(70).At(2.1, 0, 0.75));
  piazza.Add("Bench", StoneBench().Turn(90).At(-0.2, 0, -0.02));
  piazza.Add("Lemon tree", PottedLemon(0.7).At(2.1, 0, -1.0)).AnyTurn();
  piazza.Add("Photographer", Photographer().Turn(-100).At(1.45, 0, -1.45));
  piazza.Add("Pigeons",
             Pigeon(0.24).Turn(30).At(1.3, 0, -1.95) + Pigeon(0.22, kSnow).Turn(-70).At(1.65, 0, -1.9));
}

const Recipe kPisa({"Italy", 1, "pisa", "Tower of Pisa", "ピサの斜塔"}, Pisa);

}  // namespace
}  // namespace kitbloom
