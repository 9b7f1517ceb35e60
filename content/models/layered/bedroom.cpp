// A child's bedroom in lilac and pink, on a starry night.
#include <array>

#include "../indoors.h"

namespace kitbloom {
namespace {

constexpr Color kLilac = Hex(0xC2ABFF), kRose = Hex(0xFF7FA6), kBlush = Hex(0xFFD3E0),
                kPineWood = Hex(0xF2BC78);
// BedEnd and Bed both derive positions from the bed's size. Everything on the desk stands at
// kDeskTop, so the desk can change height without moving its things one by one.
constexpr float kBedWidth = 1.4, kBedLength = 2.2, kDeskTop = 0.85;

/// A board with a bowed top between two knobbed posts.
Shape BedEnd(float height, const Shape& ornament) {
  const float half = kBedWidth / 2;
  // Runs from right to left because it follows a bottom edge that runs from left to right;
  // together they close the board without crossing. At height 1.4 the top rises from 1.15 at the
  // posts to 1.4 in the middle. The height must exceed 0.45, or the corners would sink to the
  // bottom edge at 0.2.
  const Outline bow = Curve({{half, height - 0.25},
                             {0.35, height - 0.07},
                             {0, height},
                             {-0.35, height - 0.07},
                             {-half, height - 0.25}});
  const Shape post = Cylinder(0.07, height - 0.12, 0.02).Paint(kSnow).On(0, 0, 0) +
                     Ball(0.095).Paint(kSun).At(0, height - 0.06, 0);
  // The board is 0.1 thick and centred, so z = -0.05 is its front face, and MirrorZ repeats the
  // ornament on the back.
  return Extrude(Outline{{-half, 0.2}, {half, 0.2}} + bow, 0.1).Paint(kSnow) + post.At(half, 0, 0).MirrorX() +
         ornament.At(0, height - 0.28, -0.05).MirrorZ();
}

Shape Quilt() {
  constexpr std::array kPatches{kRose, kCream, kSky, kSun, kBlush};
  // Patches are 0.39 by 0.37 but only 0.36 and 0.34 apart, so they overlap and their rounded edges
  // leave seams without gaps. The colour index moves by 1 along a row and by 2 from row to row,
  // which keeps neighbours different, even diagonally: patch 6 is column 2 of row 1 and takes
  // index 4, kBlush.
  const Shape patches = Repeat(16, [&](int i) {
    const int column = i % 4, row = i / 4;
    return Box(0.39, 0.34, 0.37, 0.08)
        .Paint(kPatches[(column + 2 * row) % kPatches.size()])
        .At(0.36 * (column - 1.5), 0, -0.34 * row);
  });
  return patches + Box(1.52, 0.38, 0.26, 0.11).Paint(kBlush).At(0, 0.02, 0.25);
}

Shape TeddyBear() {
  const Shape head = Ellipsoid(0.19, 0.165, 0.165).Paint(kCrust).At(0, 0.48, 0);
  // Holds one ear, arm, leg and foot pad, and half of the bow, for MirrorX to double. The bow's
  // cone is 0.09 long and centred at x = -0.045, so the halves meet at x = 0.
  const Shape side = Ball(0.07).Paint(kCrust).At(0.14, 0.62, 0) +
                     Ball(0.04).Paint(kCream).At(0.14, 0.62, -0.04) +
                     Capsule(0.058, 0.25).Pitch(30).Roll(45).Paint(kCrust).At(0.18, 0.25, -0.05) +
                     Capsule(0.075, 0.28).Pitch(90).Turn(-25).Paint(kCrust).At(0.14, 0.075, -0.15) +
                     Ball(0.05).Paint(kCream).At(0.185, 0.08, -0.245) +
                     Cone(0.05, 0.01, 0.09, 0).Roll(-90).Paint(kRed).At(-0.045, 0.33, -0.135);
  return Ellipsoid(0.17, 0.2, 0.15).Paint(kCrust).On(0, 0, 0) + Ball(0.11).Paint(kCream).At(0, 0.18, -0.065) +
         head + BeadFace(head, 0.024) + side.MirrorX() +
         Ellipsoid(0.07, 0.055, 0.05).Paint(kCream).At(0, 0.445, -0.145) +
         Ball(0.025).Paint(kInk).At(0, 0.465, -0.19);
}

DioramaLayer& Bed(Diorama& model) {
  DioramaLayer& bed = model.Layer("Bed", Box(kBedWidth, 0.2, kBedLength).Paint(kPineWood).At(0, 0.28, 0) +
                                             SplayedLegs(1, 1.6, 0.2, kPineWood));
  bed.Add("Headboard", BedEnd(1.4, Cutout(Heart(0.28), kRose)).At(0, 0, kBedLength / 2));
  bed.Add("Footboard",
          BedEnd(0.72, Cutout(Star(5, 0.11, 0.055), kSun).Row(3, {0.35, 0, 0})).At(0, 0, -kBedLength / 2));
  bed.Add("Mattress",
          (Box(1.32, 0.3, 2.08, 0.1).Paint(kGlass) + Box(1.34, 0.06, 2.1, 0.028).Paint(kSnow)).At(0, 0.5, 0));
  // The patches are 0.34 high, so the quilt's top is at 0.75, and its sides hang down over the
  // mattress, whose top is at 0.65. What lies on the bed is placed by that height.
  bed.Add("Quilt", Quilt().At(0, 0.58, 0.15));
  // The pitch raises the end towards the headboard, so that the pillow leans on it.
  bed.Add("Pillow", PlumpCushion(1.05, 0.55, 0.26, kLemon).Pitch(-28).At(0, 0.8, 0.8));
  bed.Add("Heart cushion",
          Extrude(Heart(0.44), 0.16, 0.07).Paint(kRed).Pitch(35).Turn(-15).On(-0.33, 0.76, 0.52));
  bed.Add("Teddy bear", TeddyBear().Scale(1.1).Turn(-20).At(0.36, 0.73, 0.05));
  return bed;
}

Shape DeskLamp() {
  const Shape hood = Dome(0.16, 0.18).Paint(kCoral) + Ball(0.075).Paint(kLamplight);
  // Rolling the hood by 30 degrees brings its top back to the end of the arm near (0.12, 0.57),
  // while its mouth opens down and away from the stand.
  return Dome(0.13, 0.06).Paint(kCoral) +
         Tube({{0, 0, 0}, {-0.07, 0.28, 0}, {-0.02, 0.52, 0}, {0.12, 0.57, 0}}, 0.022).Paint(kSnow) +
         hood.Roll(30).At(0.2, 0.44, 0);
}

Shape OpenBook() {
  const Shape page =
      Box(0.22, 0.05, 0.3, 0.02).Paint(kSnow) + Box(0.14, 0.056, 0.018, 0).Paint(kSky).Row(4, {0, 0, 0.06});
  return Box(0.5, 0.03, 0.34, 0.012).Paint(kViolet).On(0, 0, 0) + page.Roll(6).At(0.11, 0.045, 0).MirrorX();
}

Shape PencilPot() {
  constexpr std::array kLeads{kRed, kBlue, kLeaf};
  return FilledBowl(0.095, 0.19, kSun, kBark) + Repeat(3, [&](int i) {
           const Shape pencil = Cylinder(0.024, 0.26, 0).Paint(kLeads[i]) +
                                Cone(0.024, 0, 0.07, 0).Paint(kSand).At(0, 0.165, 0);
           // The turn comes after the move, so it swings the pencil around the pot's axis; before
           // the move it would spin the pencil in place, and the three would coincide.
           return pencil.Roll(14).At(-0.045, 0.2, 0).Turn(120 * i);
         });
}

Shape Globe() {
  const Shape earth = Ball(0.18).Paint(kSky).PaintWhere(
      kGrass, [](Vec3 p) { return Noise(p * 7, 2) > 0.08f; }, 0.05);
  const Shape meridian = Torus(0.21, 0.018, 180).Roll(90).Turn(90).Roll(-15);
  return (earth + meridian.Paint(kBrass)).At(0, 0.31, 0) +
         Cone(0.11, 0.02, 0.11, 0.015).Paint(kBrass).On(0, 0, 0);
}

DioramaLayer& Desk(Diorama& model) {
  // Cabinet and legs end at 0.81, inside the board that spans 0.76 to 0.85, so no gap shows and
  // the surface lies exactly at kDeskTop. MirrorZ doubles the leg but not the cabinet.
  const Shape frame = Box(0.55, kDeskTop - 0.04, 0.62).On(0.48, 0, 0) +
                      Box(0.09, kDeskTop - 0.04, 0.09, 0.03).On(-0.7, 0, 0.25).MirrorZ();
  DioramaLayer& desk = model.Layer(
      "Desk", frame.Paint(kSnow) + Box(1.65, 0.09, 0.72, 0.04).Paint(kPineWood).At(0, kDeskTop - 0.045, 0));
  desk.Add("Drawers", Repeat(3, [](int i) {
             return DrawerFront(0.45, 0.21, Lighter(kTeal, 0.22f * i), kSun).At(0.48, 0.16 + 0.23 * i, -0.31);
           }));
  desk.Add("Stool", RoundStool(0.52, kRose, kSnow).At(-0.25, 0, -0.65));
  desk.Add("Desk lamp", DeskLamp().At(-0.64, kDeskTop, 0));
  desk.Add("Open book", OpenBook().At(-0.15, kDeskTop, -0.13));
  desk.Add("Pencils", PencilPot().At(0.24, kDeskTop, -0.02)).AnyTurn();
  desk.Add("Globe", Globe().At(0.6, kDeskTop, -0.06)).AnyTurn();
  // Comes last because the parts above are placed as if the desk faced the player, and must turn
  // together with it.
  BackToSideWall(desk);
  return desk;
}

Shape ToyBin(Color color) {
  return Box(0.48, 0.36, 0.38).Paint(color).On(0, 0, 0) +
         Cutout(Rectangle(0.18, 0.06, 0.028), kSnow).At(0, 0.24, -0.19);
}

Shape BuildingBlocks() {
  const Shape block = Box(0.17, 0.17, 0.17, 0.025);
  return block.Paint(kRed).On(-0.1, 0, 0) + block.Turn(15).Paint(kBlue).On(0.1, 0, 0) +
         Extrude(Gable(0.36, 0.19), 0.17, 0.025).Paint(kSun).At(0, 0.165, 0);
}

Shape ToyRocket() {
  const Shape hull = Lathe(Curve({{0.08, 0.08}, {0.135, 0.25}, {0.11, 0.46}, {0, 0.64}}))
                         .Paint(kSnow)
                         .PaintAbove(kRed, 0.47);
  const Shape fin = Extrude({{0.08, 0.1}, {0.21, 0}, {0.21, 0.15}, {0.1, 0.28}}, 0.04, 0.015).Paint(kRed);
  // HitFront finds the hull's surface at height 0.36, so the portholes stay on it if the profile
  // changes. The fins reach y = 0 while the hull starts at 0.08: the rocket stands on its fins.
  return hull + fin.Ring(4) + Dome(0.055, 0.025).Paint(kBlue).At(HitFront(hull, 0, 0.36)).Ring(4);
}

Shape PiggyBank() {
  const Shape body = Ellipsoid(0.17, 0.15, 0.18).Paint(kPink).At(0, 0.18, 0);
  const Shape side = Cylinder(0.04, 0.09, 0).Paint(kPink).On(0.08, 0, 0.08).MirrorZ() +
                     Cone(0.05, 0, 0.1, 0).Roll(-25).Paint(kRose).At(0.1, 0.32, -0.07);
  return body + BeadFace(body, 0.02) + side.MirrorX() +
         Extrude(Oval(0.11, 0.085), 0.07, 0.02).Paint(kRose).At(0, 0.16, -0.18) +
         Extrude(Circle(0.05), 0.02, 0).Paint(kBrass).At(0, 0.35, 0.02);
}

DioramaLayer& Toys(Diorama& model) {
  // The heights of the things below repeat these levels, so a board can't be moved without moving
  // what stands on it.
  DioramaLayer& toys = model.Layer("Toys", OpenShelves(1.25, 0.46, {0.1, 0.62, 1.14, 1.66}, kSnow, kMint));
  toys.Add("Toy bins", ToyBin(kSun).At(-0.26, 0.1, -0.03) + ToyBin(kViolet).At(0.26, 0.1, -0.03));
  toys.Add("Books", BookRow(5, 0.38, 0).At(-0.26, 0.62, -0.06));
  toys.Add("Blocks", BuildingBlocks().At(0.3, 0.62, -0.1));
  toys.Add("Piggy bank", PiggyBank().Turn(-20).At(-0.25, 1.14, -0.06));
  toys.Add("Comics", BookPile(3, 0.38, 5).At(0.27, 1.14, -0.06));
  toys.Add("Rocket", ToyRocket().At(0.28, 1.66, 0));
  toys.Add("Plant", LeafyPlant(0.6, kCoral).At(-0.28, 1.66, -0.04));
  return toys;
}

Shape Nightstand() {
  return SplayedLegs(0.32, 0.3, 0.2, kPineWood) + Box(0.52, 0.44, 0.48).Paint(kPineWood).On(0, 0.18, 0) +
         DrawerFront(0.42, 0.16, kSnow, kRose).Row(2, kUp * 0.18).At(0, 0.4, -0.23);
}

Shape NightWindow() {
  // The outer arc runs round the left from 60 to 300 degrees, and the inner one returns the
  // opposite way, from 255 to 105, to close the outline. Its centre is shifted by 0.09, so the
  // moon is thickest at the left, from x = -0.15 to -0.025, and thins to horns near x = 0.07.
  const Outline crescent = Arc({0, 0}, 0.15, 60, 300) + Arc({0.09, 0}, 0.115, 255, 105);
  const Shape star = Cutout(Star(5, 0.06, 0.028), kLamplight);
  const Shape sky = Cutout(crescent, kLemon).Roll(25).At(-0.19, 0.23, 0) + star.At(0.2, 0.26, 0) +
                    star.At(0.16, -0.2, 0) + star.At(-0.2, -0.28, 0);
  return RoomWindow(Arch(1, 1.1), kSnow, kBlue, kNavy) + sky.At(0, 0, -0.05);
}

Shape BunnySlippers() {
  const Shape toe = Dome(0.1, 0.13).Paint(kSnow);
  const Shape slipper = Slab(Oval(0.2, 0.38), 0.05, 0.02).Paint(kRose).At(0, 0, 0.07) + toe +
                        (Ellipsoid(0.028, 0.08, 0.02).Roll(-14).Paint(kSnow).At(0.045, 0.17, 0) +
                         Ball(0.015).Paint(kInk).At(0.038, 0.07, -0.073))
                            .MirrorX();
  return slipper.Turn(-8).On(0.13, 0, 0).MirrorX();
}

Shape ToyTrain() {
  // One long cylinder serves as the wheels on both sides, as it is 0.27 wide against bodies of
  // 0.22. Its centre is one radius up, so it touches the floor. Engine and wagon share the set.
  const Shape wheels = Cylinder(0.07, 0.27, 0.015).Pitch(90).Paint(kSun).Row(2, {0.22, 0, 0}).At(0, 0.07, 0);
  const Shape engine = Cylinder(0.095, 0.28, 0.03).Roll(90).Paint(kRed).At(-0.08, 0.19, 0) +
                       Box(0.18, 0.3, 0.22, 0.03).Paint(kBlue).At(0.12, 0.23, 0) +
                       Box(0.1, 0.09, 0.23, 0).Paint(kGlass).At(0.12, 0.29, 0) +
                       Box(0.24, 0.05, 0.27, 0.02).Paint(kRed).At(0.12, 0.39, 0) +
                       Cone(0.035, 0.06, 0.14, 0.015).Paint(kInk).At(-0.13, 0.33, 0);
  const Shape wagon = Box(0.36, 0.16, 0.22, 0.03).Paint(kLeaf).At(0, 0.16, 0) +
                      Ball(0.08).Paint(kOrange).Row(2, {0.16, 0, 0}).At(0, 0.26, 0) +
                      Box(0.2, 0.03, 0.04, 0).Paint(kInk).At(-0.22, 0.11, 0);
  return engine + wheels + (wagon + wheels).At(0.46, 0, 0);
}

void Bedroom(Diorama& model) {
  // These references are still used after further calls of Layer, which therefore must not move
  // the layers made before. The furniture is built around its own origin and gets its place in the
  // room below.
  const DioramaLayer &bed = Bed(model), &desk = Desk(model), &toys = Toys(model);
  const Shape lining =
      Wainscot(0.8, kBlush, kSnow) + Wallpaper(Cutout(Star(5, 0.06, 0.03), kLamplight, 0.008), 1.05);
  DioramaLayer& room =
      model.Layer("Bedroom", RoomShell(kLilac, kPink, kLilac) + PlankFloor(kPineWood) + OnBothWalls(lining));
  room.Add("Rug", RingedRug(0.85, {kTeal, kCream, kMint, kCream, kSun}).At(0.3, 0, -1.08));
  room.Add(bed, {1.15, 0, 0.78});
  room.Add(desk, {-1.55, 0, -0.85});
  room.Add(toys, {-1.2, 0, 1.72});
  room.Add("Nightstand", Nightstand().At(-0.02, 0, 1.68));
  // Shares x and z with the nightstand and sinks 0.01 into its top at 0.62; the two have to be
  // moved together.
  room.Add(
      "Night light",
      (Ball(0.12).Paint(kRose).On(0, 0, 0) + PleatedShade(0.22, kRose).At(0, 0.24, 0)).At(-0.02, 0.61, 1.68));
  room.Add("Window", OnSideWall(NightWindow(), -0.65, 1.75));
  // Has the window's z, so that the 1.45 wide pair frames the opening, which is 1 wide, evenly.
  room.Add("Curtains", OnSideWall(TiedCurtains(1.45, 1.15, kRose, kSun), -0.65, 2.38));
  room.Add("Picture", OnBackWall(LandscapePainting(0.52, 0.46, kSun, kGlass), 0.02, 1.62));
  room.Add("Bunting", OnBackWall(PennantString({-0.35, 0, -0.04}, {1.85, 0, -0.04}, 7, 0.26), 0, 2.36));
  room.Add("Slippers", BunnySlippers().Scale(1.15).Turn(10).At(-0.55, 0, 0.25));
  // Raised by 0.05 because it stands on the rug rather than on the floor. Scaling and turning come
  // before the move, so they leave its place unchanged.
  room.Add("Train", ToyTrain().Scale(1.15).Turn(-12).At(0.1, 0.05, -1.1));
}

const Recipe kBedroom({"Room", 1, "bedroom", "Bedroom", "ベッドルーム"}, Bedroom);

}  // namespace
}  // namespace kitbloom
