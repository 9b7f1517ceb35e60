// A sunny kitchen in yellow and mint, with a pie on the table.
#include <array>

#include "../indoors.h"

namespace kitbloom {
namespace {

// Furnishes a room from five layers. Sink, Cooker, Dresser and Table make one layer apiece, with
// heights measured from the floor, and return it; Kitchen then makes the room, sets the four in it
// and adds the fridge and the things that hang on the walls. Furniture is modelled with its front
// towards -z, and Cooker and Dresser are fitted to the side wall as their last step. The two
// heights below are shared by the furniture and what stands on it.
constexpr Color kButter = Hex(0xFFD055), kEnamel = Hex(0x4FDCC8), kBeech = Hex(0xEDB26C);
constexpr float kWorktop = 0.95, kTableTop = 0.74;

Shape ChequeredFloor() {
  return Repeat(64, [](int i) {
    const int column = i % 8, row = i / 8;
    // Tile centres run from -1.75 to 1.75, so the 8 by 8 tiles cover 4 by 4 round the origin.
    // Their tops are at y = 0, the level on which the furniture stands.
    return Box(0.5, 0.08, 0.5, 0)
        .Paint((column + row) % 2 ? kCream : Hex(0xFF8E7C))
        .At(0.5 * (column - 3.5), -0.04, 0.5 * (row - 3.5));
  });
}

Shape WallTiles() {
  constexpr float kWidth = 2 * kRoomReach, kHeight = 1.35;
  const Shape grout = Cutout(Rectangle(kWidth, 0.018), kGlass, 0.026).Row(4, kUp * 0.27) +
                      Cutout(Rectangle(0.018, kHeight), kGlass, 0.026).Row(14, kRight * 0.27);
  return (Cutout(Rectangle(kWidth, kHeight), kSnow) + grout).On(0, 0, 0) +
         Box(kWidth, 0.07, 0.08, 0.025).Paint(kTeal).At(0, kHeight, 0);
}

Shape Basin() {
  const Shape suds = Repeat(4, [](int i) { return Ball(0.065 - 0.008 * i).At(Around(100 * i, 0.07, 0.04)); });
  // The frame is made upright and pitched to lie flat as the rim. Its origin is the worktop's
  // surface.
  return Frame(Rectangle(0.8, 0.5, 0.1), 0.06, 0.13, 0.025).Pitch(90).Paint(kSnow).At(0, 0.03, 0) +
         Slab(Rectangle(0.72, 0.42, 0.06), 0.06, 0).Paint(kSky) + suds.At(-0.17, 0, 0);
}

Shape Tap() {
  return Tube({{0, 0, 0}, {0, 0.26, 0}, {0, 0.38, -0.1}, {0, 0.33, -0.22}, {0, 0.26, -0.23}}, 0.035)
             .Paint(kSteel) +
         Box(0.36, 0.12, 0.07, 0.025).Paint(kSteel).On(0, 0, 0) + Ball(0.05).Paint(kRed).At(-0.14, 0.15, 0) +
         Ball(0.05).Paint(kBlue).At(0.14, 0.15, 0);
}

/// Lying flat on y = 0.
Shape Plate(float radius, Color rim) {
  // The middle is 0.01 thicker than the rim and centred on it, so it stands 0.005 proud on both
  // faces. That matters where plates are stood on edge.
  return Cylinder(radius, 0.035, 0.015).Paint(rim).On(0, 0, 0) +
         Cylinder(0.68 * radius, 0.045, 0).Paint(kSnow).At(0, 0.0175, 0);
}

Shape DishRack() {
  return Box(0.48, 0.09, 0.36, 0.03).Paint(kCoral).On(0, 0, 0) + Repeat(3, [](int i) {
           return Plate(0.17, i % 2 ? kSun : kSky).Roll(-80).At(0.13 * (i - 1) - 0.02, 0.2, 0);
         });
}

Shape Toaster() {
  // The crumb is narrower than the crust but 0.01 thicker, so it shows on both faces of the slice.
  const Shape toast = Extrude(Arch(0.23, 0.22), 0.045, 0.015).Paint(kCrust) +
                      Extrude(Arch(0.17, 0.19), 0.055, 0).Paint(kCream);
  return Box(0.4, 0.27, 0.27, 0.08).Paint(kRed).On(0, 0, 0) + toast.Row(2, {0, 0, 0.1}).At(0, 0.18, 0) +
         Box(0.07, 0.04, 0.09, 0.015).Paint(kInk).At(0.21, 0.16, 0) +
         Cutout(Circle(0.04), kSnow).At(0, 0.12, -0.13);
}

Shape ChoppingBoard() {
  const Shape carrot =
      Tube({{-0.16, 0, 0}, {0.08, 0.02, 0}}, {0.018, 0.055}).Paint(kOrange) +
      Capsule(0.02, 0.14).Roll(90).At(0.06, 0, 0).Turn(20).MirrorZ().Paint(kLeaf).At(0.11, 0.03, 0);
  // The tomato starts 0.01 inside the board and ends at 0.18; its leaf starts at 0.175, just
  // within it.
  return Box(0.5, 0.05, 0.36, 0.022).Paint(kBark).On(0, 0, 0) + carrot.At(0, 0.08, -0.07) +
         Ellipsoid(0.08, 0.07, 0.08).Paint(kRed).On(-0.08, 0.04, 0.08) +
         Dome(0.03, 0.02).Paint(kLeaf).At(-0.08, 0.175, 0.08);
}

DioramaLayer& Sink(Diorama& model) {
  DioramaLayer& sink = model.Layer("Sink", Box(2.85, 0.78, 0.7).Paint(kSnow).On(0, 0.1, 0) +
                                               Box(2.75, 0.14, 0.6, 0).Paint(kTeal).On(0, 0, 0));
  // The three fronts share the cabinet's face at z = -0.35 and leave gaps of about 0.05: the
  // corner doors end at -0.395, these run from -0.35 to 0.75, and the drawers start at 0.8.
  // Widening one means moving its neighbour.
  sink.Add("Doors", CupboardDoors(1.1, 0.66, kEnamel, kSun).At(0.2, 0.49, -0.35));
  sink.Add("Drawers", DrawerFront(0.56, 0.2, kEnamel, kSun).Row(3, kUp * 0.23).At(1.08, 0.49, -0.35));
  sink.Add("Corner doors", CupboardDoors(0.95, 0.66, kButter, kTeal).At(-0.87, 0.49, -0.35));
  // Lowered by half its thickness, so that its top is exactly at kWorktop, where the things below
  // are placed. Its underside at 0.86 overlaps the cabinet, which ends at 0.88.
  sink.Add("Worktop", Box(2.92, 0.09, 0.8, 0.035).Paint(kBeech).At(0, kWorktop - 0.045, -0.03));
  sink.Add("Basin", Basin().At(0.2, kWorktop, -0.12));
  sink.Add("Tap", Tap().At(0.2, kWorktop, 0.17));
  sink.Add("Dish rack", DishRack().At(0.98, kWorktop, -0.1));
  sink.Add("Toaster", Toaster().Turn(-20).At(-1.1, kWorktop, 0.05));
  sink.Add("Vegetables", ChoppingBoard().At(-0.55, kWorktop, -0.18));
  return sink;
}

Shape OvenDoor() {
  return Box(0.94, 0.54, 0.08, 0.035).Paint(kSnow) +
         Box(0.66, 0.28, 0.1, 0.04).Gradient(kOrange, kCocoa).At(0, -0.05, 0) +
         Tube({{-0.34, 0.19, 0}, {-0.3, 0.19, -0.09}, {0, 0.19, -0.1}, {0.3, 0.19, -0.09}, {0.34, 0.19, 0}},
              0.022)
             .Paint(kSteel);
}

Shape Stockpot() {
  // A single bar 0.52 long goes right through the pot, which is 0.38 across, and shows as a handle
  // of 0.07 on each side.
  return Cylinder(0.19, 0.26).Paint(kBlue).On(0, 0, 0) + Dome(0.205, 0.08).Paint(kSky).At(0, 0.25, 0) +
         Ball(0.04).Paint(kSun).At(0, 0.35, 0) + Box(0.52, 0.04, 0.11, 0.018).Paint(kSun).At(0, 0.19, 0);
}

Shape FryingPan() {
  return FilledBowl(0.2, 0.08, kInk, kInk) + Capsule(0.03, 0.28).Pitch(-80).Paint(kWood).At(0, 0.09, -0.3) +
         Slab(Scallop(5, 0.125, 0.015), 0.025, 0.01).Paint(kSnow).At(0, 0.078, 0) +
         Dome(0.055, 0.04).Paint(kSun).At(0, 0.088, 0);
}

DioramaLayer& Cooker(Diorama& model) {
  DioramaLayer& cooker = model.Layer("Cooker", Box(1.15, 0.82, 0.78, 0.08).Paint(kRed).On(0, 0.08, 0) +
                                                   Box(1.15, 0.3, 0.07, 0.03).Paint(kRed).On(0, 0.82, 0.355) +
                                                   SplayedLegs(0.9, 0.55, 0.12, kSteel));
  const Shape burners = Cylinder(0.13, 0.03, 0).Paint(kInk).At(0.26, 0.03, 0.16).MirrorX().MirrorZ();
  cooker.Add("Oven door", OvenDoor().At(0, 0.42, -0.39));
  cooker.Add("Knobs", (Box(0.94, 0.13, 0.05, 0.02).Paint(kSteel) +
                       Extrude(Circle(0.045), 0.08, 0.015).Paint(kInk).Row(4, kRight * 0.22).At(0, 0, -0.03))
                          .At(0, 0.78, -0.385));
  // The burners' tops come to 0.91 + 0.03 + 0.015 = 0.955. The pots stand at kWorktop, 0.95, so
  // they sit very slightly into them and don't seem to float.
  cooker.Add("Hob", (Box(1.05, 0.06, 0.68, 0.025).Paint(kSnow) + burners).At(0, 0.91, -0.03));
  cooker.Add("Stockpot", Stockpot().At(0.26, kWorktop, 0.11));
  cooker.Add("Kettle", BailKettle(0.16, kSun, kInk).Turn(40).At(-0.26, kWorktop, 0.14));
  cooker.Add("Frying pan", FryingPan().Turn(25).At(0.08, kWorktop, -0.25));
  // Comes after the last Add, as in Dresser. Put new parts above it, laid out like the rest with
  // the front towards -z.
  BackToSideWall(cooker);
  return cooker;
}

Shape JamJars() {
  // The count passed to Repeat must not exceed the number of colours here, since the index is used
  // unchecked.
  constexpr std::array kJams{kRed, kOrange, kPlum};
  return Repeat(3, [&](int i) {
    const Shape jar = Cylinder(0.1, 0.22).Paint(kJams[i]).On(0, 0, 0) +
                      Cylinder(0.09, 0.05, 0).Paint(kSnow).At(0, 0.24, 0) +
                      Cylinder(0.104, 0.07, 0).Paint(kCream).At(0, 0.11, 0);
    return jar.At(0.27 * (i - 1), 0, 0);
  });
}

Shape Loaf() {
  return Ellipsoid(0.24, 0.12, 0.13)
      .Gradient(kSand, kCrust)
      .Stripes(kCream, {0.11, 0, 0.04}, 0.25)
      .On(0, -0.01, 0);
}

DioramaLayer& Dresser(Diorama& model) {
  DioramaLayer& dresser =
      model.Layer("Dresser", Box(1.15, 0.76, 0.56).Paint(kSky).On(0, 0, 0) +
                                 Box(1.22, 0.07, 0.62, 0.03).Paint(kBeech).At(0, 0.77, -0.01));
  dresser.Add("Doors", CupboardDoors(1.02, 0.56, kSnow, kCoral).At(0, 0.39, -0.28));
  // The shelves start at 0.8, so their levels are 1.26, 1.68 and 2.14 above the floor. Jam and
  // plates below use the first two of these as plain numbers, which must be changed along with
  // this list.
  dresser.Add("Shelves", OpenShelves(1.12, 0.3, {0.46, 0.88, 1.34}, kSky, kCream).At(0, 0.8, 0.13));
  dresser.Add("Loaf", Loaf().At(-0.25, 0.8, -0.14));
  dresser.Add("Mugs", HandledCup(0.085, kCoral, kCocoa).Row(2, kRight * 0.25).At(0.24, 0.8, -0.16));
  dresser.Add("Jam", JamJars().At(0, 1.26, 0.09));
  // The plates are 0.31 across and 0.315 apart, so they almost touch. On, used after the pitch,
  // rests their lowest edge on the shelf.
  dresser.Add("Plates", Plate(0.155, kCoral).Pitch(-80).Row(3, kRight * 0.315).On(0, 1.68, 0.1));
  BackToSideWall(dresser);
  return dresser;
}

Shape GinghamCloth() {
  constexpr int kChecks = 7;
  constexpr float kCheck = 0.125;
  return Repeat(kChecks * kChecks, [](int i) {
    // A check's shade depends on how many of its column and row are odd: none gives 0.2, mostly
    // blue, one gives 0.6, and two give 1, plain white. That makes the crossed bands of gingham.
    const int column = i % kChecks, row = i / kChecks;
    return Box(kCheck, 0.025, kCheck, 0)
        .Paint(Mix(kBlue, kSnow, 0.2f + 0.4f * (column % 2 + row % 2)))
        .At(kCheck * (column - kChecks / 2), 0, kCheck * (row - kChecks / 2));
  });
}

Shape CherryPie() {
  const Shape strips = Box(0.42, 0.025, 0.04, 0) + Box(0.34, 0.025, 0.04, 0).At(0, 0, 0.11).MirrorZ();
  // The second set of strips lies 0.007 higher, so that crossing strips don't share a surface. The
  // twenty balls are 0.084 across and about 0.068 apart, so they merge into one crust.
  return FilledBowl(0.24, 0.11, kSnow, kRed) +
         (strips.At(0, 0.105, 0) + strips.Turn(90).At(0, 0.112, 0) + Ball(0.042).At(0, 0.11, 0.215).Ring(20))
             .Paint(kCrust);
}

Shape MilkBottle() {
  // Cap and label are slightly wider than the glass beneath them, 0.055 over 0.045 and 0.089 over
  // 0.085, so they show.
  return Lathe({{0.085, 0}, {0.085, 0.2}, {0.045, 0.28}, {0.045, 0.34}}, 0.025).Paint(kSnow) +
         (Cylinder(0.055, 0.04, 0.012).At(0, 0.34, 0) + Cylinder(0.089, 0.08, 0).At(0, 0.11, 0)).Paint(kSky);
}

Shape KitchenChair(Color paint) {
  // The legs end at 0.4, inside the seat, which fills 0.38 to 0.46. The spindles likewise start
  // within the seat and end within the top rail.
  return SplayedLegs(0.32, 0.32, 0.4, paint) + Box(0.48, 0.08, 0.48, 0.035).Paint(kBeech).At(0, 0.42, 0) +
         (Cylinder(0.025, 0.42, 0).Row(4, kRight * 0.12).At(0, 0.64, 0.2) +
          Box(0.5, 0.14, 0.07, 0.03).At(0, 0.88, 0.2))
             .Paint(paint);
}

DioramaLayer& Table(Diorama& model) {
  DioramaLayer& table =
      model.Layer("Table", Cylinder(0.66, 0.08, 0.035).Paint(kBeech).At(0, kTableTop - 0.04, 0) +
                               SplayedLegs(0.6, 0.6, kTableTop - 0.05, kSnow));
  // The chair's back is at its +z side; the turn points its front to +x, towards the table.
  table.Add("Chair", KitchenChair(kTeal).Turn(-90).At(-0.78, 0, 0));
  table.Add("Stool", RoundStool(0.48, kSun, kSnow).At(0.82, 0, 0));
  table.Add("Cloth", GinghamCloth().At(0, kTableTop, 0));
  // The cloth is centred on the table's surface and rises 0.0125 above it. Pie, apples and milk
  // are raised 0.01, so they rest just into the cloth.
  table.Add("Pie", CherryPie().At(0, kTableTop + 0.01, -0.2));
  table.Add("Apples", FruitDish(0.2, kSun, kLime).At(0.26, kTableTop + 0.01, 0.22));
  table.Add("Milk", MilkBottle().At(-0.26, kTableTop + 0.01, 0.18));
  return table;
}

Shape Fridge() {
  // The lower door ends at 1.22 and the upper starts at 1.25. The handles sit on either side of
  // that gap.
  const Shape doors = Box(0.88, 1.1, 0.16, 0.07).At(0, 0.67, 0) + Box(0.88, 0.6, 0.16, 0.07).At(0, 1.55, 0);
  const Shape handles =
      Box(0.06, 0.34, 0.1, 0.025).At(0, 0.95, 0) + Box(0.06, 0.22, 0.1, 0.025).At(0, 1.44, 0);
  const Shape note = Cutout(Rectangle(0.24, 0.3), kSnow) + Cutout(Heart(0.13), kCoral, 0.03) +
                     Ball(0.035).Paint(kBlue).At(0, 0.13, -0.02);
  const Shape front = doors.Paint(Lighter(kEnamel)) + handles.Paint(kSnow).At(-0.31, 0, -0.1) +
                      note.Roll(-8).At(0.1, 0.85, -0.08) +
                      Cutout(Star(5, 0.08, 0.04), kSun).At(0.16, 1.58, -0.08);
  return Box(0.92, 1.84, 0.68, 0.13).Paint(kEnamel).On(0, 0.06, 0) + SplayedLegs(0.6, 0.4, 0.1, kSteel) +
         front.At(0, 0, -0.35);
}

Shape CookerHood() {
  // Gives the right half from the bottom up; Symmetric supplies the left. The hood is then moved
  // forward by half its depth, so that its back is at z = 0, the wall.
  const Outline profile = Symmetric({{0.52, 0}, {0.18, 0.32}, {0.18, 0.68}});
  return (Extrude(profile, 0.42).Paint(kSnow) + Box(1.12, 0.1, 0.5, 0.035).Paint(kRed).At(0, 0, -0.03))
      .At(0, 0, -0.21);
}

/// A short striped curtain with a scalloped hem.
Shape Valance() {
  return Repeat(7,
                [](int i) {
                  // Rolling the arch by 180 degrees hangs its round end downwards, which makes the
                  // scallops. They are 0.19 wide at steps of 0.185, so neighbours overlap by
                  // 0.005.
                  return Extrude(Arch(0.19, 0.27), 0.07, 0.025)
                      .Roll(180)
                      .Paint(i % 2 ? kSnow : kCoral)
                      .At(0.185 * (i - 3), 0, -0.14);
                }) +
         Box(1.36, 0.06, 0.2, 0.025).Paint(kCoral).At(0, 0, -0.09);
}

void Kitchen(Diorama& model) {
  // Its things are small, and are seen much enlarged in the list of parts.
  const Detail fine(1.3);
  // The builders run from left to right, after fine has been set and before the room's layer is
  // made. The room is given these references, so the layers must stay where they are while more
  // are added.
  const DioramaLayer &sink = Sink(model), &cooker = Cooker(model), &dresser = Dresser(model),
                     &table = Table(model);
  DioramaLayer& room =
      model.Layer("Kitchen", RoomShell(kButter, kTeal, kSun) + ChequeredFloor() + OnBothWalls(WallTiles()));
  room.Add(sink, {-0.52, 0, 1.6});
  room.Add(cooker, {-1.57, 0, 0.3});
  room.Add(dresser, {-1.68, 0, -1.2});
  room.Add("Fridge", Fridge().At(1.47, 0, 1.6));
  room.Add(table, {0.82, 0, -1.1});
  // The 0.3 is the cooker's z above, which keeps the hood over it. In the same way window and
  // valance share -0.3, close to the basin at -0.52 + 0.2 = -0.32.
  room.Add("Hood", OnSideWall(CookerHood(), 0.3, 1.8));
  room.Add("Window", OnBackWall(RoomWindow(Rectangle(1.15, 0.85, 0.05), kSnow, kGlass, kSky), -0.3, 1.88));
  room.Add("Valance", OnBackWall(Valance(), -0.3, 2.38));
  room.Add("Clock", OnBackWall(ClockDial(0.27, kRed), -1.45, 2));
}

const Recipe kKitchen({"Room", 2, "kitchen", "Kitchen", "キッチン", {.gold = 250}}, Kitchen);

}  // namespace
}  // namespace kitbloom
