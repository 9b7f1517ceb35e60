// Big Ben's clock tower, with a wing of the Houses of Parliament and the square before them.
#include "../britain.h"

namespace kitbloom {
namespace {

/// Each layer of the tower is modelled about the middle of its own foot.
constexpr float kShaft = 0.86, kShaftHeight = 2.1, kClock = 1.12, kClockHeight = 1.16;
// The palace's front, back and end positions are worked out from these, but the window, pier and
// cresting spacings are typed as plain numbers, so a new length or depth means checking those as
// well.
constexpr float kHallLength = 1.5, kHallDepth = 0.9, kHallHeight = 1.0;
constexpr Color kHoney = Hex(0xFAC565), kTrim = Hex(0xFFE7B0), kGilt = Hex(0xFFB81F);
constexpr Color kLead = Hex(0x52689F), kLeaded = Hex(0x3F7FD6);

// The cap is sized from the radius alone: Pinnacle(0.04, 0.6) gets a cap 0.16 high, and a taller
// shaft would not change it.
Shape Pinnacle(float radius, float height) {
  return Cylinder(radius, height, 0).Paint(kTrim).On(0, 0, 0) +
         ConeRoof(1.3 * radius, 4 * radius, kHoney).At(0, height, 0);
}

/// One floor of the shaft, with `decoration` on each wall.
Shape Storey(float height, const Shape& decoration) {
  // The foot is at y 0, so storeys stack by adding up their heights. The ledge straddles the top
  // edge and covers the joint with the storey above.
  return Box(kShaft, height, kShaft, 0).Paint(kHoney).On(0, 0, 0) + OnEveryWall(decoration, kShaft) +
         OnEveryCorner(Box(0.15, height, 0.15, 0.03).Paint(kTrim).On(0, 0, 0), kShaft - 0.07) +
         Cornice(kShaft + 0.13, kShaft + 0.13, kTrim, 0.07).At(0, height - 0.05, 0);
}

Shape RibbedWindows(int count, float height) {
  // The windows share a strip 0.66 wide. Three of them get a step of 0.22 and a width of 0.132.
  // Row centres its copies, so one rib fewer at the same step puts each rib midway between two
  // windows. `count` must be at least 1.
  const float step = 0.66f / count;
  return LancetWindow(0.6 * step, height - 0.17, kTrim, kLeaded).Row(count, {step, 0, 0}).At(0, 0.07, 0) +
         Box(0.03, height, 0.07, 0).Paint(kTrim).Row(count - 1, {step, 0, 0}).On(0, 0, 0);
}

Shape Doorway(Color door) {
  // The door is 0.02 deeper than the solid surround, so it shows 0.01 proud of it instead of being
  // buried. The knobs are centred on the door's front face, at half its depth.
  return Extrude(Lancet(0.4, 0.52), 0.16, 0.02).Paint(kTrim) +
         Extrude(Lancet(0.27, 0.42), 0.18, 0).Paint(door) +
         Ball(0.022).Paint(kSun).At(0.045, 0.17, -0.09).MirrorX();
}

void AddTower(DioramaLayer& tower) {
  tower.Add("Steps", (Cornice(0.6, 0.3, kSnow, 0.05) + Cornice(0.5, 0.18, kSnow, 0.1)).At(0, 0, -0.56));
  tower.Add("Door", Doorway(kBark).At(0, 0.06, -kShaft / 2));
  // Each storey starts where the last one ends: 0.68 for the layer's base, then 0.66, 0.26 and 0.5
  // make 1.34, 1.6 and 2.1. That sum is kShaftHeight, where the clock is set, so a changed height
  // must be carried through all of them.
  tower.Add("First floor", Storey(0.66, RibbedWindows(3, 0.66)).At(0, 0.68, 0));
  tower.Add("Shields",
            Storey(0.26, (HeraldicShield(0.13, kLondonRed).Row(2, {0.42, 0, 0}) + HeraldicShield(0.13, kBlue))
                             .At(0, 0.035, 0))
                .At(0, 1.34, 0));
  tower.Add("Top floor", Storey(0.5, RibbedWindows(4, 0.5)).At(0, 1.6, 0));
}

Shape Dial() {
  const Shape hours = Repeat(12, [](int hour) {
    // Moving the mark out before rolling it swings it round the dial's centre; the other order
    // would spin it on the spot. Hours 0, 3, 6 and 9 leave no remainder and get the broad mark.
    return Box(hour % 3 ? 0.026 : 0.045, 0.075, 0.03, 0).At(0, 0.275, -0.04).Roll(30 * hour);
  });
  return Extrude(Circle(0.35), 0.09, 0).Paint(kWhite) + hours.Paint(kNavy) +
         Frame(Circle(0.39), 0.05, 0.13).Paint(kGilt);
}

/// Ten past ten.
Shape Hands() {
  // The pivot is the origin, with a short tail below it, so Roll turns a hand about the hub
  // whatever its length.
  const auto hand = [](float length) {
    return Extrude({{0, -0.06}, {0.036, 0}, {0, length}, {-0.036, 0}}, 0.03, 0);
  };
  // At 10:10 the hour hand is 55 degrees short of twelve and the minute hand 60 past it. Swapping
  // the signs would show the mirror image, which reads ten to two.
  return (hand(0.21).Roll(55) + hand(0.3).Roll(-60)).Paint(kNavy) + Ball(0.04).Paint(kGilt);
}

void AddClock(DioramaLayer& clock) {
  // Halfway up the stone case, which starts at 0.12 and is 1 high.
  constexpr float kMiddle = 0.62;
  const Shape panel = Box(0.86, 0.86, 0.04, 0).Paint(kNavy) +
                      Frame(Rectangle(0.9, 0.9), 0.04, 0.08, 0).Paint(kGilt) +
                      Ball(0.04).Paint(kGilt).At(0.335, 0.335, -0.015).MirrorX().MirrorY();
  clock.Add("Panels", OnEveryWall(panel.At(0, kMiddle, 0), kClock));
  // `face` lies on the front wall. `hub` brings the hands forward so that their backs, at 0.05,
  // clear the white face at 0.045.
  const Vec3 face(0, kMiddle, -kClock / 2), hub(0, 0, -0.065);
  clock.Add("Dial", Dial().At(face)).Needs("Panels");
  clock.Add("Hands", Hands().At(face + hub)).Needs("Dial");
  // The dial is set on the front wall before it is turned, so that it travels round the tower's
  // axis. Ring(2) gives the walls at 90 and 270 degrees and the last copy the one at 180. The
  // front is left out, as it has its own dial and hands.
  const Shape whole = (Dial() + Hands().At(hub)).At(face);
  clock.Add("Other dials", whole.Turn(90).Ring(2) + whole.Turn(180)).Needs("Panels");
  const Shape column =
      Cylinder(0.085, 1, 0).Paint(kTrim) + Cylinder(0.1, 0.05, 0).Paint(kGilt).Row(3, {0, 0.4, 0});
  clock.Add("Columns", OnEveryCorner(column.On(0, 0.12, 0), kClock - 0.06));
  const Shape studs = Box(0.07, 0.05, 0.03, 0).Paint(kPine).Row(8, {0.14, 0, 0}).At(0, 0.05, 0);
  clock.Add("Cornice",
            (Cornice(1.28, 1.28, kTrim, 0.1) + OnEveryWall(studs, 1.28)).At(0, kClockHeight - 0.08, 0));
  clock.Add("Pinnacles", (OnEveryCorner(Pinnacle(0.06, 0.2), kClock) +
                          OnEveryWall(Box(kClock, 0.07, 0.05, 0).Paint(kGilt).On(0, 0, 0), kClock))
                             .At(0, kClockHeight, 0));
}

/// The clock's stone case, on its corbels.
Shape ClockCase() {
  // The widths run upwards, so this roof flares out from near the shaft's width to just beyond the
  // case. The case starts at 0.12, sunk 0.02 into the 0.14 of corbelling.
  return SquareRoof({0.92, 1.2}, 0.14).Paint(kTrim) + Box(kClock, 1, kClock, 0).Paint(kHoney).On(0, 0.12, 0);
}

Shape Bell() {
  return Lathe(Curve({{0.23, 0}, {0.17, 0.08}, {0.14, 0.21}, {0.08, 0.28}, {0, 0.29}})).Paint(kGilt) +
         Torus(0.215, 0.022).Paint(kOrange).At(0, 0.015, 0) + Ball(0.04).Paint(kOrange).At(0, 0.31, 0);
}

/// Open arches round a square, under a ledge.
Shape Loggia(float width, float height, int arches, Color color) {
  // The openings are shares of the bay, so they narrow as `arches` grows: four across 0.92 gives
  // bays of 0.23 with openings of about 0.143. `arches` must be at least 1.
  const float bay = width / arches;
  const Shape wall = Extrude(Portal(bay, height, 0.62 * bay, 0.8 * height), 0.06, 0).Row(arches, {bay, 0, 0});
  return OnEveryWall(wall.Paint(color), width - 0.05) +
         Cornice(width + 0.1, width + 0.1, color, 0.06).At(0, height - 0.02, 0);
}

void AddSpire(DioramaLayer& spire) {
  spire.Add("Bell", Bell().At(0, 0.05, 0));
  // The arches close round the bell, so the bell has to be in place first.
  spire.Add("Belfry", Loggia(0.92, 0.35, 4, kTrim).At(0, 0.04, 0)).Needs("Bell");
  // The heights chain with a slight overlap: this roof ends at 0.84 with the lantern at 0.83, the
  // lantern's ledge ends at 1.11 with the steeple at 1.1, and the steeple ends at 1.66, where the
  // finial starts.
  spire.Add("Roof", SquareRoof({1, 0.7, 0.52}, 0.42).Gradient(kLead, Lighter(kLead)).At(0, 0.42, 0));
  // Only the depth is stretched, so the windows reach back into the sloping roof and keep their
  // shape from the front.
  const Shape dormer = LancetWindow(0.12, 0.17, kGilt, kNavy).Scale(1, 1, 2.2);
  spire.Add("Dormers", OnEveryWall(dormer.Row(3, {0.21, 0, 0}).At(0, 0.46, 0), 0.82));
  spire.Add("Lantern", (Loggia(0.48, 0.24, 3, kGilt) + Cornice(0.58, 0.58, kGilt, 0.04) +
                        Cornice(0.3, 0.3, kLemon, 0.23))
                           .At(0, 0.83, 0));
  spire.Add("Steeple", SquareRoof({0.56, 0.24, 0.05}, 0.56).Gradient(kLead, Lighter(kLead)).At(0, 1.1, 0));
  const Shape finial = Cone(0.07, 0.02, 0.08, 0) + Ball(0.055).At(0, 0.07, 0) +
                       Box(0.03, 0.2, 0.03, 0).At(0, 0.17, 0) +
                       Box(0.14, 0.03, 0.03, 0).At(0, 0.2, 0).Ring(4);
  spire.Add("Finial", finial.Paint(kGilt).At(0, 1.66, 0));
}

Shape Hall() {
  return Box(kHallLength, kHallHeight, kHallDepth, 0.02).Paint(kHoney).On(0, 0, 0) +
         Cornice(kHallLength + 0.06, kHallDepth + 0.08, kTrim).Row(2, {0, 0.48, 0}).At(0, 0.24, 0);
}

void AddPalace(DioramaLayer& palace) {
  // The end tower is 0.86 * 0.72, about 0.62, wide. Its centre is 0.26 beyond the hall's end, less
  // than half that width, so the two overlap by about 0.05 and leave no gap.
  constexpr float kEnd = -kHallLength / 2 - 0.26, kFront = -kHallDepth / 2;
  const Shape window = LancetWindow(0.2, 0.33, kTrim, kLeaded);
  const Shape row = window.Row(4, {0.35, 0, 0});
  // The lower pair is spaced 1.05, three times the upper step, so it lines up with the outermost
  // windows above and leaves the middle free for the porch.
  palace.Add("Front windows", row.At(0, 0.6, kFront) + window.Row(2, {1.05, 0, 0}).At(0, 0.11, kFront));
  palace.Add("Back windows", row.Row(2, {0, 0.49, 0}).At(0, 0.355, -kFront));
  palace.Add("Porch", Doorway(kLondonRed).Scale(1.15, 1, 1.6).At(0, 0, kFront - 0.03));
  const Shape pier = Pinnacle(0.04, 0.6).At(0, 0.52, 0);
  // Five piers at the windows' own step of 0.35 fall between and outside the four windows. MirrorZ
  // comes after the move to the front, which is what gives the back its piers.
  palace.Add("Parapet",
             pier.Row(5, {0.35, 0, 0}).At(0, 0, kFront - 0.02).MirrorZ() +
                 Box(kHallLength, 0.08, kHallDepth + 0.06, 0).Paint(kTrim).At(0, kHallHeight - 0.02, 0));
  const Shape cresting = Cone(0.03, 0, 0.1, 0).Paint(kGilt).Row(12, {0.12, 0, 0}).At(0, 0.42, 0);
  // The gable is extruded along z, so it needs the quarter turn to run its ridge along the hall.
  // The cresting is already laid out along x and is added afterwards.
  const Shape roof = Extrude(Gable(kHallDepth - 0.06, 0.42), kHallLength, 0.02).Turn(90).Paint(kLead);
  palace.Add("Roof",
             (roof.Stripes(Lighter(kLead, 0.12), {0, 0.14, 0}) + cresting).At(0, kHallHeight - 0.01, 0));
  // Scaling x and z alone slims the storey but keeps its height, so the room above still starts at
  // 0.75 and the turrets at 1.56, just over 0.75 + 0.8.
  palace.Add("End tower", Storey(0.75, RibbedWindows(2, 0.75)).Scale(0.72, 1, 0.72).At(kEnd, 0, 0));
  palace.Add("Upper room", Storey(0.8, LancetWindow(0.4, 0.58, kTrim, kLeaded).At(0, 0.1, 0))
                               .Scale(0.72, 1, 0.72)
                               .At(kEnd, 0.75, 0));
  palace.Add("Turrets",
             (OnEveryCorner(Pinnacle(0.06, 0.2), 0.58) + SquareRoof({0.56, 0.16}, 0.25).Paint(kLead))
                 .At(kEnd, 1.56, 0));
  palace.Add("Flag", Flagpole(0.72, UnionFlag(0.62)).At(kEnd, 1.79, 0));
}

Shape Statesman() {
  const Shape figure = Cone(0.1, 0.075, 0.26, 0.03).On(0, 0, 0) + Ball(0.06).At(0, 0.3, 0) +
                       Cylinder(0.08, 0.015, 0).At(0, 0.34, 0) + Cylinder(0.048, 0.09, 0).At(0, 0.38, 0) +
                       Tube({{0.07, 0.2, 0}, {0.15, 0.29, -0.03}}, 0.026) +
                       Tube({{-0.08, 0.2, 0}, {-0.11, 0.1, 0}}, 0.026);
  return Cornice(0.3, 0.3, kSnow, 0.06) + Cornice(0.22, 0.22, kSnow, 0.24) +
         figure.Paint(kTeal).At(0, 0.23, 0);
}

Shape RoseBed() {
  const Shape hedge = Box(0.7, 0.16, 0.24, 0.07).Paint(kLeaf).On(0, -0.01, 0);
  return hedge + Repeat(5, [](int i) {
           return Ball(0.05).Paint(i % 2 ? kSnow : kCoral).At(0.125 * (i - 2), 0.15, i % 2 ? 0.04 : -0.04);
         });
}

/// A lawn, with a road along its front.
Shape SquareGround() {
  // The lawn reaches forward to z -0.595 and the road, placed in AddSquare, back to -0.73. The
  // strip between them stays pavement.
  return Plot(Rectangle(3.9, 3.3, 0.55), kPavement, kBrick) +
         Slab(Rectangle(3.7, 2.15, 0.42), 0.06, 0.025).Paint(kGrass).At(0, 0, 0.48);
}

Shape Road() {
  return Slab(Rectangle(3.5, 0.8, 0.3), 0.04, 0.015).Paint(kTarmac) +
         Box(0.24, 0.055, 0.04, 0).Paint(kSnow).Row(7, {0.46, 0, 0});
}

void AddSquare(DioramaLayer& square) {
  square.Add("Road", Road().At(0, 0, -1.13));
  square.Add("Railings", Railings(15, 0.22).At(-0.75, 0, -0.55));
  square.Add("Roses", RoseBed().Turn(90).At(1.6, 0.03, 0.3));
  square.Add("Statue", Statesman().At(1.42, 0.02, -0.32));
  square.Add("Lamp", GasLamp(0.95).At(-1.68, 0, -0.6));
  square.Add("Plane tree", RoundTree(1.25).At(1.42, 0.02, 1.1));
  square.Add("Holly", Bush(0.3, kPine).At(-0.4, 0.02, 1.25));
  square.Add("Bus", SmallBus().At(-0.95, 0.02, -1.17));
  square.Add("Cab", BlackCab().Scale(0.7).At(0.95, 0.02, -1.25));
  square.Add("Constable", Constable(0.55).Turn(-20).At(0.28, 0.02, -0.5));
  square.Add("Bench", SlattedBench().Turn(180).At(0.5, 0.03, 1.25));
  square.Add("Pigeon", Pigeon(0.28).Turn(120).At(-1.15, 0.03, 1.25));
}

void BigBen(Diorama& model) {
  // This base storey is 0.68 high, the height at which AddTower puts the first floor. The layer
  // references are used again after later Layer calls, so they must stay valid as layers are
  // added.
  DioramaLayer& tower =
      model.Layer("Tower", Storey(0.68, LancetWindow(0.24, 0.38, kTrim, kLeaded).At(0, 0.16, 0)) +
                               Cornice(1.08, 1.08, kTrim, 0.1).At(0, -0.01, 0));
  AddTower(tower);
  DioramaLayer& clock = model.Layer("Clock", ClockCase());
  AddClock(clock);
  DioramaLayer& spire = model.Layer("Spire", Cornice(0.98, 0.98, kHoney, 0.06));
  AddSpire(spire);
  DioramaLayer& palace = model.Layer("Palace", Hall());
  AddPalace(palace);

  const Vec3 foot(0.72, 0.02, 0.4);
  DioramaLayer& square = model.Layer("Square", SquareGround());
  // The hall's right end comes to x 0.3 and the tower's left wall to 0.29, so moving either one
  // alone opens a gap or buries one in the other.
  square.Add(palace, {-0.45, 0.02, 0.45});
  square.Add(tower, foot);
  square.Add(clock, foot + kUp * kShaftHeight);
  square.Add(spire, foot + kUp * (kShaftHeight + kClockHeight));
  AddSquare(square);
}

const Recipe kBigBen({"Great Britain", 2, "big_ben", "Big Ben", "ビッグ・ベン", {.gold = 300}}, BigBen);

}  // namespace
}  // namespace kitbloom
