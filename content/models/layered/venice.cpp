// Venice: a gondola on the canal, below a covered bridge, a Gothic palazzo, painted houses and a bell tower.
#include "../italian_props.h"

namespace kitbloom {
namespace {

constexpr Color kLagoon = Hex(0x36C3DC), kRose = Hex(0xFF9E94), kLacquer = Hex(0x35305A),
                kShade = Hex(0x9A6A78);
/// The height of the quays above the water.
constexpr float kQuay = 0.18;

/// A window whose arch rises to a point.
Outline Ogee(float width, float height) {
  // Only the right half is listed, from the foot up to the tip, and Symmetric adds the left. For
  // 0.16 by 0.38 the sides are straight up to 0.244, then pass (0.064, 0.3) and (0.024, 0.34). The
  // height must exceed 0.85 of the width, or the straight part turns negative.
  const float half = width / 2;
  return Symmetric({{half, 0},
                    {half, height - 1.7f * half},
                    {0.8f * half, height - half},
                    {0.3f * half, height - 0.5f * half},
                    {0, height}});
}

/// It widens towards the top.
Shape FunnelChimney(Color color) {
  return Lathe({{0.06, 0}, {0.06, 0.3}, {0.14, 0.48}}).Paint(color) +
         Cylinder(0.15, 0.04, 0).Paint(kMarble).At(0, 0.49, 0) +
         Cylinder(0.1, 0.02, 0).Paint(kCocoa).At(0, 0.51, 0);
}

/// The palazzo is square, and its storeys are of one height.
constexpr float kSide = 1.36, kStorey = 0.6;

/// On each of the palazzo's four walls.
Shape AllRound(const Shape& detail, float y) {
  return detail.At(0, y, -kSide / 2).Ring(4);
}

// Storeys count from 0 at the ground, so number 1 spans 0.6 to 1.2. AddPalazzo uses only 1 and 2,
// since the ground floor is the recessed box that Venice gives to the layer.
Shape Storey(int number, Color color) {
  return (Box(kSide, kStorey, kSide, 0.02).Paint(color).On(0, 0, 0) +
          Box(kSide + 0.09, 0.05, kSide + 0.09, 0.015).Paint(kMarble).At(0, kStorey - 0.02, 0))
      .At(0, number * kStorey, 0);
}

/// Pointed windows with a rosette between each two.
Shape Tracery() {
  const Shape rosette =
      Extrude(Polygon(8, 0.07), 0.07, 0).Paint(kMarble) + Extrude(Polygon(4, 0.045), 0.08, 0).Paint(kNavy);
  // Both rows are centred and share one step, so four rosettes fall exactly between five windows.
  return Opening(Ogee(0.16, 0.38), kBlue).Row(5, {0.225, 0, 0}) +
         rosette.Row(4, {0.225, 0, 0}).At(0, 0.42, 0);
}

Shape Balcony() {
  return (Box(1.2, 0.045, 0.18, 0).At(0, 0, -0.07) + Balustrade(11, 1.2, 0.16).At(0, 0.01, -0.135))
      .Paint(kMarble);
}

void AddPalazzo(DioramaLayer& palazzo) {
  const float wall = kSide / 2, eaves = 3 * kStorey;
  // Four bays of 0.315 make 1.26, and the thickness of 0.1 completes the 1.36 of a wall. Shifted
  // by 0.05, each side starts where its neighbour's thickness ends, so the four close round the
  // corners without overlapping.
  palazzo.Add("Arcade",
              Arcade(4, 0.315, kStorey, 0.1, {0.22, 0.47}).Paint(kMarble).At(0.05, 0, 0.05 - wall).Ring(4));
  // This x is the middle of the arcade's third bay, 0.05 + 0.315 / 2, so the door is seen through
  // an arch.
  palazzo.Add("Door", ArchedDoor(0.22, 0.44, kTeal).At(0.2075, 0.03, -wall));
  palazzo.Add("Noble floor", Storey(1, kRose));
  // The same windows in front and, turned by -90 degrees about the palazzo's axis, on the +x wall.
  // The plain windows below take the other two walls in the same way.
  palazzo.Add("Tracery",
              (Tracery().At(0, kStorey + 0.06, -wall) + Tracery().At(0, kStorey + 0.06, -wall).Turn(-90)));
  const Shape plain = Opening(Ogee(0.2, 0.4), kTeal).Row(3, {0.4, 0, 0}).At(0, kStorey + 0.1, wall);
  palazzo.Add("Back windows", plain + plain.Turn(-90));
  // Moved to the front wall first and then turned with it, so it hangs under the tracery of the +x
  // wall.
  palazzo.Add("Balcony", Balcony().At(0, kStorey + 0.01, -wall).Turn(-90)).Needs("Tracery");
  const Shape diamond =
      Extrude(Polygon(4, 0.06), 0.02, 0).Paint(kCoral).Row(2, {0, 0.2, 0}).Row(4, {0.38, 0, 0});
  palazzo.Add("Top floor", Storey(2, Lighter(kRose, 0.4)) + AllRound(diamond, 2.48 * kStorey));
  palazzo.Add("Top windows",
              AllRound(Opening(Ogee(0.15, 0.32), kBlue).Row(3, {0.38, 0, 0}), 2 * kStorey + 0.12));
  palazzo.Add("Roof", Pyramid(kSide - 0.04, kSide - 0.04, 0.36, 0.12)
                          .Paint(kTerracotta)
                          .Stripes(Mix(kTerracotta, kOchre, 0.3), {0, 0.09, 0})
                          .At(0, eaves, 0));
  // Eight points at a step of 0.17 fill the wall's 1.36 exactly, so the rhythm carries on round
  // the corners.
  palazzo.Add("Cresting",
              AllRound(Extrude(Ogee(0.11, 0.17), 0.045, 0).Paint(kMarble).Row(8, {0.17, 0, 0}), eaves));
  palazzo.Add("Chimney", FunnelChimney(kRose).At(-0.36, eaves + 0.1, -0.3)).Needs("Roof");
  palazzo.Add("Flag", ItalianFlag(0.62).Turn(-20).At(0, eaves + 0.34, 0));
}

/// One of the three narrow houses, which stand gable to the front.
struct CanalHouse {
  std::string name;
  float x = 0;
  int floors = 0;
  Color plaster;
  Color shutters;
};
constexpr float kHouseWidth = 0.72, kHouseDepth = 0.85, kHouseFloor = 0.5;

void AddHouse(DioramaLayer& row, const CanalHouse& house) {
  // Three floors give a height of 1.6 and four give 2.1.
  const float height = house.floors * kHouseFloor + 0.1f, front = -kHouseDepth / 2;
  // One window for each floor above the ground. The column is centred, so it grows both ways with
  // the house, and half the height makes up for that: the lowest window is at 0.63 for three
  // floors (0.88 - 0.25) and for four (1.13 - 0.5).
  const Shape column =
      Opening(Arch(0.18, 0.27), kSky).Row(house.floors - 1, {0, kHouseFloor, 0}).At(0, height / 2 + 0.08, 0);
  const Shape walls = Box(kHouseWidth, height, kHouseDepth, 0.025).Paint(house.plaster).On(0, 0, 0) +
                      ArchedDoor(0.24, 0.4, house.shutters).At(0, 0.02, front) + column.At(0, 0, -front);
  // The houses stand wall to wall, so the one at x = 0 gets no side windows and the others get
  // them on the outer wall, which the sign of x selects. The comparison is exact because AddHouses
  // passes a literal 0.
  const Shape side =
      house.x == 0 ? Shape() : column.Turn(90).At(std::copysign(kHouseWidth / 2, house.x), 0, 0);
  row.Add(house.name + " house", (walls + side).At(house.x, 0, 0));
  // These names are joined from the house's name, and AddHouses refers to them as whole strings
  // such as "Blue windows". A change to either half of a name has to be made there as well.
  row.Add(house.name + " windows", ShutteredWindow(0.22, 0.27, house.shutters)
                                       .Row(house.floors - 1, {0, kHouseFloor, 0})
                                       .At(house.x, height / 2 + 0.1, front))
      .Needs(house.name + " house");
  row.Add(house.name + " roof", TiledRoof(kHouseDepth, kHouseWidth - 0.02, 0.26, house.plaster,
                                          Mix(kTerracotta, house.plaster, 0.12))
                                    .Turn(90)
                                    .At(house.x, height - 0.01, 0))
      .Needs(house.name + " house");
}

Shape Laundry() {
  const Outline shirt = Symmetric({{0.07, -0.2}, {0.07, -0.08}, {0.13, -0.1}, {0.14, -0.03}, {0.06, 0}});
  return Rod({-0.5, 0, 0}, {0.5, 0, 0}, 0.012) + Rod({0.49, 0, 0}, {0.49, 0, 0.12}, 0.015).MirrorX() +
         Extrude(shirt, 0.03, 0).Paint(kSnow).At(-0.3, 0, 0) +
         Box(0.16, 0.2, 0.03, 0).Paint(kViolet).At(0, -0.09, 0) +
         Extrude(shirt, 0.03, 0).Paint(kLime).At(0.3, 0, 0);
}

void AddHouses(DioramaLayer& row) {
  AddHouse(row, {"Blue", -kHouseWidth, 3, kSky, kNavy});
  AddHouse(row, {"Yellow", 0, 4, kOchre, kFlagGreen});
  AddHouse(row, {"Red", kHouseWidth, 3, kCoral, kTeal});
  // x = -0.36 is the seam between the blue and the yellow house; the line reaches 0.5 to each
  // side, in front of the windows of both.
  row.Add("Laundry", Laundry().At(-0.36, 1.08, -kHouseDepth / 2 - 0.11))
      .Needs("Blue windows")
      .Needs("Yellow windows");
  row.Add("Geraniums", Geraniums(0.4, kPink).At(0, 1.5, -kHouseDepth / 2 - 0.1)).Needs("Yellow windows");
  row.Add("Awning", StripedAwning(5, 0.6, 0.2, kBlue).At(kHouseWidth, 0.56, -kHouseDepth / 2))
      .Needs("Red house");
  row.Add("Cat", SittingCat(0.32, kSlate).Turn(-25).At(0, 2.43, -0.25)).Needs("Yellow roof");
  row.Add("Chimney", FunnelChimney(kOchre).At(kHouseWidth + 0.15, 1.7, 0.15)).Needs("Red roof");
}

/// The bridge lies along x. Its deck is level within kCrown of the middle, and falls from there to each end.
constexpr float kSpan = 1.45, kCrown = 0.26, kDeck = 0.82, kFall = 0.42, kBreadth = 0.84;

/// The underside of the arch, from left to right, grown by `by`.
Outline Soffit(float by) {
  // The arc is a circle of radius 0.88 + by, which the loop flattens to a height of 0.6 + by. The
  // band thus grows as much upwards as sideways: 0.11 gives 0.99 by 0.71.
  Outline curve = Arc({0, 0}, 0.88f + by, 180, 0);
  for (Vec2& point : curve) point.y *= (0.6f + by) / (0.88f + by);
  return curve;
}

/// Sets something that stands on y = 0, to the right of the crown, on the slope of the deck.
Shape Sloped(const Shape& level) {
  // Points are only shifted up or down, so posts stay upright while rails take the slope. The
  // shift depends on x, so a shape must have its place along the bridge before it comes here. At x
  // = 0.74 it is 0.82 - 0.42 * 0.48 = 0.618.
  return level.Deform([](Vec3 p) { return Vec3(p.x, p.y + kDeck - kFall * (p.x - kCrown), p.z); });
}

Shape BridgeArch() {
  const float end = kDeck - kFall * (kSpan - kCrown);
  // Listed from right to left, because Soffit ends on the right. Joined, the two run once round
  // the bridge, under the arch and back over the deck. The end height is 0.82 - 0.42 * 1.19 =
  // 0.32.
  const Outline deck{{kSpan, 0}, {kSpan, end}, {kCrown, kDeck}, {-kCrown, kDeck}, {-kSpan, end}, {-kSpan, 0}};
  return Extrude(Soffit(0) + deck, kBreadth, 0).Paint(kCream);
}

Shape Voussoirs() {
  const Outline inner = Soffit(-0.012), outer = Soffit(0.11);
  // The outer curve is appended backwards, so that the outline goes out along one edge and returns
  // along the other. In the same direction it would cross itself.
  const Shape ring = Extrude(inner + Outline(outer.rbegin(), outer.rend()), 0.06, 0).Paint(kRose);
  return ring.At(0, 0, kBreadth / 2).MirrorZ() +
         Box(0.15, 0.19, kBreadth + 0.1, 0.02).Paint(kSun).At(0, 0.66, 0);
}

Shape BridgeSteps() {
  return Repeat(10,
                [](int i) {
                  // Each step is as wide as the spacing, 0.137, and falls by 0.0575. The tops are
                  // 0.03 above the slope, so the first, at x = 0.33, comes out at 0.8206, level
                  // with the crown. The tenth reaches 1.63, beyond kSpan and on to the quay.
                  const float x = kCrown + 0.07f + 0.137f * i;
                  return Box(0.137, 0.16, kBreadth - 0.12, 0)
                      .Paint(i % 2 ? kPaving : kSand)
                      .At(x, kDeck - kFall * (x - kCrown) - 0.05, 0);
                })
      .MirrorX();
}

Shape Parapets() {
  // The right flight is placed between kCrown and kSpan, sloped and only then mirrored, as Sloped
  // is right for positive x only. The level piece of 2 * kCrown closes the middle.
  const Shape rail = Sloped(Balustrade(9, kSpan - kCrown, 0.2).At((kSpan + kCrown) / 2, 0, 0)).MirrorX() +
                     Balustrade(4, 2 * kCrown, 0.2).At(0, kDeck, 0);
  return rail.Paint(kMarble).At(0, -0.005, kBreadth / 2 - 0.03).MirrorZ();
}

Shape Shops(Color shutters) {
  // Four bays of 0.24 are 0.96 long, so centred at kCrown + 0.48 they start where the slope does.
  // The box behind the arches is shallower than the arcade, 0.36 against 0.44, which leaves the
  // pillars standing out.
  return Sloped((Arcade(4, 0.24, 0.46, 0.44, {0.16, 0.38}).Paint(kMarble) +
                 Box(0.9, 0.42, 0.36, 0).Paint(shutters).On(0, 0, 0))
                    .At(kCrown + 0.48, 0, 0));
}

void AddBridge(DioramaLayer& bridge) {
  bridge.Add("Arch stones", Voussoirs());
  bridge.Add("Steps", BridgeSteps());
  bridge.Add("Parapets", Parapets()).Needs("Steps");
  // Half a turn takes the row to the left slope. The slope is already in the shape, so it falls
  // outwards there too.
  bridge.Add("Blue shops", Shops(kBlue).Turn(180)).Needs("Steps");
  bridge.Add("Green shops", Shops(kTeal)).Needs("Steps");
  bridge.Add("Portico", Arcade(1, 0.56, 0.66, 0.54, {0.34, 0.54}).Paint(kMarble).At(0, kDeck, 0))
      .Needs("Steps");
  const Shape roof =
      Extrude(Gable(0.58, 0.17), 1.0, 0.015).Turn(90).Paint(kTerracotta).At(kCrown + 0.51, 0.45, 0);
  // One piece roofs both rows, so it needs both of them.
  bridge.Add("Shop roofs", Sloped(roof).MirrorX()).Needs("Blue shops").Needs("Green shops");
  // The portico is 0.66 high on the deck, so 0.655 sinks the pediment into it by 0.005 and hides
  // the joint.
  bridge
      .Add("Pediment", (TiledRoof(0.54, 0.6, 0.2, kMarble).Turn(90) +
                        Extrude(Circle(0.05), 0.56, 0).Paint(kSun).At(0, 0.08, 0))
                           .At(0, kDeck + 0.655, 0))
      .Needs("Portico");
  bridge.Add("Flowers", Geraniums(0.5).At(0, kDeck + 0.02, -kBreadth / 2 - 0.06)).Needs("Parapets");
  bridge.Add("Lamp", IronLamp(0.72).At(kSpan - 0.07, 0.34, 0.04 - kBreadth / 2)).Needs("Parapets");
}

/// The bell tower is square.
constexpr float kShaft = 0.56, kShaftTop = 1.85;

Shape Shaft() {
  // The arches are cut up to 0.1 below the top of the arcade, so what remains reads as tall ribs.
  // They start at 0.4, just inside the plinth that Venice gives to the layer, whose top is at
  // 0.41.
  const Shape ribs =
      Arcade(3, 0.19, kShaftTop - 0.4, 0.04, {0.11, kShaftTop - 0.5}).At(0, 0.4, -kShaft / 2).Ring(4);
  return Box(kShaft, kShaftTop - 0.41, kShaft, 0).Paint(Darker(kBrick, 0.12)).On(0, 0.4, 0) +
         ribs.Paint(kTerracotta);
}

Shape ClockFace() {
  // All parts share one centre, and each is thicker than the one it lies on: 0.06, 0.075, then
  // 0.09 and 0.095 for the hands. That is what makes them show, and keeps the hands from
  // flickering where they cross.
  return Extrude(Circle(0.2), 0.06, 0).Paint(kSun) + Extrude(Circle(0.16), 0.075, 0).Paint(kNavy) +
         (Box(0.028, 0.14, 0.09, 0).At(0, 0.06, 0) + Box(0.11, 0.028, 0.095, 0).At(0.045, 0, 0)).Paint(kSun);
}

Shape Angel() {
  return Statue(0.3, kSun) + Leaf(0.22, 0.1, 0, 0.03).Roll(-40).At(0.02, 0.14, 0.04).MirrorX().Paint(kSun);
}

void AddBellTower(DioramaLayer& tower) {
  tower.Add("Door", ArchedDoor(0.2, 0.3, kTeal).Turn(-90).At(0.33, 0.02, 0));
  tower.Add("Shaft", Shaft());
  tower.Add("Clock", ClockFace().At(0, 1.45, -kShaft / 2 - 0.03));
  // Used three times: under the bell, over the belfry and, at 0.85 of the size, over the attic.
  const Shape ledge = Box(0.72, 0.06, 0.72, 0.02).Paint(kMarble);
  const Shape bell =
      Lathe({{0.19, 0}, {0.13, 0.08}, {0.11, 0.22}, {0.03, 0.28}, {0.03, 0.32}}, 0.02).Paint(kSun);
  // From here up everything is stacked by hand above kShaftTop: ledge 0.02, belfry 0.045, attic
  // 0.58, spire 0.75, angel 1.45. Each overlaps the one below slightly, so a change of height
  // means moving all that stands on it.
  tower.Add("Bell", (ledge + bell.At(0, 0.03, 0)).At(0, kShaftTop + 0.02, 0));
  tower.Add("Belfry", (Arcade(3, 0.18, 0.36, 0.06, {0.125, 0.29}).Paint(kMarble).At(0.03, 0, -0.27).Ring(4) +
                       ledge.At(0, 0.37, 0))
                          .At(0, kShaftTop + 0.045, 0));
  const Shape plaque = Extrude(Polygon(4, 0.11), 0.03, 0).Paint(kMarble).At(0, 0, -0.26).Ring(4);
  tower.Add("Attic",
            (Box(0.52, 0.28, 0.52, 0.02).Paint(kTerracotta) + plaque + ledge.Scale(0.85).At(0, 0.15, 0))
                .At(0, kShaftTop + 0.58, 0));
  // The rod runs from a corner of the spire's 0.5 base to near its tip at 0.72, and Ring repeats
  // it on the other three edges.
  const Shape hips = Rod({0.25, 0, 0.25}, {0.015, 0.72, 0.015}, 0.018).Ring(4).Paint(kMarble);
  tower.Add("Spire", (Pyramid(0.5, 0.5, 0.72, 0.08).Paint(kVerdigris) + hips).At(0, kShaftTop + 0.75, 0));
  tower.Add("Angel", Angel().At(0, kShaftTop + 1.45, 0)).AnyTurn();
}

/// The gondola's prow is at +x, and its floor at this height above the water.
constexpr float kBoards = 0.185;

Shape Hull() {
  // The sections run from stern to prow, with both ends raised. Gunwales follows this shape
  // through points of its own, so reshape the two together.
  return Body({{-1.15, 0.46, 0.025, 0.02},
               {-0.92, 0.24, 0.085, 0.11},
               {-0.5, 0.08, 0.12, 0.24},
               {0, 0.05, 0.125, 0.28},
               {0.5, 0.08, 0.12, 0.24},
               {0.9, 0.21, 0.085, 0.11},
               {1.12, 0.39, 0.035, 0.02}},
              0.45)
      .Paint(kLacquer);
}

Shape Gunwales() {
  const Path edge{{-1.08, 0.42, 0.03}, {-0.88, 0.29, 0.11}, {-0.5, 0.2, 0.22}, {0, 0.18, 0.26},
                  {0.5, 0.2, 0.22},    {0.86, 0.27, 0.11},  {1.06, 0.37, 0.03}};
  return Tube(edge, 0.022).MirrorZ().Paint(kSun);
}

/// The steel comb on the prow.
Shape Ferro() {
  const Outline blade{{-0.04, -0.08}, {0.04, -0.04}, {0.04, 0.27},  {0.17, 0.27},
                      {0.13, 0.38},   {0.02, 0.43},  {-0.09, 0.39}, {-0.03, 0.28}};
  // Row centres the four teeth on y = 0.12, at 0.03, 0.09, 0.15 and 0.21, below the head of the
  // blade that starts at 0.27.
  return (Extrude(blade, 0.045, 0) + Box(0.13, 0.032, 0.035, 0).Row(4, {0, 0.06, 0}).At(0.09, 0.12, 0))
      .Paint(kSnow);
}

Shape LoveSeat() {
  return Extrude(Heart(0.5), 0.07, 0.025).Turn(90).Paint(kRed).At(-0.16, 0.24, 0) +
         Box(0.26, 0.09, 0.42, 0.035).Paint(kRed).On(-0.02, 0, 0);
}

/// Sunk to the waist in the seat, with the legs out in front.
Shape Seated(const Townsperson& person) {
  const Shape figure = person.Figure().Deform([](Vec3 p) {
    // This is negative below the waist at 0.26 and zero above it, so the upper body stays as it is
    // and the two halves meet without a step. A foot at y = 0 gets -0.26: it rises to 0.156 and
    // moves 0.26 forwards. Lowering the figure by 0.26 then brings the waist to the origin.
    const float below = std::min(0.f, p.y - 0.26f);
    return Vec3(p.x, p.y - 0.6f * below, p.z + below);
  });
  return figure.At(0, -0.26, 0);
}

void AddGondola(DioramaLayer& gondola) {
  gondola.Add("Carpet", Slab(Oval(1.25, 0.44), 0.05, 0).Paint(kPlum).At(0.03, kBoards - 0.01, 0));
  gondola.Add("Gunwales", Gunwales());
  gondola.Add("Ferro", Ferro().At(1.11, 0.38, 0));
  gondola.Add(
      "Stern curl",
      Tube({{-1.13, 0.45, 0}, {-1.19, 0.58, 0}, {-1.13, 0.67, 0}, {-1.06, 0.62, 0}, {-1.1, 0.57, 0}}, 0.028)
          .Paint(kSun));
  gondola.Add("Seat", LoveSeat().At(-0.05, kBoards, 0)).Needs("Carpet");
  // Fields not named here keep the defaults of Townsperson. Designated initialisers must follow
  // the order in which the fields are declared.
  const Townsperson lady{
      .shirt = kLemon, .trousers = kLemon, .hair = kBrick, .leftHand = {-0.3, 0.75, -0.08}};
  // The figure faces -z, and the turn by -90 degrees points it at the prow. It sits at kBoards +
  // 0.09, the top of the cushion in LoveSeat. The bun is added after Seated, so its height counts
  // from the waist.
  gondola
      .Add("Passenger", (Seated(lady) + Ball(0.11).Paint(kBrick).At(0, 0.76, 0.1))
                            .Scale(0.62)
                            .Turn(-90)
                            .At(-0.05, kBoards + 0.09, 0))
      .Needs("Seat");
  gondola.Add("Roses", Geraniums(0.28).Turn(90).At(0.45, kBoards, 0)).Needs("Carpet");
  gondola.Add("Lantern", IronLamp(0.42).At(0.78, 0.24, 0));
  const Townsperson rower{
      .trousers = kInk, .leftHand = {-0.2, 0.5, -0.22}, .rightHand = {0.02, 0.62, -0.28}, .stripes = kRed};
  gondola.Add("Gondolier", (rower.Figure() + StrawHat(kRed)).Scale(0.72).Turn(-70).At(-0.68, 0.235, 0));
  // In the gondola's coordinates, not taken from the rower. His right hand, after the scale, turn
  // and move above, is near (-0.49, 0.68, -0.06), so a new pose or place needs a new grip.
  const Vec3 grip(-0.47, 0.71, -0.02), blade(-0.75, 0.16, -0.45);
  // The blade carries on in line with the shaft for 35% of its length, down to y = -0.03, just
  // under the water.
  gondola
      .Add("Oar", (Rod(grip, blade, 0.02) + Beam(blade, blade + (blade - grip) * 0.35, 0.11, 0.03, 0.01))
                      .Paint(kWood))
      .Needs("Gondolier");
}

Shape Canal() {
  const Shape ripple =
      Tube({{-0.16, 0, 0}, {-0.05, 0, 0.03}, {0.05, 0, -0.02}, {0.16, 0, 0.01}}, 0.018).Paint(kGlass);
  Shape canal = Plot(Rectangle(4.7, 4.4, 0.3), kLagoon, kBlue);
  // An Outline serves here as a plain list of places, and the second coordinate of each is used as
  // z.
  for (const Vec2 at : Outline{{1.9, -1.9},
                               {0.2, -2},
                               {1.1, -1.95},
                               {1.9, -0.7},
                               {0.1, -0.45},
                               {0.7, 0.1},
                               {0.2, 1.3},
                               {0.8, 1.95}})
    canal += ripple.At(at.x, 0, at.y);
  return canal;
}

Shape Quay(const Outline& outline) {
  const Outline edge = Rounded(outline, 0.2);
  // The brick runs from -0.05 to 0.13 and the paving from 0.11 to kQuay, so they overlap by 0.02.
  // The paving juts out by 0.03 as a kerb, and its top is where Venice puts whatever stands
  // ashore.
  return Slab(Inset(edge, 0.03), kQuay, 0).Paint(kBrick).On(0, -0.05, 0) +
         Slab(edge, 0.07, 0.02).Paint(kPaving).On(0, kQuay - 0.07, 0);
}

Shape MooringPole(float height, Color color) {
  return Rod({0, -0.03, 0}, kUp * height, 0.045).Stripes(color, {0.06, 0.16, 0}) +
         Ball(0.065).Paint(kSun).At(0, height + 0.03, 0);
}

Shape MarketBoat() {
  const Shape hull = Body(
      {{-0.42, 0.08, 0.06, 0.1}, {-0.1, 0.04, 0.1, 0.19}, {0.25, 0.06, 0.09, 0.14}, {0.48, 0.14, 0.02, 0.02}},
      0.6);
  // Three balls in a ring and a fourth in the hollow on top. The heap is left unpainted so that it
  // can be used in two colours.
  const Shape heap = Ball(0.055).At(0, 0, 0.055).Ring(3) + Ball(0.055).At(0, 0.07, 0);
  return hull.Paint(kRed).PaintFacing(kWood, kUp) + heap.Paint(kOrange).At(-0.2, 0.17, 0) +
         heap.Paint(kLime).At(0.08, 0.17, 0);
}

Shape Wellhead() {
  return Lathe({{0.24, 0}, {0.24, 0.04}, {0.15, 0.04}, {0.19, 0.24}}).Paint(kMarble) +
         Cylinder(0.14, 0.02, 0).Paint(kLagoon).At(0, 0.24, 0) +
         Frame(Arch(0.35, 0.32), 0.03, 0.03, 0).Paint(kNavy).At(0, 0.2, 0) +
         Cone(0.04, 0.055, 0.09, 0).Paint(kWood).At(0, 0.45, 0);
}

void Venice(Diorama& model) {
  // These references are filled and placed after further calls to Layer, so they have to stay
  // valid while the model grows.
  DioramaLayer& palazzo =
      model.Layer("Palazzo", Box(kSide - 0.16, kStorey, kSide - 0.16, 0).Paint(kShade).On(0, 0, 0) +
                                 Box(kSide + 0.06, 0.06, kSide + 0.06, 0.02).Paint(kStone));
  AddPalazzo(palazzo);
  DioramaLayer& houses = model.Layer("Houses", Box(2.24, 0.06, 1.0, 0.02).Paint(kStone).At(0, 0, -0.03));
  AddHouses(houses);
  DioramaLayer& bridge = model.Layer("Bridge", BridgeArch());
  AddBridge(bridge);
  DioramaLayer& tower = model.Layer("Tower", Box(0.66, 0.42, 0.66, 0.025).Paint(kMarble).On(0, -0.01, 0));
  AddBellTower(tower);
  DioramaLayer& gondola = model.Layer("Gondola", Hull());
  AddGondola(gondola);

  DioramaLayer& venice = model.Layer("Venice", Canal());
  // The inner corners make the quay wider at the back: its edge is at x = -0.42 beside the bridge
  // and at 0 from z = 1.05 on, where the row of houses reaches to about -0.04.
  venice.Add("Long quay", Quay({{-2.33, -2.1},
                                {-0.8, -2.1},
                                {-0.8, -0.2},
                                {-0.42, -0.2},
                                {-0.42, 1.05},
                                {0, 1.05},
                                {0, 2.18},
                                {-2.33, 2.18}}));
  venice.Add("Short quay", Quay({{1.35, -0.3}, {2.33, -0.3}, {2.33, 2.18}, {1.35, 2.18}}));
  venice.Add(palazzo, {-1.56, kQuay, -1.25});
  venice.Add(houses, {-1.16, kQuay, 1.64});
  // The arch is 0.88 to each side of x = 0.47, from -0.41 to 1.35, which are the edges of the two
  // quays. It spans just the open water, so moving a quay means moving or resizing the bridge.
  venice.Add(bridge, {0.47, -0.01, 0.4}).Needs("Long quay").Needs("Short quay");
  venice.Add(tower, {1.82, kQuay, 1.62});
  venice.Add(gondola, {1.0, 0, -1.45});
  venice.Add("Blue poles", MooringPole(0.8, kBlue).Row(2, {0, 0, 0.4}).At(-0.62, 0, -1.75));
  venice.Add("Red pole", MooringPole(0.7, kRed).At(2.15, 0, -0.5)).AnyTurn();
  venice.Add("Market boat", MarketBoat().Turn(90).At(0.65, 0, 1.55));
  venice.Add("Well", Wellhead().At(-1.45, kQuay, 0.72));
  venice.Add("Parasol", StripedParasol(0.42, 0.85, kViolet).At(-1.95, kQuay, 0.15));
  venice.Add("Lemon tree", PottedLemon(0.6).At(-1.0, kQuay, -0.28)).AnyTurn();
  venice.Add("Pigeons", Pigeon(0.22).Turn(20).At(1.7, kQuay, -0.16) +
                            Pigeon(0.2, kSnow).Turn(-60).At(2.05, kQuay, -0.12));
}

// Venice is handed over as a function and not called here. The same holds for the recipes of the
// other two scenes.
const Recipe kVenice({"Italy", 4, "venice", "Venice", "ヴェネツィア", {.gems = 35}, kSpecial}, Venice);

}  // namespace
}  // namespace kitbloom
