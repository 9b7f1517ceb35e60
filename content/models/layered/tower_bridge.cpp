// Tower Bridge, raised for a sailing boat while the traffic waits and a paddle steamer goes by.
#include "../britain.h"

namespace kitbloom {
namespace {

/// The bridge lies along x. A tower is modelled about its foot on the water, with its bank towards +x.
constexpr float kTower = 0.74, kTowerX = 1.15, kBridgeZ = 0.5;
// The floors in AddTower are stacked to meet these levels: 0.42 + 0.72 = 1.14, + 0.5 = 1.64, +
// 0.46 = 2.1 for the walkway and + 0.45 = 2.55 for the parapet. A change to one floor's height
// means moving everything above it.
constexpr float kRoadLevel = 0.42, kRoadWidth = 0.56, kWalkwayLevel = 2.1, kParapet = 2.55;
// The clear space between the faces of the towers: 2.3 - 0.74 = 1.56. The walkways are made
// exactly this long.
constexpr float kGap = 2 * kTowerX - kTower;
constexpr Color kAshlar = Hex(0xF2CE98), kQuoin = Hex(0xFFF6E2), kPaintwork = Hex(0x3AA5F7);
constexpr Color kRoofBlue = Hex(0x5670B4), kThames = Hex(0x27B9B4), kPane = Hex(0x3F74CC);

/// The corner turrets of one floor, and the ledge that closes it.
Shape TurretsAndLedge(float height) {
  const Shape turret =
      Cylinder(0.115, height, 0).On(0, 0, 0) + Cylinder(0.135, 0.05, 0).At(0, height - 0.025, 0);
  // The ledge ends 0.005 above the floor that it closes and is 0.04 wider on each side, so it
  // hides the joint with the next one.
  return OnEveryCorner(turret.Paint(kQuoin), kTower) +
         Box(kTower + 0.08, 0.05, kTower + 0.08, 0).Paint(kQuoin).At(0, height - 0.02, 0);
}

// The decoration is drawn once, for a single wall and from the foot of the floor, and OnEveryWall
// repeats it.
Shape TowerFloor(float height, const Shape& decoration) {
  return Box(kTower, height, kTower, 0).Paint(kAshlar).On(0, 0, 0) + OnEveryWall(decoration, kTower) +
         TurretsAndLedge(height);
}

Shape Windows(int count, float width, float height) {
  // Windows stand 0.02 apart. A row has to fit between the corner turrets, which leave 0.74 - 2 *
  // 0.115 = 0.51 of the wall; three windows of 0.13 take 0.43.
  return LancetWindow(width, height, kQuoin, kPane).Row(count, {width + 0.02, 0, 0}).At(0, 0.09, 0);
}

/// The floor that the road runs through.
Shape Archway() {
  // The portal is extruded along z and then turned, so that the opening runs along x with the
  // road. It is 0.48 wide and lets through the 0.46 strip of tarmac on the pier.
  return Extrude(Portal(kTower, 0.72, 0.48, 0.6), kTower, 0).Turn(90).Paint(kAshlar) + TurretsAndLedge(0.72) +
         Windows(1, 0.26, 0.42).At(0, 0.06, kTower / 2).MirrorZ();
}

// The surface of the road is at y = 0, so callers place it at kRoadLevel. The counts are rounded
// down to keep the last mark on the road: 1.14 / 0.26 gives 4 dashes, and 0.66 / 0.26 gives 2.
Shape Roadway(float length) {
  const Shape parapet =
      Box(length, 0.15, 0.05, 0.02).Paint(kPaintwork) +
      Box(0.09, 0.05, 0.065, 0).Paint(kSnow).Row(static_cast<int>(length / 0.16f), {0.15, 0, 0});
  return Box(length, 0.08, kRoadWidth, 0).Paint(kTarmac).At(0, -0.04, 0) +
         parapet.At(0, 0, kRoadWidth / 2).MirrorZ() +
         Box(0.14, 0.012, 0.03, 0).Paint(kSnow).Row(static_cast<int>(length / 0.26f), {0.26, 0, 0});
}

/// The chains sweep down from the tower to the gate on the bank, and the road hangs from them.
Shape Chains() {
  constexpr int kHangers = 4;
  const auto link = [](int i) {
    const float t = static_cast<float>(i) / kHangers;
    // Squaring 1 - t makes the chain steep at the tower and flat at the gate: it falls from 2.15
    // to about 1.21 halfway and ends at 0.9.
    return Vec3(Lerp(0.42, 1.45, t), Lerp(0.9, 2.15, (1 - t) * (1 - t)), 0);
  };
  // Only the inner links get a hanger, as the ends are held by tower and gate. The tube below
  // lists its five links by hand, so a new kHangers needs a new list as well.
  const Shape hangers = Repeat(kHangers - 1, [&](int i) {
    return Beam({link(i + 1).x, kRoadLevel, 0}, link(i + 1), 0.03, 0.03, 0);
  });
  return (Tube({link(0), link(1), link(2), link(3), link(4)}, 0.042).Paint(kPaintwork) + hangers.Paint(kSnow))
      .At(0, 0, kRoadWidth / 2 + 0.02)
      .MirrorZ();
}

Shape BankGate() {
  return Extrude(Portal(0.8, 0.72, 0.5, 0.6), 0.2, 0.02).Turn(90).Paint(kAshlar) +
         Cornice(0.27, 0.87, kQuoin, 0.06).At(0, 0.7, 0) +
         SquareRoof({1, 0.45}, 0.15).Scale(0.23, 1, 0.8).Paint(kRoofBlue).At(0, 0.75, 0);
}

Shape Pier() {
  const Outline prow =
      Rounded({{0, -0.92}, {0.52, -0.45}, {0.52, 0.45}, {0, 0.92}, {-0.52, 0.45}, {-0.52, -0.45}}, 0.2);
  return Slab(prow, kRoadLevel - 0.04, 0.02).Gradient(kSlate, kStone).On(0, -0.02, 0) +
         Slab(Inset(prow, -0.03), 0.08, 0.03).Paint(kQuoin).At(0, kRoadLevel - 0.04, 0) +
         Box(1.08, 0.02, 0.46, 0).Paint(kTarmac).At(0, kRoadLevel, 0);
}

/// `side` is 1 for the tower whose bank is towards +x, and -1 for its mirror image.
void AddTower(DioramaLayer& tower, float side, const Shape& flag, const Shape& vehicle) {
  // Each part is placed as for the +x bank and mirrored last, so its position flips along with its
  // shape. The return type is spelled out because a plain lambda would return a copy, and Needs
  // would then act on that copy.
  const auto add = [&](const char* name, const Shape& shape) -> DioramaPart& {
    return tower.Add(name, shape.Scale(side, 1, 1));
  };
  add("Archway", Archway().At(0, kRoadLevel, 0));
  const Shape balcony = Box(0.42, 0.1, 0.14, 0.02).Paint(kPaintwork).At(0, 0.07, -0.02);
  add("Balconies", TowerFloor(0.5, Windows(2, 0.18, 0.33) + balcony).At(0, 1.14, 0));
  add("Windows", TowerFloor(0.46, Windows(3, 0.13, 0.27)).At(0, 1.64, 0));
  const Shape rose =
      Extrude(Circle(0.13), 0.05, 0).Paint(kSun) + Extrude(Circle(0.095), 0.07, 0).Paint(kPane);
  add("Top floor", TowerFloor(0.45, rose.At(0, 0.2, 0)).At(0, kWalkwayLevel, 0));
  const Shape crown = Cone(0.07, 0.11, 0.1, 0) + Cone(0.045, 0.01, 0.14, 0).At(0, 0.1, 0);
  add("Roof", (SquareRoof({0.66, 0.14}, 0.62).Gradient(kRoofBlue, Lighter(kRoofBlue)) +
               crown.Paint(kSun).At(0, 0.66, 0))
                  .At(0, kParapet, 0));
  const Shape dormer = Extrude(Lancet(0.24, 0.32), 0.2, 0).Paint(kQuoin) +
                       Extrude(Lancet(0.12, 0.19), 0.22, 0).Paint(kPane).At(0, 0.05, 0);
  // The dormers stand on a square of 0.52, inside the roof's base of 0.66, so they grow out of its
  // slopes.
  add("Dormers", OnEveryWall(dormer, 0.52).At(0, kParapet, 0)).Needs("Roof");
  const Shape spire =
      Cylinder(0.115, 0.14, 0).Paint(kQuoin).On(0, 0, 0) + ConeRoof(0.145, 0.34, kRoofBlue).At(0, 0.13, 0);
  add("Spires", OnEveryCorner(spire, kTower).At(0, kParapet, 0));
  // Added directly and not through `add`, so the flag is never mirrored.
  tower.Add("Flag", Flagpole(0.45, flag).At(0, kParapet + 0.76, 0));
  // Runs from x = 0.5 to 1.64. The near end lies on the pier's tarmac, which reaches 0.54, and the
  // far end passes under the gate.
  add("Road", Roadway(1.14).At(1.07, kRoadLevel, 0));
  add("Gate", BankGate().At(1.52, kRoadLevel - 0.06, 0)).Needs("Road");
  add("Chains", Chains()).Needs("Top floor").Needs("Gate");
  add("Traffic", vehicle.Turn(180).At(0.95, kRoadLevel, 0)).Needs("Road");
  add("Lamp", GasLamp(0.55).At(0, kRoadLevel, -0.7));
}

void AddWalkways(DioramaLayer& walkways) {
  // Shapes are drawn facing -z and moved to the front walkway; the mirrored copy then faces
  // outwards at the back.
  const auto both = [](const Shape& shape) { return shape.At(0, 0, -0.19).MirrorZ(); };
  walkways.Add("Galleries", both(Box(kGap, 0.22, 0.16, 0).Paint(kPane).At(0, 0.15, 0)));
  // The beams are 0.2 deep against the gallery's 0.16, so the lattice shows on both faces of the
  // glass.
  const Shape cross = Beam({-0.095, 0.05, 0}, {0.095, 0.25, 0}, 0.2, 0.03, 0).MirrorX();
  walkways.Add("Lattice", both(cross.Paint(kSnow).Row(8, {0.19, 0, 0}))).Needs("Galleries");
  walkways.Add("Roofs", both(Cornice(kGap, 0.24, kPaintwork, 0.07).At(0, 0.25, 0)));
  const Shape arms = HeraldicShield(0.26, kSun) + HeraldicShield(0.19, kLondonRed).At(0, 0.05, -0.012) +
                     Ball(0.045).Paint(kSun).Row(3, {0.08, 0, 0}).At(0, 0.33, 0);
  walkways.Add("Crests", both(arms.At(0, 0.03, -0.13))).Needs("Roofs");
  walkways.Add("Bunting", PennantString({-0.66, -0.02, -0.29}, {0.66, -0.02, -0.29}, 7, 0.15)).Turns({0});
}

Shape SteamerHull() {
  const Outline deck =
      Blob({{0.9, 0}, {0.45, 0.24}, {-0.4, 0.26}, {-0.8, 0.14}, {-0.8, -0.14}, {-0.4, -0.26}, {0.45, -0.24}});
  // The red line is set at -0.04 from the middle of the 0.22 hull, before On lifts it. On the
  // water it ends up at y = 0.05.
  return Slab(deck, 0.22, 0.04).Paint(kNavy).PaintBelow(kLondonRed, -0.04).On(0, -0.02, 0) +
         Slab(Inset(deck, 0.04), 0.04, 0).Paint(kCrust).At(0, 0.195, 0);
}

void AddSteamer(DioramaLayer& steamer) {
  const auto cabin = [](int windows, Color roof) {
    // The cabin grows with its windows: 0.96 for six and 0.36 for two.
    const float length = 0.15f * windows + 0.06f;
    return Cornice(length, 0.3, kSnow, 0.2) + CabinWindows(windows, 0.115, 0.09, 0.3).At(0, 0.115, 0) +
           Cornice(length + 0.06, 0.36, roof, 0.04).At(0, 0.19, 0);
  };
  steamer.Add("Saloon", cabin(6, kSnow).At(-0.02, 0.21, 0));
  const Shape spokes =
      Repeat(5, [](int i) { return Box(0.03, 0.11, 0.13, 0).At(0, 0.12, 0).Roll(32 * (i - 2)); });
  const Shape paddleBox =
      Extrude(Arch(0.44, 0.3), 0.11, 0.02).Paint(kLondonRed) + spokes.Paint(kSun).At(0, 0.07, 0);
  steamer.Add("Paddles", paddleBox.At(-0.05, 0, 0.29).MirrorZ());
  // Stands on the roof of the saloon, which ends at about 0.44. The 0.36 of the end windows is the
  // length of a cabin with two windows, so it has to change with that count.
  steamer.Add(
      "Wheelhouse",
      (cabin(2, kLondonRed) + CabinWindows(1, 0.2, 0.09, 0.36).Turn(90).At(0, 0.115, 0)).At(0.26, 0.43, 0));
  // The black band is painted before the funnel leans, so it stays square to it.
  steamer.Add("Funnel",
              Cylinder(0.085, 0.38, 0.015).Paint(kSun).PaintAbove(kInk, 0.1).Roll(8).At(-0.16, 0.61, 0));
  steamer.Add("Smoke", Billow(0.17).At(-0.28, 0.85, 0)).Needs("Funnel");
  steamer.Add("Life ring", LifeRing(0.09).Pitch(90).At(0.45, 0.14, -0.25)).Turns({0});
  steamer.Add("Pennant", PennantPole(0.45, kLondonRed).Turn(180).At(-0.68, 0.2, 0));
}

/// The two halves of the road, raised.
Shape Bascules() {
  const Shape girder =
      Extrude({{0, -0.06}, {0.66, -0.06}, {0.3, -0.13}, {0, -0.26}}, 0.05, 0).Paint(kPaintwork);
  // The road is first moved so that its end is at x = 0, which makes that end the hinge for Roll.
  // Its 0.66 then reaches 0.66 * cos 38 = 0.52 across, leaving about 0.26 open between the tips
  // for the sailing boat. Mirroring comes last, after the hinge is at the pier.
  return (Roadway(0.66).At(0.33, 0, 0) + girder.At(0, 0, 0.25).MirrorZ())
      .Roll(38)
      .At(0.5 - kTowerX, kRoadLevel, 0)
      .MirrorX();
}

Shape SailingBoat() {
  const Shape sails = Extrude({{0.04, 0.3}, {0.55, 0.3}, {0.04, 1.3}}, 0.04, 0.015).Paint(kCoral) +
                      Extrude({{-0.04, 0.3}, {-0.04, 1.1}, {-0.45, 0.3}}, 0.04, 0.015).Paint(kCream);
  return Dinghy(kSun) + sails + Rod(kZero, kUp * 1.38, 0.028).Paint(kBark);
}

Shape Buoy() {
  return Cylinder(0.14, 0.08, 0.03).Paint(kLondonRed).At(0, 0.02, 0) +
         Ball(0.045).Paint(kLemon).At(0, 0.33, 0) +
         Cone(0.09, 0.035, 0.26, 0).Paint(kLondonRed).Stripes(kSnow, {0, 0.17, 0}).At(0, 0.17, 0);
}

Shape Swan() {
  return (Ellipsoid(0.16, 0.08, 0.1).At(0, 0.04, 0) +
          Ellipsoid(0.13, 0.06, 0.035).Roll(-25).At(-0.05, 0.1, 0.07).MirrorZ() +
          Tube({{0.11, 0.06, 0}, {0.11, 0.17, 0}, {0.09, 0.25, 0}, {0.15, 0.27, 0}}, {0.04, 0.028, 0.04}))
             .Paint(kSnow) +
         Cone(0.025, 0, 0.08, 0).Roll(-105).Paint(kOrange).At(0.215, 0.255, 0) +
         Ball(0.01).Paint(kInk).At(0.16, 0.28, 0.035).MirrorZ();
}

/// The river between its two embankments.
Shape River() {
  const Shape bank = Box(0.56, kRoadLevel - 0.08, 3.4, 0.08).Gradient(kSlate, kStone).On(0, -0.04, 0) +
                     Box(0.6, 0.1, 3.44, 0.045).Paint(kGrass).At(0, kRoadLevel - 0.12, 0);
  return Plot(Rectangle(5.7, 3.5, 0.15), kThames, Darker(kThames, 0.15)) + bank.At(2.55, 0, 0).MirrorX();
}

void AddRiverLife(DioramaLayer& thames) {
  // The grass ends at kRoadLevel - 0.07, so things on the bank are sunk by 0.005 and do not float.
  constexpr float kBank = kRoadLevel - 0.075f;
  thames.Add("Sailing boat", SailingBoat().Scale(0.85).Turn(-75).At(0, 0, 0.25));
  thames.Add("Buoy", Buoy().At(1.65, 0, -0.6));
  thames.Add("Swan", Swan().Turn(160).At(1.6, 0, -1.3));
  thames.Add("Waves", Wavelets(2).At(-1.75, 0, -1.1)).Turns({0});
  thames.Add("Rowing boat", Dinghy(kCoral).Scale(0.55).Turn(20).At(-0.3, 0, 1.42));
  thames.Add("Plane tree", RoundTree(1.05).At(-2.55, kBank, -1.2));
  thames.Add("Maple", RoundTree(0.9, kOrange).At(2.55, kBank, 1.38));
  thames.Add("Bench", SlattedBench().Turn(90).At(2.6, kBank, -0.5));
  thames.Add("Constable", Constable(0.55).Turn(-15).At(2.55, kBank, -1.3));
  thames.Add("Holly", Bush(0.22, kPine).At(-2.55, kBank, 1.35));
}

void TowerBridge(Diorama& model) {
  model.yaw = 24;
  DioramaLayer& north = model.Layer("North", Pier());
  AddTower(north, 1, UnionFlag(0.46), SmallBus().Scale(0.76));
  DioramaLayer& south = model.Layer("South", Pier());
  AddTower(south, -1, EnglishFlag(0.46), BlackCab().Scale(0.66));
  DioramaLayer& walkways =
      model.Layer("Walkway", Box(kGap, 0.08, 0.24, 0.025).Paint(kPaintwork).At(0, 0.01, 0.19).MirrorZ() +
                                 Box(0.06, 0.04, 0.3, 0).Paint(kSnow).Row(5, {0.32, 0, 0}));
  AddWalkways(walkways);
  DioramaLayer& steamer = model.Layer("Steamer", SteamerHull());
  AddSteamer(steamer);

  DioramaLayer& thames = model.Layer("Thames", River());
  thames.Add(north, {kTowerX, 0, kBridgeZ});
  thames.Add(south, {-kTowerX, 0, kBridgeZ});
  // North and South are the names given to model.Layer above, so the strings have to match. The
  // raised road and the walkways are both centred between the towers and share their z.
  thames.Add("Bascules", Bascules().At(0, 0, kBridgeZ)).Needs("North").Needs("South");
  thames.Add(walkways, {0, kWalkwayLevel + 0.04, kBridgeZ}).Needs("North").Needs("South");
  thames.Add(steamer, {-0.3, 0, -1.2});
  AddRiverLife(thames);
}

const Recipe kTowerBridge(
    {"Great Britain", 4, "tower_bridge", "Tower Bridge", "タワーブリッジ", {.gems = 30}, kSpecial},
    TowerBridge);

}  // namespace
}  // namespace kitbloom
