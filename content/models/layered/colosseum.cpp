// The Colosseum, with a triumphal arch, a ruined temple and a chariot.
#include "../italian_props.h"

namespace kitbloom {
namespace {

constexpr Color kTravertine = Hex(0xFBC878), kTrim = Hex(0xFFE6B0), kVault = Hex(0x8A4F3C),
                kRomanBrick = Hex(0xE58A55);

/// The amphitheatre is modelled round, and each of its parts then stretched. Bays are numbered from the front
/// towards the left.
constexpr float kRadius = 1.6, kBayAngle = 15, kBayWidth = 0.425, kTier = 0.48, kWall = 0.16;
// The podium wall stands at radius kRing, and the base, the sand and the seats are all measured
// from it. Figures in the arena stand at kFloor.
constexpr float kFloor = 0.32, kRing = 0.74;

// Apply this once, after a part has been laid out round the circle. It widens the circle of 1.6 to
// 1.76 along x, and a second call would push the part out of line with the rest.
Shape Stretched(const Shape& round) {
  return round.Scale(1.1, 1, 1);
}

/// `bay` faces the player at the origin, and is repeated round the outer wall.
Shape Bays(const Shape& bay, int first, int count, int tier) {
  // The shift puts the wall's outer face at kRadius. The half step places a joint, not a bay, on
  // the front axis: bay 0 is at 7.5 degrees and bay -1 at -7.5. A full tier has 24 bays.
  return Stretched(Repeat(count, [&](int i) {
    return bay.At(0, tier * kTier, kWall / 2 - kRadius).Turn((first + i + 0.5) * kBayAngle);
  }));
}

Shape Entablature() {
  // Slightly wider than the bay, so that neighbours overlap round the curve. Its top is exactly at
  // kTier, where the next tier begins.
  return Box(kBayWidth + 0.012, 0.06, kWall + 0.09, 0).Paint(kTrim).At(0, kTier - 0.03, 0);
}

Shape OpenBay() {
  // The half column stands on one edge only, as the next bay brings the one for the other edge.
  // Two would coincide at every joint.
  return Arcade(1, kBayWidth, kTier - 0.02, kWall, {0.25, 0.37})
             .Gradient(Mix(kTravertine, kCrust, 0.3), kTravertine) +
         Rod(kZero, kUp * (kTier - 0.04), 0.04).Paint(kTrim).At(kBayWidth / 2 - 0.005, 0, -kWall / 2) +
         Entablature();
}

Shape ShadedBay() {
  // The panel is larger than the opening and lies just inside the back of the wall, so it fills
  // the arch with shadow yet leaves it deep.
  return OpenBay() + Box(0.3, 0.39, 0.03, 0).Paint(kVault).On(0, 0, kWall / 2 - 0.025);
}

Shape AtticBay() {
  // This wall is solid. Its window is a dark block 0.012 deeper than the wall, which shows on both
  // faces.
  return Box(kBayWidth, kTier - 0.02, kWall, 0).Paint(kTravertine).On(0, 0, 0) + Entablature() +
         Box(0.11, 0.13, kWall + 0.012, 0).Paint(kVault).At(0, 0.22, 0) +
         Box(0.06, kTier - 0.04, 0.05, 0).Paint(kTrim).On(kBayWidth / 2 - 0.005, 0, -kWall / 2);
}

/// The brick slope that ends the outer wall. It rises in the direction of `step`, 1 or -1.
Shape Buttress(int first, int step) {
  // The wedge is high on its -x side and almost nothing on the other. Scaling x by a `step` of -1
  // mirrors it for the opposite end of the wall.
  const Outline slope{
      {-kBayWidth / 2, 0}, {kBayWidth / 2, 0}, {kBayWidth / 2, 0.04}, {-kBayWidth / 2, kTier}};
  const Shape wedge = Extrude(slope, kWall + 0.03, 0).Paint(kRomanBrick).Scale(step, 1, 1);
  // Each wedge moves one bay along and one tier up. Buttress(-4, 1) fills bay -4 of tier 1, -3 of
  // tier 2 and -2 of tier 3, each next to the first standing bay of its tier.
  return Repeat(3, [&](int i) { return Bays(wedge, first + step * i, 1, 1 + i); });
}

Shape InnerWall(int tier) {
  // Nothing reads this variable, so its effect can come only from its being alive while the shapes
  // below are built. Keep it named and above them; an unnamed temporary would be gone at the end
  // of its own line. Other shapes here do the same.
  const Detail coarse(0.8);
  const Shape bay = Arcade(1, 0.365, 0.42, 0.1, {0.2, 0.32}).Paint(tier ? kTravertine : kRomanBrick) +
                    Box(0.24, 0.34, 0.03, 0).Paint(kVault).On(0, 0, 0.03) +
                    Box(0.375, 0.05, 0.15, 0).Paint(kTrim).At(0, 0.44, 0);
  // Half a bay of turn lines these 24 arches up with those of the outer wall.
  return Stretched(bay.At(0, tier * 0.46, -1.33).Turn(kBayAngle / 2).Ring(24));
}

Shape Pennant() {
  return Extrude({{-0.1, 0}, {-0.1, -0.36}, {0, -0.28}, {0.1, -0.36}, {0.1, 0}}, 0.03, 0).Paint(kRed) +
         Extrude(Circle(0.05), 0.045, 0).Paint(kSun).At(0, -0.13, 0);
}

Shape Ivy() {
  const Detail coarse(0.7);
  return Bush(0.17).At(0, 0.14, 0);
}

void AddWalls(DioramaLayer& walls) {
  walls.Add("Brick ring", InnerWall(0)).AnyTurn().Needs("Arena");
  walls.Add("Stone ring", InnerWall(1)).AnyTurn();
  const Shape gate =
      Box(0.02, 0.36, 0.02, 0).Row(3, {0.07, 0, 0}) + Box(0.26, 0.02, 0.025, 0).Row(2, {0, 0.12, 0});
  walls.Add("Gates", Bays(ShadedBay() + gate.Paint(kVerdigris).On(0, 0, -0.02), -5, 5, 0))
      .Needs("Brick ring");
  // The ground tier is complete: 5 gates, 12 bays here and 7 in the short arcade make 24. Bay
  // numbers run on from part to part, so a changed count must be made up in its neighbour.
  walls.Add("Long arcade", Bays(ShadedBay(), 0, 12, 0)).Needs("Brick ring");
  walls.Add("Short arcade", Bays(ShadedBay(), 12, 7, 0)).Needs("Brick ring");
  walls.Add("Statues", Bays(ShadedBay() + Statue(0.29, kSnow).At(0, 0, -0.03), -3, 7, 1));
  // Above the ground the wall is broken. Tier 1 runs from bay -3 to 14, tier 2 from -2 to 13 and
  // tier 3 from -1 to 12, losing a bay at each end for the buttresses to fill.
  walls.Add("Middle arcade", Bays(ShadedBay(), 4, 11, 1));
  walls.Add("High arches", Bays(OpenBay(), -2, 6, 2));
  walls.Add("Far arches", Bays(OpenBay(), 4, 10, 2));
  walls.Add("Attic", Bays(AtticBay(), -1, 5, 3));
  walls.Add("Far attic", Bays(AtticBay(), 4, 9, 3));
  walls.Add("Buttress", Buttress(-4, 1)).Needs("Attic");
  walls.Add("Ivied buttress", Buttress(15, -1) + Bays(Ivy(), 15, 1, 1) + Bays(Ivy(), 14, 1, 2))
      .Needs("Far attic");
  // The wall's face is at -0.08 in a bay, so the pennant hangs just in front of it.
  const Shape pennant = Pennant().At(0, 0.41, -0.11);
  walls.Add("Pennants", Bays(pennant, 0, 1, 3) + Bays(pennant, 2, 1, 3)).Needs("Attic");
  // No wall has a tier 4; the number gives the height of the attic's top. Bay 9 is turned by 142.5
  // degrees, and the flag's own -170 brings it back to -27.5, nearly square to the front.
  walls.Add("Flag", Bays(ItalianFlag(0.62).Turn(-170), 9, 1, 4)).Needs("Far attic");
}

/// Three steps of seats, `degrees` of the way round, that rise outwards from (radius, y).
Shape Seats(float radius, float y, float degrees, Color color) {
  const Detail coarse(0.8);
  // The outline starts with the underside, outer corner first, and each pass adds the inner and
  // outer corner of one tread. From radius 0.76 and y 0.48 the treads lie at 0.48, 0.555 and 0.63,
  // each 0.085 wide. The order matters, as the points are joined in turn.
  Outline steps{{radius + 0.26, y - 0.2}, {radius, y - 0.2}};
  for (int i = 0; i < 3; ++i) {
    steps = steps + Outline{{radius + 0.085 * i, y + 0.075 * i}, {radius + 0.085 * (i + 1), y + 0.075 * i}};
  }
  return Hoop(steps, degrees).Paint(color).PaintFacing(Lighter(color, 0.55), kUp);
}

/// The walls of the passages under the floor.
Shape Cellars() {
  // The rows have 5, 4 and 3 arches, because the round floor narrows towards the front. They end
  // at 0.31, just under the level of the sand.
  return Repeat(3, [](int i) {
    return Arcade(5 - i, 0.24, 0.16, 0.06, {0.12, 0.11})
        .Paint(kRomanBrick)
        .At(0, kFloor - 0.17, -0.22 - 0.17 * i);
  });
}

Shape EmperorsBox() {
  return Box(0.52, 0.2, 0.26, 0.02).Paint(kPlum).On(0, 0, 0) +
         Pillar(0.025, 0.28).Paint(kSnow).At(0.21, 0.2, 0.08).MirrorX().MirrorZ() +
         Extrude(Gable(0.62, 0.17), 0.32, 0.015).Paint(kRed).At(0, 0.47, 0) +
         Statue(0.26, kSun).At(0, 0.19, 0);
}

Shape Helmet() {
  // Placed for the head of an unscaled Townsperson, so add it to the figure before any Scale or
  // Turn, as the callers do.
  return Dome(0.215, 0.19).Paint(kSun).Pitch(15).At(0, 0.86, 0) +
         Extrude(Arc({0, 0}, 0.24, 0, 170), 0.08, 0).Turn(90).Paint(kRed).At(0, 0.96, 0.02);
}

Shape Gladiator() {
  // The hands and the gear are placed separately. A moved hand needs the same change to the shield
  // or sword in the last line.
  const Townsperson fighter{
      .shirt = kSteel, .trousers = kRed, .leftHand = {-0.24, 0.45, -0.15}, .rightHand = {0.3, 0.6, -0.1}};
  const Shape shield = (Cylinder(0.2, 0.05, 0).Paint(kRed) + Ball(0.07).Paint(kSun)).Pitch(90);
  const Shape sword = Pyramid(0.08, 0.04, 0.45, 0.4).Paint(kSnow) + Box(0.18, 0.04, 0.06, 0).Paint(kSun);
  return fighter.Figure() + Helmet() + shield.At(-0.24, 0.42, -0.22) + sword.At(0.3, 0.66, -0.1);
}

Shape Lion() {
  const Detail coarse(0.8);
  // The legs are mirrored about the origin first and then moved back 0.05 to sit under the body,
  // which is centred there. The reverse order would set the pairs unevenly.
  const Shape body = Capsule(0.11, 0.42).Pitch(90).At(0, 0.2, 0.05) +
                     Rod({0.07, 0, 0.12}, {0.06, 0.2, 0.12}, 0.04).MirrorX().MirrorZ().At(0, 0, 0.05) +
                     Ball(0.1).At(0, 0.32, -0.19) + Ball(0.033).At(0.08, 0.41, -0.2).MirrorX() +
                     Rod({0, 0.24, 0.22}, {0, 0.4, 0.32}, 0.015);
  const Shape mane =
      Extrude(Scallop(9, 0.18, 0.04), 0.12, 0).At(0, 0.32, -0.12) + Ball(0.035).At(0, 0.41, 0.32);
  const Shape face = Ball(0.015).At(0.04, 0.345, -0.277).MirrorX() + Ball(0.018).At(0, 0.305, -0.31);
  return body.Paint(kSun) + mane.Paint(kBrick) + face.Paint(kInk) +
         Ball(0.04).Paint(kCream).At(0, 0.285, -0.27);
}

Shape Brazier() {
  const Detail coarse(0.7);
  return Lathe({{0.07, 0}, {0.025, 0.06}, {0.025, 0.22}, {0.11, 0.3}}).Paint(kVerdigris) +
         Lathe(Curve({{0.06, 0.29}, {0.075, 0.35}, {0, 0.5}})).Gradient(kLemon, kRed);
}

Shape ArenaBase() {
  return Stretched(
      Cylinder(1.25, 0.16, 0).Paint(kVault).On(0, 0, 0) +
      Hoop({{kRing + 0.03, 0.1}, {1.26, 0.1}, {1.26, 0.33}, {kRing + 0.03, 0.33}}).Paint(kRomanBrick));
}

void AddArena(DioramaLayer& arena) {
  arena.Add("Cellars", Cellars());
  // A little over half a disc, at the back of the arena. The front stays open so that the cellars
  // can be seen.
  arena.Add(
      "Sand",
      Stretched(Slab(Arc({0, 0}, kRing + 0.04, -8, 188), 0.16, 0).Paint(kSand).On(0, kFloor - 0.165, 0)));
  arena.Add("Podium", Stretched(Hoop(Shifted(Rectangle(0.06, 0.2), {kRing, kFloor + 0.08})).Paint(kCoral)))
      .Needs("Sand");
  arena.Add("Marble seats", Stretched(Seats(kRing + 0.02, 0.48, 360, Hex(0xD9BFB0)))).AnyTurn();
  // The two upper arcs cover at most 330 of the 360 degrees, so the top tier stays incomplete. The
  // broken one also sits 0.02 lower.
  arena.Add("Upper seats", Stretched(Seats(kRing + 0.27, 0.72, 230, kCrust).Turn(10)));
  arena.Add("Broken seats", Stretched(Seats(kRing + 0.27, 0.7, 100, kBrick).Turn(255)));
  // Turning after the move carries the box round the arena instead of spinning it in place. The
  // braziers take the same -8 degrees, so they stay level on either side of it.
  arena.Add("Emperor's box", EmperorsBox().At(0, 0.55, 0.9).Turn(-8)).Needs("Marble seats");
  arena.Add("Lion", Lion().Scale(1.1).Turn(-50).At(-0.25, kFloor, 0.4)).Needs("Sand");
  arena.Add("Gladiator", Gladiator().Scale(0.55).Turn(10).At(0.38, kFloor, 0.3)).Needs("Sand");
  arena.Add("Braziers", Brazier().At(0.48, 0.55, 0.77).MirrorX().Turn(-8)).Needs("Marble seats");
}

/// The triumphal arch is this wide, and this high below its attic.
constexpr float kArchWidth = 1.2, kArchHeight = 0.66;

Shape Piers() {
  // The middle bay is 0.5 wide and the side bays 0.35, centred at 0.25 + 0.175 = 0.425. Together
  // they make the 1.2 of kArchWidth, which the cornice and attic use.
  const Shape wall = Arcade(1, 0.5, kArchHeight, 0.34, {0.34, 0.56}) +
                     Arcade(1, 0.35, kArchHeight, 0.34, {0.17, 0.33}).At(0.425, 0, 0).MirrorX();
  return wall.Paint(kCream) + Box(1.42, 0.07, 0.62, 0.025).Paint(kStone);
}

/// It faces the player, and stands on a block.
Shape Eagle() {
  const Shape wing = Extrude(
      {{0, 0.1}, {0.16, 0.12}, {0.15, 0.16}, {0.24, 0.21}, {0.21, 0.24}, {0.29, 0.35}, {0, 0.24}}, 0.04, 0);
  return (wing.MirrorX() + Ellipsoid(0.065, 0.12, 0.06).At(0, 0.16, 0) + Ball(0.05).At(0, 0.31, -0.01) +
          Pyramid(0.04, 0.04, 0.07).Roll(-100).At(0.035, 0.31, -0.01) + Box(0.18, 0.06, 0.12, 0).On(0, 0, 0))
      .Paint(kSun);
}

void AddArch(DioramaLayer& arch) {
  const Shape column = Pillar(0.04, kArchHeight - 0.2).Paint(kOchre).At(0, 0.2, 0) +
                       Box(0.12, 0.18, 0.12, 0).Paint(kMarble).On(0, 0.03, 0);
  arch.Add("Columns", (column.At(0.25, 0, 0.21) + column.At(0.57, 0, 0.21)).MirrorX().MirrorZ());
  const Shape medallion =
      Extrude(Circle(0.09), 0.04, 0).Paint(kPlum) + Extrude(Star(5, 0.07, 0.03), 0.06, 0).Paint(kSun);
  arch.Add("Medallions", medallion.At(0.41, 0.49, -0.17).MirrorX());
  // The leaves are ringed lying flat, and Pitch then stands the whole wreath up against the back
  // of the arch.
  const Shape wreath = Ellipsoid(0.028, 0.028, 0.05).Turn(65).At(0, 0, -0.08).Ring(8).Pitch(90).Paint(kLeaf);
  arch.Add("Wreaths", wreath.At(0.41, 0.49, 0.18).MirrorX());
  arch.Add("Cornice", Box(kArchWidth + 0.12, 0.07, 0.56, 0.02).Paint(kOchre).On(0, kArchHeight - 0.005, 0));
  const float attic = kArchHeight + 0.06;
  // Each band is a little deeper than the wall so that it shows. The wall and its moulding make a
  // block 0.3 high, and the eagle is set at 0.295 to sink slightly into it.
  arch.Add("Attic",
           (Box(kArchWidth, 0.28, 0.32, 0.02).Paint(kCream) + Box(0.38, 0.17, 0.34, 0).Paint(kBrick) +
            Box(0.28, 0.025, 0.35, 0).Paint(kSun).Row(2, {0, 0.06, 0}) +
            Box(kArchWidth + 0.06, 0.04, 0.38, 0).Paint(kMarble).At(0, 0.14, 0))
               .On(0, attic, 0));
  const Shape captive = Statue(0.25, kVerdigris).At(0, attic, -0.22);
  arch.Add("Statues", (captive.At(0.27, 0, 0) + captive.At(0.55, 0, 0)).MirrorX()).Needs("Cornice");
  arch.Add("Eagle", Eagle().At(0, attic + 0.295, 0));
}

/// The temple runs along z, and this is the top of its steps.
constexpr float kStylobate = 0.18, kColumn = 0.85;

Shape Drum(float height) {
  // A ten-pointed star with shallow points gives the ridges of the fluting when drawn upwards.
  return Slab(Star(10, 0.085, 0.068), height, 0).Paint(kMarble).On(0, 0, 0);
}

Shape FlutedColumn() {
  const Shape scrolls =
      Rod({0.1, 0, -0.09}, {0.1, 0, 0.09}, 0.04).MirrorX() + Box(0.22, 0.05, 0.19, 0).At(0, 0.02, 0);
  // The scrolls' slab ends exactly at kColumn, so `top` in AddTemple is the true underside for the
  // lintel.
  return Drum(kColumn - 0.02) +
         (Cylinder(0.11, 0.06, 0).On(0, 0, 0) + scrolls.At(0, kColumn - 0.045, 0)).Paint(kSand);
}

Shape Amphora() {
  const Detail coarse(0.8);
  const Shape jar = Lathe(Curve({{0.05, 0}, {0.11, 0.16}, {0.1, 0.24}, {0.045, 0.31}, {0.065, 0.38}}));
  return jar.Paint(kTerracotta) + Torus(0.108, 0.015).Paint(kInk).At(0, 0.19, 0) +
         Torus(0.05, 0.015).Pitch(90).Paint(kTerracotta).At(0.09, 0.29, 0).MirrorX();
}

void AddTemple(DioramaLayer& temple) {
  const float top = kStylobate + kColumn;
  temple.Add("Three columns", FlutedColumn().Turn(90).Row(3, {0, 0, 0.36}).At(-0.08, kStylobate, 0.28));
  temple.Add("Lintel", (Box(0.2, 0.1, 1.0, 0.015).Paint(kMarble) +
                        Box(0.22, 0.05, 0.06, 0).Paint(kCoral).Row(6, {0, 0, 0.16}))
                           .On(-0.08, top - 0.005, 0.28));
  const Outline broken{{0.55, 0}, {-0.05, 0.3}, {-0.2, 0.22}, {-0.16, 0.12}, {-0.34, 0.08}, {-0.36, 0}};
  temple.Add("Pediment", Extrude(broken, 0.25, 0.015).Paint(kTrim).Turn(-90).At(-0.08, top + 0.09, 0.28));
  temple.Add("Stump",
             (Drum(0.36) + Cylinder(0.11, 0.06, 0).Paint(kSand).On(0, 0, 0)).At(-0.08, kStylobate, -0.5));
  temple.Add("Cat", SittingCat(0.3, kSlate).Turn(-40).At(-0.08, kStylobate + 0.355, -0.5));
  // On comes after the drum is laid down, so it is the rolled side, not the old base, that rests
  // on the steps.
  temple.Add("Fallen drum", Drum(0.4).Pitch(90).Turn(12).On(0.16, kStylobate, -0.15));
  temple.Add("Goddess",
             (Statue(0.46, kVerdigris).At(0, 0.1, 0) + Box(0.2, 0.11, 0.2, 0.015).Paint(kMarble).On(0, 0, 0))
                 .Turn(-70)
                 .At(0.19, kStylobate, 0.46));
  temple.Add("Amphora", Amphora().Turn(-40).At(0.17, kStylobate, -0.58));
}

/// The chariot drives towards +x.
Shape Horse(Color coat, Color mane) {
  const Detail coarse(0.8);
  // One foreleg is bent and lifted on the -z side and the other is straight, so they are made
  // separately. Only the hind pair is mirrored.
  const Shape legs = Tube({{0.15, 0.3, 0}, {0.27, 0.22, 0}, {0.24, 0.12, 0}}, 0.032).At(0, 0, -0.05) +
                     Rod({0.13, 0.3, 0.05}, {0.14, 0, 0.05}, 0.033) +
                     Rod({-0.13, 0.3, 0.055}, {-0.19, 0, 0.055}, 0.035).MirrorZ();
  const Shape body = Capsule(0.1, 0.48).Roll(90).At(0, 0.33, 0) +
                     Tube({{0.15, 0.36, 0}, {0.24, 0.56, 0}}, {0.08, 0.058}) +
                     Tube({{0.25, 0.58, 0}, {0.37, 0.51, 0}}, {0.066, 0.048}) +
                     Pyramid(0.04, 0.04, 0.09).At(0.23, 0.62, 0.035).MirrorZ();
  const Shape hair = Tube({{0.06, 0.44, 0}, {0.14, 0.56, 0}, {0.22, 0.64, 0}}, 0.034) +
                     Tube({{-0.23, 0.38, 0}, {-0.31, 0.35, 0}, {-0.33, 0.2, 0}}, {0.02, 0.038});
  // The red band is 0.008 thicker than the body all round; at the same radius it would be lost in
  // the coat.
  return (legs + body).Paint(coat) + hair.Paint(mane) +
         Ball(0.015).Paint(kInk).At(0.29, 0.59, 0.055).MirrorZ() +
         Capsule(0.108, 0.22).Roll(90).Paint(kRed).At(0, 0.335, 0);
}

Shape ChariotFloor() {
  return Slab(Rectangle(1.6, 0.72, 0.25), 0.06, 0.02).Paint(kSand) +
         (Box(0.38, 0.04, 0.36, 0).At(-0.48, 0.2, 0) + Rod({-0.5, 0.19, -0.24}, {-0.5, 0.19, 0.24}, 0.02) +
          Rod({-0.4, 0.2, 0}, {0.35, 0.33, 0}, 0.02) + Box(0.05, 0.18, 0.05, 0).At(-0.5, 0.1, 0))
             .Paint(kBark);
}

void AddChariot(DioramaLayer& chariot) {
  // The centre is 0.195 up and the radius 0.17, so the rims reach 0.025, just below the 0.03 at
  // which the horses stand.
  chariot.Add("Wheels", CartWheel(0.17, kBark, kSun).At(-0.5, 0.195, 0.23).MirrorZ());
  // The rail repeats the car's radius and its 200 degrees and sits at its top edge. Change them
  // together. The rest of the circle is the open back.
  const Shape car = Hoop(Shifted(Rectangle(0.035, 0.24), {0.18, 0.12}), 200).Paint(kRed) +
                    Torus(0.18, 0.026, 200).Paint(kSun).At(0, 0.24, 0);
  chariot.Add("Car", car.Turn(170).At(-0.46, 0.21, 0));
  chariot.Add("White horse", Horse(kSnow, kSun).At(0.25, 0.03, -0.14));
  chariot.Add("Bay horse", Horse(kSoil, kCocoa).At(0.3, 0.03, 0.14));
  const Townsperson driver{
      .shirt = kBlue, .leftHand = {-0.16, 0.56, -0.28}, .rightHand = {0.16, 0.56, -0.28}};
  chariot.Add("Charioteer", (driver.Figure() + Helmet()).Scale(0.56).Turn(-90).At(-0.5, 0.22, 0));
  // The reins start at the driver's hands after his scale, turn and move: -0.5 + 0.56 * 0.28 is
  // about -0.34 along x, and 0.22 + 0.56 * 0.56 about 0.535 up. Moving the charioteer or a horse
  // means changing these points too.
  chariot
      .Add("Reins",
           Tube({{-0.34, 0.535, 0.09}, {0.05, 0.49, 0.16}, {0.46, 0.54, 0.19}}, 0.016).MirrorZ().Paint(kPlum))
      .Needs("Charioteer")
      .Needs("White horse")
      .Needs("Bay horse");
}

Shape Fountain() {
  const Shape stone =
      Lathe({{0.36, 0}, {0.38, 0.16}, {0.31, 0.16}, {0.3, 0.05}, {0.07, 0.05}, {0.05, 0.3}, {0.19, 0.38}});
  return stone.Paint(kMarble) +
         (Cylinder(0.32, 0.04, 0).At(0, 0.1, 0) + Cylinder(0.15, 0.02, 0).At(0, 0.38, 0) +
          Tube({{0, 0.38, 0}, {0, 0.52, 0}}, {0.02, 0.05}))
             .Paint(kSky);
}

Shape Oleander() {
  const Detail coarse(0.8);
  // The dome is a touch larger than the bush, so the blooms sit on its surface, and the test keeps
  // them off the lowest part.
  const Shape blooms =
      Scatter(Ball(0.04).Paint(kPink), Dome(0.25, 0.33), 12, [](Vec3 p) { return p.y > 0.1; });
  return Bush(0.24, kPine) + blooms;
}

/// He stands guard with a spear and a tall shield.
Shape Legionary() {
  // The spear stands on the ground at almost the same x and z as this hand, so it appears to be
  // held.
  const Townsperson soldier{.shirt = kRed, .trousers = kBark, .rightHand = {0.28, 0.48, -0.08}};
  const Shape spear =
      Rod(kZero, kUp * 1.15, 0.022).Paint(kWood) + Pyramid(0.1, 0.06, 0.2).Paint(kSteel).At(0, 1.14, 0);
  const Shape shield =
      Box(0.3, 0.48, 0.05, 0.02).Paint(kBlue) + Extrude(Star(4, 0.13, 0.05), 0.08, 0).Paint(kSun);
  return soldier.Figure() + Helmet() + spear.At(0.29, 0, -0.09) + shield.Turn(20).At(-0.22, 0.3, -0.18);
}

void Colosseum(Diorama& model) {
  DioramaLayer& arena = model.Layer("Arena", ArenaBase());
  AddArena(arena);
  DioramaLayer& walls =
      model.Layer("Walls", Stretched(Cylinder(kRadius + 0.13, 0.12, 0.03).Paint(kPaving).At(0, -0.055, 0)));
  // The arena becomes part of the walls before AddWalls runs, as the brick ring there names it as
  // something it needs.
  walls.Add(arena);
  AddWalls(walls);
  DioramaLayer& arch = model.Layer("Arch", Piers());
  AddArch(arch);
  DioramaLayer& temple =
      model.Layer("Temple", Box(0.82, 0.1, 1.7, 0.025).Paint(kStone).On(0, -0.01, 0) +
                                Box(0.64, 0.1, 1.54, 0.025).Paint(kPaving).On(0, kStylobate - 0.1, 0));
  AddTemple(temple);
  DioramaLayer& chariot = model.Layer("Chariot", ChariotFloor());
  AddChariot(chariot);

  // The finished groups are added whole, so everything inside them keeps its own origin and a
  // group is moved by its one offset here.
  DioramaLayer& rome = model.Layer("Rome", Plot(Rectangle(4.9, 4.6, 0.7)));
  rome.Add(walls, {-0.47, 0.05, 0.48});
  rome.Add(arch, {-1.5, 0, -1.78});
  rome.Add(temple, {1.93, 0, 1.0});
  rome.Add(chariot, {0.3, 0, -1.78});
  rome.Add("Road", Flagstones(2, 6, 0.3, kStone).At(1.42, 0, -1.3));
  rome.Add("Fountain", Fountain().At(2.03, 0, -0.45));
  rome.Add("Pine", UmbrellaPine(1.9).At(1.15, 0, 2.02)).AnyTurn();
  rome.Add("Cypresses", Cypress(1.4).At(-2.15, 0, 1.9) + Cypress(1.05).At(-1.8, 0, 2.08));
  rome.Add("Oleander", Oleander().At(2.1, 0, -1.2)).AnyTurn();
  rome.Add("Legionary", Legionary().Scale(0.6).Turn(-30).At(1.4, 0.02, -0.75)).Needs("Road");
  rome.Add("Lemon tree", PottedLemon(0.6).At(2.0, 0, -1.8)).AnyTurn();
  rome.Add("Pigeons",
           Pigeon(0.2).Turn(-60).At(1.32, 0.02, -1.95) + Pigeon(0.19, kSnow).Turn(30).At(1.58, 0.02, -1.75));
}

const Recipe kColosseum({"Italy", 3, "colosseum", "Colosseum", "コロッセオ", {.videos = 3}}, Colosseum);

}  // namespace
}  // namespace kitbloom
