// A striped lighthouse and its keeper's house on a rock, with a jetty, a sailing boat and a whale.
#include "../outdoors.h"

namespace kitbloom {
namespace {

/// Heights: the turf above the sea, the tower's plinth, and each of its three drums.
constexpr float kTurf = 0.45, kPlinth = 0.16, kDrum = 0.7;
constexpr Color kSea = Hex(0x3BA4F0), kCliff = Hex(0xA5A9C6);

// Radius at a height counted in drums above the plinth, whole or fractional. It falls from 0.64 at
// the foot to 0.40 after three drums, the radius at which the lamp's profile starts, so the two
// meet flush.
float TowerRadius(float drums) {
  return 0.64f - 0.08f * drums;
}

// Both radii come from TowerRadius, so the top of one drum matches the bottom of the next. The
// upper colour is applied before On, while y = 0 is still the drum's middle; painted after the
// lift, the split would land elsewhere.
Shape Drum(int level, Color lower, Color upper) {
  return Cone(TowerRadius(level), TowerRadius(level + 1), kDrum, 0.015)
      .Paint(lower)
      .PaintAbove(upper, 0)
      .On(0, kPlinth + level * kDrum, 0);
}

// Sets a fitting against the tapering wall, which loses 0.08 of radius in 0.7 of height, a slope
// of about 6.5 degrees. Turn comes last so that it swings the moved fitting round the tower's
// axis. At 1.45 drums the fitting is 1.175 up and 0.524 out.
Shape OnWall(const Shape& fitting, float drums, float bearing) {
  return fitting.Pitch(6.5).At(0, kPlinth + drums * kDrum, -TowerRadius(drums)).Turn(bearing);
}

const DioramaLayer& Tower(Diorama& model) {
  // The plinth reaches from -0.01 to 0.17, so it sinks a little into the ground and overlaps the
  // first drum, which starts at 0.16.
  DioramaLayer& tower = model.Layer("Tower", Cylinder(0.76, kPlinth + 0.02).Paint(kStone).On(0, -0.01, 0));
  const Shape porthole = PaneWindow(Circle(0.16), kBlue);
  tower.Add("Foot", Drum(0, kWhite, kRed));
  tower.Add("Door", OnWall(PlankDoor(0.4, 0.56, kBlue), 0, -8)).Needs("Foot");
  tower.Add("Middle", Drum(1, kWhite, kRed) + OnWall(PaneWindow(Arch(0.28, 0.4), kBlue), 1.45, -8).Ring(2))
      .Needs("Foot");
  tower.Add("Top", Drum(2, kWhite, kRed) + OnWall(porthole, 2.3, -8).Ring(4)).Needs("Middle");
  return tower;
}

const DioramaLayer& Lamp(Diorama& model) {
  // The profile begins 0.14 below the origin, and the island puts that origin 0.05 above the
  // tower's top, so the lowest 0.09 is buried in the last drum.
  DioramaLayer& lamp =
      model.Layer("Lamp", Lathe({{0.4, -0.14}, {0.5, -0.02}, {0.68, 0.02}, {0.68, 0.1}}, 0.025)
                              .Paint(kNavy)
                              .PaintBelow(kWhite, 0.015));
  lamp.Add("Light", Cylinder(0.36, 0.14, 0.02).Paint(kWhite).On(0, 0.09, 0) +
                        Ellipsoid(0.31, 0.3, 0.31).Gradient(Hex(0xFFD21F), Hex(0xFFF45C)).At(0, 0.45, 0));
  lamp.Add("Glazing bars", RingRailing(0.34, 0.48, 4, kNavy).Turn(45).At(0, 0.22, 0)).Needs("Light");
  lamp.Add("Railing", RingRailing(0.62, 0.2, 16, kNavy).At(0, 0.09, 0));
  lamp.Add("Dome", (Cylinder(0.46, 0.07, 0.03) + Dome(0.39, 0.34)).Paint(kRed).At(0, 0.73, 0))
      .Needs("Glazing bars");
  // Rolling the gable lays it on its side, with its point running back from x = 0.26 to 0.10,
  // inside a body that ends at 0.16.
  const Shape fish =
      Ellipsoid(0.16, 0.075, 0.035) + Extrude(Gable(0.18, 0.16), 0.035, 0.012).Roll(90).At(0.26, 0, 0);
  lamp.Add("Vane",
           (Ball(0.07) + Rod(kZero, kUp * 0.22, 0.02) + fish.At(0, 0.24, 0)).Paint(kSun).At(0, 1.1, 0))
      .Needs("Dome");
  return lamp;
}

const DioramaLayer& KeepersHouse(Diorama& model) {
  // The pieces are written in the house's own square coordinates, with walls at 0.575 either way,
  // and turned together at the end. A piece that skipped this would stand askew from the rest.
  const auto place = [](const Shape& shape) { return shape.Turn(30); };
  DioramaLayer& house =
      model.Layer("House", place(ClapboardWalls(1.15, 1.15, 0.78, 0.5, kWhite) +
                                 PaneWindow(Arch(0.42, 0.55), kBlue).At(0, 0.58, 0.575) +
                                 Box(1.21, 0.12, 1.21, 0.03).Paint(kStone).On(0, -0.01, 0)));
  house.Add("Door", place(PlankDoor(0.38, 0.58, kRed, kBlue).At(-0.25, 0.08, -0.575)));
  house.Add("Life ring", place(LifeRing(0.19).Pitch(90).At(0.27, 0.45, -0.61)));
  house.Add("Attic window", place(PaneWindow(Circle(0.16), kSun).At(0, 0.9, -0.575)));
  house.Add("Windows",
            place(PaneWindow(Rectangle(0.34, 0.36, 0.04), kBlue).Turn(-90).At(0.575, 0.42, 0.26).MirrorZ()));
  // The roof must agree with the walls: 0.78 to the eaves plus a 0.5 gable puts the ridge at 1.28,
  // and a rise of 0.5 over half the width, 0.575, gives the 41 degrees.
  house.Add("Roof", place(LappedRoof(1.36, 0.92, 41, kBlue).At(0, 1.28, 0)));
  const Shape stack = Box(0.24, 0.5, 0.24, 0.03).Paint(kBrick) +
                      Box(0.31, 0.08, 0.31, 0.03).Paint(kCream).At(0, 0.25, 0) +
                      Box(0.16, 0.02, 0.16, 0).Paint(kInk).At(0, 0.29, 0);
  house.Add("Chimney", place(stack.At(0.28, 1.3, 0.25))).Needs("Roof").AnyTurn();
  return house;
}

Shape Barrel() {
  return Lathe(Curve({{0.115, 0}, {0.15, 0.16}, {0.115, 0.32}}), 0.015).Paint(kSoil).PaintFacing(kSand, kUp) +
         Torus(0.138, 0.016).Paint(kSlate).Row(2, {0, 0.16, 0}).At(0, 0.16, 0);
}

Shape FishCrate() {
  const Shape fish = Ellipsoid(0.055, 0.13, 0.04) + Extrude(Gable(0.12, -0.11), 0.03, 0).At(0, 0.2, 0);
  return Box(0.34, 0.16, 0.26, 0.02).Paint(kTeal).PaintFacing(kNavy, kUp, 10).On(0, 0, 0) +
         Repeat(3, [&](int i) {
           // Spreads the fish like a fan: they lean 16, 0 and -16 degrees at x = -0.09, 0 and
           // 0.09, with the orange one upright in the middle.
           return fish.Paint(i == 1 ? kOrange : kGlass).Roll(16 - 16 * i).At(0.09 * (i - 1), 0.15, 0);
         });
}

const DioramaLayer& Jetty(Diorama& model) {
  constexpr float kDeck = 0.26;
  const auto place = [](const Shape& shape) { return shape.Turn(38); };
  const Shape piles = Cylinder(0.065, 0.46, 0.02).Paint(kBark).On(0, -0.04, 0.3).Row(3, {0.5, 0, 0}) +
                      Box(1.1, 0.06, 0.07, 0).Paint(kBark).At(0, kDeck - 0.1, 0.22);
  DioramaLayer& jetty = model.Layer(
      "Jetty",
      place(piles.MirrorZ() + Box(0.07, 0.06, 0.6, 0).Paint(kBark).Row(2, {1, 0, 0}).At(0, kDeck - 0.11, 0)));
  jetty.Add("Boards", place(Boards(7, 1.2, 0.58).At(0, kDeck, 0)));
  jetty.Add("Barrel", place(Barrel().At(-0.2, kDeck, 0.08))).Needs("Boards");
  jetty.Add("Catch", place(FishCrate().Turn(-20).At(0.25, kDeck, -0.06))).Needs("Boards");
  // The perch is the end pile at x = 0.5, z = 0.3, whose top is at 0.42; the bird is sunk 0.01
  // into it.
  jetty.Add("Gull", place(PerchedBird(kWhite, kSteel, kWhite, kSun).Scale(0.85).At(0.5, 0.41, 0.3)));
  return jetty;
}

Shape SailingBoat() {
  const Shape sails =
      Extrude({{0.04, 0.42}, {0.6, 0.42}, {0.04, 1.3}}, 0.035, 0.012).Stripes(kCoral, {0, 0.3, 0}, 0.4) +
      Extrude({{-0.04, 0.38}, {-0.04, 1.15}, {-0.52, 0.38}}, 0.035, 0.012);
  return Dinghy(kSun) + (sails + Rod(kZero, kUp * 1.36, 0.025).Paint(kBark)).At(-0.1, 0.03, 0);
}

Shape Whale() {
  const Shape head = Ellipsoid(0.3, 0.27, 0.36).At(0, 0.1, 0);
  const Shape tail = Tube({{0, 0.06, 0.2}, {0, 0.1, 0.45}, {0, 0.32, 0.58}}, {0.17, 0.1, 0.05}) +
                     Leaf(0.26, 0.17, 0, 0.07).Roll(55).At(0, 0.32, 0.58).MirrorX();
  const Shape spout = Tube({{0, 0.35, 0}, {0.02, 0.55, 0}, {0.1, 0.62, 0}, {0.17, 0.54, 0}}, {0.018, 0.042})
                          .Paint(kShallows)
                          .Ring(3);
  // Head and tail are painted as one before the face, spout and ripples join them, so those keep
  // their own colours.
  return (head + tail).Paint(Hex(0x6F6CE8)).PaintBelow(kSnow, 0.06) + BeadFace(head, 0.038, 36) + spout +
         Ripples(0.44).At(0, 0.01, 0.05);
}

Shape Buoy() {
  const Shape cage = Rod({0, 0.1, -0.13}, {0, 0.42, -0.06}, 0.02).Ring(4).Turn(45) +
                     Cylinder(0.1, 0.04, 0.015).At(0, 0.42, 0);
  return (Cylinder(0.19, 0.16, 0.06).At(0, 0.04, 0) + cage).Paint(kRed) +
         Dome(0.06, 0.11).Paint(kSun).At(0, 0.24, 0) + Ball(0.07).Paint(kLemon).At(0, 0.48, 0) +
         Rod(kUp * 0.3, kUp * 0.42, 0.012).Paint(kSun);
}

Shape SeaAndRock() {
  const Outline coast = Blob({{-1.75, 0.4},
                              {-1.4, -0.45},
                              {-0.3, -0.7},
                              {0.9, -0.65},
                              {1.75, 0.05},
                              {1.45, 1.25},
                              {0.1, 1.65},
                              {-1.2, 1.35}});
  const Shape rock = Slab(coast, kTurf, 0).Paint(kCliff).On(0, -0.04, 0);
  const Detail coarse(0.7);
  const Shape boulders = Repeat(20, [&](int i) {
    const Vec3 outwards = Around(18 * i, 1);
    // Casts a ray inwards from 4 units out, well beyond the coast, to find where the rock's side
    // lies on this bearing. Twenty bearings of 18 degrees close the circle, and the boulders
    // follow the coast if its outline changes.
    const Vec3 foot = Hit(rock, Vec3(0, 0.01, 0.45) + outwards * 4, -outwards).position;
    return Rock(Vary(i, 0.24, 0.33), i, Lighter(kCliff, 0.12f * (i % 3)))
        .Turn(18 * i)
        .At(foot - outwards * 0.04);
  });
  // A negative inset widens the outline, so the shallows and the pale band reach past the rock
  // while sitting lower than it. The grass overhangs by 0.04, and its top comes out exactly at
  // kTurf, where the buildings stand.
  return Plot(Circle(2.4), kSea, kBlue) + Slab(Inset(coast, -0.48), 0.03, 0).Paint(kShallows) +
         Slab(Inset(coast, -0.3), 0.06, 0.025) + rock + boulders +
         Slab(Inset(coast, -0.04), 0.14, 0.06).Paint(kGrass).At(0, kTurf - 0.07, 0);
}

void Lighthouse(Diorama& model) {
  model.yaw = 0;
  // These references are used after further layers have been made, so they rely on Diorama keeping
  // its layers in place.
  const DioramaLayer &tower = Tower(model), &lamp = Lamp(model), &house = KeepersHouse(model),
                     &jetty = Jetty(model);

  const Vec3 site(-0.78, kTurf, 0.5);
  DioramaLayer& island = model.Layer("Island", SeaAndRock());
  island.Add(tower, site);
  island.Add(lamp, site + kUp * (kPlinth + 3 * kDrum + 0.05));
  island.Add(house, {0.8, kTurf, 0.45});
  // The blocks get 0.1 lower and 0.17 further forward, while being 0.24 deep, so they overlap
  // without gaps.
  island.Add(
      "Steps",
      Repeat(3, [](int i) { return Box(0.46, 0.48 - 0.1 * i, 0.24, 0.035).Paint(kSand).On(0, 0, -0.17 * i); })
          .Turn(-28)
          .At(-0.55, 0, -0.7));
  island.Add(jetty, {0.1, 0, -1.52});
  island.Add("Bush", Bush(0.3).At(0, kTurf - 0.02, 1.3)).AnyTurn();
  island.Add("Boat", SailingBoat().Scale(0.8).Turn(-35).At(1.62, 0, -1.2));
  island.Add("Whale", Whale().Turn(-35).At(-1.1, 0, -1.55));
  island.Add("Buoy", Buoy().At(-1.95, 0, -0.8));
}

const Recipe kLighthouse({"House", 3, "lighthouse", "Lighthouse", "灯台", {.videos = 1}}, Lighthouse);

}  // namespace
}  // namespace kitbloom
