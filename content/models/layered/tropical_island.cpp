// A palm, a thatched hut and a chest of gold, on a speck of sand in a warm sea.
#include "../outdoors.h"

namespace kitbloom {
namespace {

constexpr Color kBeach = Hex(0xFFE3A3), kLagoon = Hex(0x2CC7DD), kStraw = Hex(0xF2BC4E);
/// The height of the beach above the sea.
constexpr float kBeachLevel = 0.2;

/// Cups stacked along a curve that leans `lean` to the right.
Shape PalmTrunk(float height, float lean, int cups) {
  // The sideways part grows with the square of the height, so the trunk leaves the ground upright
  // and leans more and more. At t = 1 it is exactly at (lean, height), which Palms relies on to
  // place the fronds.
  const auto along = [=](float t) { return Vec3(lean * t * t, height * t, 0); };
  return Repeat(cups, [=](int i) {
    // The factor 1.f keeps the division in floating point; i / cups alone would be 0 for every
    // cup.
    const Vec3 foot = along(1.f * i / cups), run = along((i + 1.f) / cups) - foot;
    const float radius = Lerp(0.075, 0.05, 1.f * i / cups) * (height + 0.4f);
    // The narrow end is at the bottom, so each cup's rim stands out from the foot of the next. The
    // extra 15% of length makes neighbours overlap where the curve bends. A cone is modelled about
    // its centre, hence the move to the middle of its stretch.
    return Cone(0.8 * radius, radius, 1.15 * glm::length(run), 0.03)
        .Gradient(kSoil, kWood)
        .Toward(run)
        .At(foot + run * 0.5);
  });
}

Shape Fronds(float length, Color color) {
  const Shape frond = Leaf(length, 0.38 * length, 85, 0.08).Gradient(color, Mix(color, kLime, 0.5));
  // Seven long fronds hang outwards, and four at 0.8 of the size stand steeper to fill the middle.
  // The turn of 20 degrees keeps the upper ones out of line with the lower.
  return frond.Pitch(-52).Ring(7) + frond.Scale(0.8).Pitch(-18).Ring(4).Turn(20);
}

Shape Parrot() {
  const Shape tail = Leaf(0.4, 0.1, 10, 0.05).Pitch(135).Paint(kSun).At(0, 0.16, 0.1);
  const Shape hook =
      Tube({{0, 0.39, -0.17}, {0, 0.38, -0.25}, {0, 0.31, -0.28}}, {0.055, 0.015}).Paint(kCream);
  return PerchedBird(kRed, kBlue, kSun, kCream) + tail + hook;
}

const DioramaLayer& Palms(Diorama& model) {
  DioramaLayer& palms = model.Layer("Palms", Dome(0.62, 0.16).Paint(kGrass).At(0, -0.02, 0));
  // This point ties the tall palm together: its height and x are the trunk's height and lean, its
  // z shifts the trunk, and the coconuts and fronds are moved to it. Change it here and they
  // follow.
  const Vec3 top(0.55, 2.3, 0.1);
  palms.Add("Trunk", PalmTrunk(top.y, top.x, 8).At(0, 0, top.z));
  // Ring has to come before the move to the top, so that the nuts circle the trunk's tip and not
  // the middle of the layer.
  palms.Add("Coconuts", Ball(0.15).Paint(kBark).At(0, -0.27, -0.2).Ring(3).Turn(-10).At(-0.1, 0, 0).At(top))
      .AnyTurn();
  // Kept in a variable already in its final place, because the parrot below is set by probing this
  // very shape.
  const Shape fronds = Fronds(1.3, Hex(0x2FAE4E)).At(top);
  palms.Add("Fronds", fronds).Needs("Trunk").AnyTurn();
  // The same rule as for the tall palm, with the numbers written out: a trunk of height 1.2 and
  // lean -0.45 ends at (-0.45, 1.2, 0), where its fronds go. The shared move comes last.
  palms.Add("Young palm",
            (PalmTrunk(1.2, -0.45, 5) + Fronds(0.8, kLeaf).Roll(15).At(-0.45, 1.2, 0)).At(-0.28, 0, -0.15));
  // HitTop finds the surface of the fronds above the trunk's tip, and the parrot is set 0.24 over
  // it and 0.3 to the front. It thus keeps its perch when the fronds are reshaped.
  palms
      .Add("Parrot",
           Parrot().Scale(1.25).Turn(-35).At(HitTop(fronds, top.x, top.z).position + Vec3(0, 0.24, -0.3)))
      .Needs("Fronds");
  return palms;
}

Shape BambooWalls() {
  // At 22 to the circle the canes are 0.13 apart, less than their width of 0.15, so the wall has
  // no gaps. The number should stay even, or two canes of one colour meet where the ring closes.
  const Shape canes = Repeat(22, [](int i) {
    return Cylinder(0.075, 0.75, 0).Paint(i % 2 ? kWood : kCrust).At(Around(360.f * i / 22, 0.46, 0.375));
  });
  const Shape doorway =
      Extrude(Arch(0.36, 0.55), 0.1, 0).Paint(kCocoa) + Frame(Arch(0.46, 0.6), 0.06, 0.16).Paint(kTeal);
  const Shape window = PaneWindow(Circle(0.16), kTeal).At(0, 0.36, -0.53);
  // The windows are modelled on the front wall and then turned about the hut's axis, which carries
  // them round to the sides.
  return Cylinder(0.46, 0.72, 0).Paint(kSoil).On(0, 0, 0) + canes + doorway.At(0, 0, -0.5) +
         window.Turn(-75) + window.Turn(110);
}

Shape Thatch() {
  // The radii are 0.84, 0.61 and 0.38, and each tier narrows by 0.37 towards its top. Tiers are
  // 0.38 high but start 0.23 apart, so each covers 0.15 of the one below. The third already ends
  // at a radius of 0.01: a fourth would have a negative one.
  const Shape tiers = Repeat(3, [](int i) {
    const float radius = 0.84f - 0.23f * i;
    return Cone(radius, radius - 0.37, 0.38, 0.04)
        .Ribbed(16 - 4 * i, 0.09)
        .Gradient(Lighter(kStraw, 0.2), kCrust)
        .On(0, 0.23 * i, 0);
  });
  return tiers + Cone(0.05, 0.13, 0.2, 0.02).Paint(kStraw).On(0, 0.82, 0) +
         Torus(0.085, 0.035).Paint(kCoral).At(0, 0.85, 0);
}

const DioramaLayer& Hut(Diorama& model) {
  // Every part of the hut, the layer's own base included, goes through this, so that they are all
  // modelled square to the axes with the floor at y = 0 and still turn and rise together.
  const auto place = [](const Shape& shape) { return shape.Turn(22).At(0, 0.4, 0); };
  const Shape stilts = Cylinder(0.065, 0.75, 0.02).Paint(kBark).At(0.55, -0.25, 0.55).Ring(4);
  DioramaLayer& hut = model.Layer("Hut", place(Boards(7, 1.3, 1.3) + stilts));
  hut.Add("Walls", place(BambooWalls()));
  hut.Add("Thatch", place(Thatch().At(0, 0.7, 0))).AnyTurn();
  // The foot at -0.42 ends up at -0.02 once the hut is raised by 0.4, just under the surface of
  // the beach. The lean of 35 degrees brings the top to about z = -0.62, over the floor's front
  // edge at -0.65.
  hut.Add("Ladder", place(RungLadder(0.34, 0.62).Pitch(35).At(0, -0.42, -0.98)));
  // The stripe is chosen in the board's own coordinates, so it must be painted before the board is
  // tilted and moved.
  const Shape board = Ellipsoid(0.19, 0.58, 0.05)
                          .Paint(kCoral)
                          .PaintWhere(
                              kSnow, [](Vec3 p) { return std::abs(p.x) < 0.04; }, 0.06);
  hut.Add("Surfboard", place(board.Pitch(12).At(0.52, 0.05, -0.76)));
  return hut;
}

Shape Chest() {
  // The bands at x = 0.22 and -0.22 line up with the straps of ChestLid; move both or neither.
  return Box(0.66, 0.32, 0.44, 0.03).Paint(kSoil).On(0, 0, 0) +
         (Box(0.08, 0.33, 0.47, 0.015).At(0.22, 0.16, 0).MirrorX() +
          Box(0.13, 0.14, 0.05, 0.02).At(0, 0.22, -0.22))
             .Paint(kSun) +
         Ball(0.025).Paint(kInk).At(0, 0.22, -0.24);
}

/// Thrown open on its hinge.
Shape ChestLid() {
  const auto vault = [](float radius, float length) {
    return Extrude(Arc({0, 0}, radius, 0, 180), length, 0.015).Turn(90);
  };
  const Shape lid = vault(0.22, 0.66).Paint(kSoil) +
                    vault(0.24, 0.08).Paint(kSun).At(0.22, -0.008, 0).MirrorX() +
                    Box(0.34, 0.02, 0.33, 0).Paint(kRed);
  // The first move brings the rear edge to the origin, so that Pitch swings the lid about it. The
  // last one puts that edge on the chest's rear rim, at y = 0.32, z = 0.22. The front edge, 0.44
  // from the hinge, ends at about y = 0.75, z = 0.30, a little beyond upright.
  return lid.At(0, 0, -0.22).Pitch(100).At(0, 0.32, 0.22);
}

Shape Gold() {
  // Flattened to 0.29 * 0.66 = 0.19 from front to back, so that it fits within the chest's half
  // depth of 0.22.
  const Shape heap = Dome(0.29, 0.17).Scale(1, 1, 0.66).Paint(kSun);
  const Shape jewel = Lathe({{0, -0.07}, {0.08, 0.02}, {0.05, 0.06}}).Faceted();
  // Coins go only where the heap is above 0.04, so none hangs from its rim.
  return heap +
         Scatter(Cylinder(0.06, 0.025, 0).Roll(15).Paint(kLemon), heap, 12,
                 [](Vec3 p) { return p.y > 0.04; }) +
         jewel.Paint(kRed).At(-0.1, 0.2, -0.04) + jewel.Paint(kTeal).At(0.14, 0.16, -0.08);
}

Shape Crab() {
  const Shape shell = Ellipsoid(0.22, 0.13, 0.17).At(0, 0.16, 0);
  // The three legs point 10, -14 and -38 degrees round from the side; the last line mirrors them
  // for the other side.
  const Shape legs = Repeat(3, [](int i) {
    return Tube({{0.15, 0.12, 0}, {0.28, 0.12, 0}, {0.33, 0.01, 0}}, 0.024).Turn(10 - 24 * i);
  });
  // One finger of the pincer is tilted by 24 degrees and mirrored into a V at the origin, and only
  // then moved to the end of the arm. Mirroring after the move would send the second finger to the
  // other side of the crab.
  const Shape claw = Tube({{0.17, 0.18, -0.06}, {0.3, 0.28, -0.1}}, 0.028) +
                     Ellipsoid(0.045, 0.1, 0.05).At(0, 0.07, 0).Roll(24).MirrorX().At(0.31, 0.28, -0.1);
  const Shape eye = Ball(0.055).At(0.07, 0.31, -0.08) + Ball(0.03).Paint(kInk).At(0.07, 0.315, -0.12);
  // The eyes are added after the paint, which would otherwise cover the black pupils.
  return (shell + (legs + claw).MirrorX()).Paint(Hex(0xFF5340)) + eye.MirrorX();
}

const DioramaLayer& Treasure(Diorama& model) {
  // Shared by the chest, its lid and the gold, which stay aligned as long as each goes through it.
  // The crab stands apart and has its own position.
  const auto place = [](const Shape& shape) { return shape.Turn(-18).At(-0.35, 0.03, 0.08); };
  DioramaLayer& treasure = model.Layer("Treasure", Slab(Oval(1.6, 0.9), 0.08, 0.04).Paint(kBeach));
  treasure.Add("Chest", place(Chest()));
  treasure.Add("Lid", place(ChestLid())).Needs("Chest");
  treasure.Add("Gold", place(Gold().At(0, 0.31, 0))).Needs("Chest").AnyTurn();
  treasure.Add("Crab", Crab().Turn(10).At(0.42, 0.03, -0.15));
  return treasure;
}

/// Leaping towards -x.
Shape Dolphin() {
  const Color skin = Hex(0x4C8FE8);
  const Shape body = Body({{-0.5, 0, 0, 0},
                           {-0.42, 0.01, 0.12, 0.11},
                           {-0.15, 0, 0.18, 0.16},
                           {0.25, 0, 0.11, 0.1},
                           {0.55, 0, 0.035, 0.035}})
                         .Paint(skin)
                         .PaintBelow(kSnow, -0.06);
  // The eye is placed by probing the body while it is still straight, so the probe must come
  // before the bend. MirrorZ then gives the other side the same eye, fin and fluke.
  const Shape side = Leaf(0.25, 0.15, 0, 0.05).Pitch(-90).Turn(-55).Paint(skin).At(0.5, 0, 0) +
                     Leaf(0.24, 0.12, 0, 0.05).Pitch(-120).Turn(-30).Paint(skin).At(-0.2, -0.05, -0.1) +
                     Ball(0.028).Paint(kInk).At(HitFront(body, -0.37, 0.02).position);
  const Shape fins =
      Leaf(0.26, 0.17, 0, 0.06).Roll(-35).At(-0.1, 0.1, 0) + Ellipsoid(0.13, 0.045, 0.06).At(-0.52, -0.03, 0);
  // The body is stood on end for Bend and laid down again afterwards; the two rolls cancel out.
  // Fins and eyes are joined on beforehand, so they follow the curve.
  const Shape arched = (body + side.MirrorZ() + fins.Paint(skin)).Roll(90).Bend(70).Roll(-90);
  return arched.Roll(-28).At(0, 0.52, 0) + Billow(0.24).At(0.38, 0.04, 0) + Ripples(0.34).At(0.38, 0.01, 0);
}

Shape HibiscusBush() {
  const Shape bush = Bush(0.42, Hex(0x2FAE4E));
  const Shape bloom = Slab(Scallop(5, 0.12, 0.04), 0.04, 0).Paint(Hex(0xFF5F9E)) +
                      Cone(0.035, 0.02, 0.08, 0).Paint(kLemon).At(0, 0.03, 0);
  // Each flower is placed by a ray from outside that passes the bush's axis at height 0.2. Even
  // ones start from 1.3 and land high up, odd ones from 0.5 and land low on the sides, so the six
  // alternate round the bush.
  return bush + Repeat(6, [&](int i) {
           const Vec3 outwards = Around(60 * i, 1, i % 2 ? 0.3 : 1.1);
           return bloom.At(Hit(bush, outwards + kUp * 0.2, -outwards));
         });
}

Shape Starfish() {
  return Tube({{0, 0.04, 0}, {0, 0.025, -0.17}}, {0.07, 0.03}).Paint(kViolet).Ring(5) +
         Ball(0.02).Paint(kCream).At(0, 0.085, -0.08).Ring(5);
}

Shape SeaAndSand() {
  const Outline coast = Blob({{-1.8, 0.2},
                              {-1.42, -0.85},
                              {-0.3, -1.2},
                              {0.6, -0.85},
                              {1.6, -0.4},
                              {1.65, 0.85},
                              {0.5, 1.65},
                              {-1, 1.4}});
  // The slab is modelled about its middle, so twice kBeachLevel puts the top at kBeachLevel and
  // the rest under water.
  const Shape sand = Slab(coast, 2 * kBeachLevel, kBeachLevel).Gradient(kSand, kBeach);
  // A negative inset widens the coast: 0.3 for the shallows and 0.08 for the surf. The surf is the
  // thicker of the two, so it shows above the shallows, and the sand rises above both.
  return Plot(Circle(2.4), kLagoon, Hex(0x1E9BDB)) + Slab(Inset(coast, -0.3), 0.03, 0).Paint(Hex(0x86EBE4)) +
         Slab(Inset(coast, -0.08), 0.07, 0.03).Paint(kWhite) + sand;
}

void TropicalIsland(Diorama& model) {
  model.yaw = 0;
  model.turnEvery = 5;
  const DioramaLayer &palms = Palms(model), &hut = Hut(model), &treasure = Treasure(model);

  DioramaLayer& island = model.Layer("Island", SeaAndSand());
  // Whatever stands on land is raised by kBeachLevel, while the boat and the dolphin stay at y =
  // 0, the level of the sea.
  island.Add(palms, {-0.85, kBeachLevel, 0.6});
  island.Add(hut, {0.8, kBeachLevel, 0.5});
  island.Add(treasure, {-0.5, kBeachLevel, -0.52});
  island.Add("Hibiscus", HibiscusBush().At(-0.15, kBeachLevel - 0.03, 1.15)).AnyTurn();
  island.Add("Starfish", Starfish().At(-1.42, kBeachLevel, -0.05)).AnyTurn();
  island.Add("Boat", Dinghy(kCoral).Scale(0.9).Turn(-30).At(-0.9, 0, -1.72));
  island.Add("Dolphin", Dolphin().Turn(-20).At(1.35, 0, -1.4));
}

const Recipe kIsland({"Nature", 3, "tropical_island", "Tropical Island", "南の島", {.videos = 1}},
                     TropicalIsland);

}  // namespace
}  // namespace kitbloom
