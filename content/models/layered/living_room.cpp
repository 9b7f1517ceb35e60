// A teal living room on a winter's evening, with a ginger cat before the fire.
#include "../indoors.h"

namespace kitbloom {
namespace {

// Builds a furnished room in two stages: five groups of furniture become layers of their own, then
// a last layer holds the room's shell and places those groups in it beside some smaller pieces.
// Shape functions model about their own origin with the front towards -z, and the caller moves the
// result into place. The heights below are shared between a surface and the things standing on it,
// so changing one moves both. What stands on the bookcase or the rug has its height written out by
// hand and must be adjusted with them.
constexpr Color kPeacock = Hex(0x3FC4CC), kMustard = Hex(0xFFBE38), kWalnut = Hex(0xA5653A),
                kGinger = Hex(0xFF9C3F);
constexpr Color kBerry = Hex(0xDE4450);
constexpr float kHearth = 0.12, kMantel = 1.32, kTableTop = 0.45;

/// Courses of bricks round a sooty opening, under a plastered breast. Its face is z = 0.
Shape ChimneyBreast() {
  constexpr float kWidth = 1.6, kBrickWidth = 0.32, kCourse = 0.19;
  Shape bricks;
  // Lays six courses in running bond. Odd rows begin half a brick early and hold six bricks
  // instead of five, and clamping to the wall's width trims the end ones: in row 1 the first would
  // span -0.16 to 0.16 and is cut to 0 to 0.16.
  for (int row = 0; row < 6; ++row) {
    for (int i = 0; i < 5 + row % 2; ++i) {
      const float start = kBrickWidth * (i - 0.5f * (row % 2));
      const float from = std::fmax(start, 0.f), to = std::fmin(start + kBrickWidth, kWidth);
      // The 0.02 and 0.025 taken off leave the joints. Multiplying the row by 6, the most bricks a
      // row can hold, gives each brick its own number for the colour variation.
      bricks += Box(to - from - 0.02, kCourse - 0.025, 0.42, 0)
                    .Paint(Mix(kBrick, kCoral, Vary(row * 6 + i, 0, 0.8)))
                    .At((from + to - kWidth) / 2, kHearth + kCourse * (row + 0.5), 0.21);
    }
  }
  // The first cream box starts 0.02 behind the brick faces and shows through the joints as mortar.
  // The breast above has its face at z = 0.13, which is the depth the painting hangs at.
  return Box(1.85, kHearth, 0.95, 0.04).Paint(kStone).On(0, 0, -0.04) + bricks +
         Box(kWidth - 0.05, 1.25, 0.4, 0).Paint(kCream).On(0, 0, 0.22) +
         Box(1.35, 1.28, 0.3, 0.03).Paint(kCream).On(0, 1.22, 0.28) +
         Cutout(Arch(0.96, 0.9), kInk).Gradient(Hex(0x8A3020), kInk).At(0, kHearth, 0);
}

Shape StoneArch() {
  const Shape stone = Extrude(Rectangle(0.2, 0.16), 0.22, 0.03);
  // Two stones on end reach 0.415, just short of 0.42, where the curve of the 0.96 by 0.9 opening
  // begins.
  const Shape jamb = stone.Roll(90).Row(2, kUp * 0.21).At(0.53, 0.21, 0);
  return (jamb.MirrorX() +
          Repeat(7, [&](int i) { return stone.At(0, 0.53, 0).Roll(25 * (i - 3)).At(0, 0.42, 0); }))
      .Paint(kCream);
}

Shape Flames() {
  const Detail coarse(0.7);
  // The profile is one unit high, so a single scale sets the flame's size; the depth is halved to
  // keep it flat. Bending first keeps the curve in proportion at any height.
  const auto tongue = [](float height) {
    return Lathe(Curve({{0, 0}, {0.24, 0.14}, {0.26, 0.36}, {0.12, 0.7}, {0, 1}}))
        .Bend(14)
        .Scale(height, height, 0.5 * height);
  };
  // The smaller tongues stand further forward, at z = -0.02 and -0.07, so the tall red one does
  // not hide them.
  return tongue(0.64).Gradient(kOrange, kRed) +
         tongue(0.44).Roll(-14).Gradient(kSun, kOrange).At(0.17, 0, -0.02).MirrorX() +
         tongue(0.4).Gradient(kLamplight, kLemon).At(0, 0, -0.07);
}

Shape MantelClock() {
  return Extrude(Arch(0.34, 0.38), 0.14).Paint(kWalnut) +
         Box(0.44, 0.06, 0.18, 0.02).Paint(kWalnut).On(0, 0, 0) + ClockDial(0.14, kBrass).At(0, 0.22, 0);
}

Shape Candle(float height) {
  return Cone(0.075, 0.025, 0.09, 0.015).Paint(kBrass).On(0, 0, 0) +
         Cylinder(0.04, height, 0.012).Paint(kBerry).On(0, 0.07, 0) +
         Ellipsoid(0.032, 0.06, 0.032).Paint(kLemon).On(0, height + 0.065, 0);
}

DioramaLayer& Fireplace(Diorama& model) {
  DioramaLayer& fire = model.Layer("Fire", ChimneyBreast());
  fire.Add("Arch", StoneArch().At(0, kHearth, -0.05));
  fire.Add("Logs",
           SawnLog(0.075, 0.66).On(0, kHearth, -0.12) + SawnLog(0.07, 0.56).Turn(8).On(0, kHearth, -0.28));
  fire.Add("Flames", Flames().At(0, kHearth + 0.09, -0.14));
  fire.Add("Mantel", Box(1.82, 0.12, 0.6, 0.04).Paint(kWalnut).At(0, kMantel - 0.06, 0.13));
  fire.Add("Clock", MantelClock().At(-0.58, kMantel, -0.02));
  fire.Add("Candles", (Candle(0.26) + Candle(0.17).At(0.17, 0, -0.03)).At(0.55, kMantel, -0.02));
  fire.Add("Painting", LandscapePainting(0.85, 0.62, kBrass, kSky).At(0, 2.03, 0.13));
  return fire;
}

Shape SofaBack() {
  const Shape pad =
      Box(0.56, 0.72, 0.26, 0.12).Paint(kMustard) + Ball(0.035).Paint(kCrust).At(0, 0.14, -0.125);
  // Pads 0.56 wide at a spacing of 0.53 press into one another. The lean is applied to the
  // finished row, which keeps the three in one plane.
  return pad.Row(3, kRight * 0.53).Pitch(6);
}

/// Folded over the sofa's arm.
Shape Blanket() {
  return Repeat(5, [](int i) {
    // Slices 0.085 thick stand 0.08 apart, so the stripes overlap slightly and leave no gaps. Even
    // ones are red, which puts red at both ends.
    return Extrude(Arch(0.4, 0.5), 0.085, 0.02).Paint(i % 2 ? kCream : kBerry).At(0, 0, 0.08 * (i - 2));
  });
}

DioramaLayer& Sofa(Diorama& model) {
  const Detail coarse(0.85);
  DioramaLayer& sofa = model.Layer(
      "Sofa", Box(1.9, 0.24, 0.85, 0.07).Paint(kCrust).On(0, 0.14, 0) + SplayedLegs(1.6, 0.6, 0.16, kWalnut));
  const Shape arm =
      Box(0.24, 0.46, 0.88, 0.08).On(0, 0, 0) + Cylinder(0.165, 0.92, 0.07).Pitch(90).At(0, 0.44, 0);
  sofa.Add("Back", SofaBack().At(0, 0.72, 0.28));
  sofa.Add("Arms", arm.Paint(kMustard).At(0.92, 0.2, 0).MirrorX());
  sofa.Add("Seats",
           Box(0.54, 0.2, 0.68, 0.085).Paint(Lighter(kMustard)).Row(3, kRight * 0.53).At(0, 0.46, -0.13));
  // The tilt comes before On, so it is the tilted cushion that is set down. The seats reach 0.56
  // and the cushion goes to 0.54, pressing in a little.
  sofa.Add("Blue cushion", PlumpCushion(0.44, 0.44, 0.18, kBlue).Pitch(-68).Turn(12).On(0.5, 0.54, 0.02));
  sofa.Add("Round cushion", (Ellipsoid(0.21, 0.085, 0.21).Ribbed(8, 0.1).Paint(kBerry) +
                             Ball(0.04).Paint(kCream).At(0, 0.07, 0))
                                .Pitch(-68)
                                .On(-0.2, 0.54, 0.04));
  sofa.Add("Blanket", Blanket().At(-0.92, 0.34, -0.08)).Needs("Arms");
  // The sofa is modelled with its back towards +z, like the fireplace, but belongs at the side
  // wall. This takes the whole layer, once its pieces are in.
  BackToSideWall(sofa);
  return sofa;
}

Shape Radio() {
  return Box(0.46, 0.29, 0.22, 0.06).Paint(kCoral).On(0, 0, 0) +
         Cutout(Circle(0.095), kCream).At(-0.09, 0.145, -0.11) +
         Cutout(Rectangle(0.13, 0.06), kLamplight).At(0.11, 0.195, -0.11) +
         Ball(0.028).Paint(kInk).Row(2, kRight * 0.08).At(0.11, 0.1, -0.11);
}

DioramaLayer& Bookcase(Diorama& model) {
  // The list gives the shelf heights, and the pieces below repeat them: novels at 0.66, radio and
  // atlases at 1.14, jug at 1.62, fern at 2. The photograph is placed by its middle, so 1.76 less
  // half of 0.28 also gives 1.62.
  DioramaLayer& books =
      model.Layer("Books", OpenShelves(1.1, 0.42, {0.1, 0.66, 1.14, 1.62, 2}, kWalnut, kSand));
  books.Add("Doors", CupboardDoors(0.96, 0.5, kWood, kBrass).At(0, 0.35, -0.19));
  books.Add("Novels", BookRow(7, 0.36, 1).At(-0.03, 0.66, -0.05));
  books.Add("Radio", Radio().At(-0.2, 1.14, -0.07));
  books.Add("Atlases", BookPile(3, 0.34, 2).At(0.26, 1.14, -0.06));
  books.Add("Photograph", LandscapePainting(0.36, 0.28, kSnow, kPink).At(-0.22, 1.76, -0.06));
  books.Add("Jug", HandledCup(0.12, kSky, kBlue).Scale(1, 1.4, 1).At(0.2, 1.62, -0.06));
  books.Add("Fern", LeafyPlant(0.55, kCream).At(0.15, 2, -0.05));
  return books;
}

Shape Biscuits() {
  const Shape biscuit = Cylinder(0.07, 0.035, 0.015).Paint(kCrust) + Cylinder(0.03, 0.045, 0).Paint(kBerry);
  // Ring copies the biscuit round the plate's centre, so it must first be moved 0.09 out; the
  // fifth lies on top of the four.
  return Cylinder(0.18, 0.03, 0.012).Paint(kSnow).On(0, 0, 0) + biscuit.At(0, 0.045, -0.09).Ring(4) +
         biscuit.At(0, 0.08, 0);
}

DioramaLayer& CoffeeTable(Diorama& model) {
  DioramaLayer& table = model.Layer(
      "Tea", Slab(Rectangle(0.72, 1.3, 0.3), 0.08, 0.035).Paint(kWalnut).At(0, kTableTop - 0.04, 0) +
                 SplayedLegs(0.36, 0.8, kTableTop - 0.05, kWalnut));
  const Shape teapot =
      SpoutedPot(0.15, kSky, kSnow) + Torus(0.075, 0.022).Pitch(90).Paint(kSnow).At(0.17, 0.13, 0);
  const Shape teacup =
      Cylinder(0.11, 0.02, 0).Paint(kSky).On(0, 0, 0) + HandledCup(0.075, kSnow, kBrick).At(0, 0.015, 0);
  table.Add("Teapot", teapot.At(0, kTableTop, 0.36));
  table.Add("Teacups", teacup.Row(2, kRight * 0.3).At(0, kTableTop, 0));
  table.Add("Biscuits", Biscuits().At(0, kTableTop, -0.37));
  return table;
}

Shape CatBody() {
  const Shape back = Ellipsoid(0.36, 0.22, 0.26).Paint(kGinger).Stripes(Hex(0xE06F24), {0.16, 0, 0}, 0.35);
  return back.On(0.05, 0, 0.04) + Ball(0.15).Paint(kSnow).At(-0.19, 0.17, -0.08) +
         Ellipsoid(0.07, 0.06, 0.12).Paint(kSnow).Row(2, kRight * 0.16).At(-0.16, 0.06, -0.25);
}

Shape CatTail() {
  return Tube({{0.36, 0.12, 0.05}, {0.52, 0.2, 0}, {0.53, 0.42, 0}, {0.47, 0.58, 0}, {0.54, 0.7, 0}},
              {0.06, 0.07, 0.06})
      .Paint(kGinger)
      .PaintAbove(kSnow, 0.58);
}

Shape YarnBall() {
  const Detail coarse(0.7);
  const Shape turns = Torus(0.125, 0.02).Row(3, kUp * 0.045);
  return (Ball(0.13).Paint(kViolet) + (turns.Roll(35) + turns.Pitch(70)).Paint(Lighter(kViolet)))
             .At(0, 0.14, 0) +
         Tube({{0, 0.02, 0}, {-0.22, 0.02, -0.1}, {-0.36, 0.02, 0}, {-0.52, 0.02, -0.08}}, 0.018)
             .Paint(kViolet);
}

DioramaLayer& Cat(Diorama& model) {
  DioramaLayer& cat = model.Layer(
      "Cat", (Cylinder(0.55, 0.06, 0).On(0, 0, 0) + Torus(0.55, 0.085).At(0, 0.085, 0)).Paint(kNavy));
  cat.Add("Cushion", Cylinder(0.48, 0.13, 0.06).Paint(kGlass).On(0, 0.05, 0));
  cat.Add("Body", CatBody().Scale(1.15).At(0, 0.16, 0));
  cat.Add("Head", KittyHead(kGinger, kGinger).Scale(1.3).Pitch(10).Turn(-25).At(-0.23, 0.67, -0.15))
      .Needs("Body");
  // The tail needs the same scale as the body, or its root at x = 0.36 would no longer sit inside
  // the haunches.
  cat.Add("Tail", CatTail().Scale(1.15).At(-0.04, 0.16, 0)).Needs("Body");
  cat.Add("Yarn", YarnBall().At(0.25, 0, -0.82));
  return cat;
}

Shape FringedRug() {
  const Shape diamonds =
      Slab(Polygon(4, 0.1), 0.062, 0).Paint(kMustard).Row(9, kRight * 0.26).At(0, 0, 0.92).MirrorZ();
  // The bands are nested boxes with a shared middle, each inner one 0.008 thicker, so its colour
  // shows above the one outside it.
  return Box(2.6, 0.05, 2.2, 0.02).Paint(kBerry) + Box(2.3, 0.058, 1.5, 0).Paint(kCream) +
         Box(2.14, 0.066, 1.34, 0).Paint(kCoral) + diamonds +
         Box(0.14, 0.03, 0.06, 0).Paint(kCream).Row(15, {0, 0, 0.145}).At(1.35, 0, 0).MirrorX();
}

Shape FloorLamp() {
  const Detail coarse(0.8);
  return (Dome(0.2, 0.08) + Cylinder(0.028, 1.45, 0).On(0, 0, 0) + Ball(0.055).At(0, 0.8, 0)).Paint(kBrass) +
         PleatedShade(0.3, kBerry).At(0, 1.42, 0);
}

Shape Woodpile() {
  const Shape log = SawnLog(0.085, 0.45).Turn(90);
  // The lower logs touch, being two radii apart, and the third rests in the hollow between them:
  // 0.085 + 0.147 is about 0.23.
  return log.Row(2, kRight * 0.17).At(0, 0.085, 0) + log.At(0, 0.23, 0);
}

Shape Pouffe() {
  const Detail coarse(0.7);
  return Ellipsoid(0.33, 0.2, 0.33).Ribbed(12, 0.07).Paint(kTeal).On(0, -0.02, 0) +
         Dome(0.06, 0.035).Paint(kCream).At(0, 0.37, 0);
}

Shape ToyMouse() {
  const Shape side = Ellipsoid(0.045, 0.045, 0.015).Paint(kPink).At(0.055, 0.15, -0.04) +
                     Ball(0.014).Paint(kInk).At(0.035, 0.1, -0.1);
  return Ellipsoid(0.085, 0.075, 0.14).Paint(kSteel).On(0, 0, 0) + side.MirrorX() +
         (Ball(0.022).At(0, 0.07, -0.145) +
          Tube({{0, 0.04, 0.12}, {0.05, 0.02, 0.22}, {0, 0.02, 0.32}}, 0.013))
             .Paint(kPink);
}

Shape SnowyWindow() {
  const Shape flakes = Repeat(9, [](int i) {
    // Stepping the sine by 140 degrees scatters the heights without any pattern the eye picks up:
    // the first three flakes are at 0.08, 0.21 and -0.12.
    return Cutout(Polygon(6, 0.028), kSnow).At(0.1 * (i - 4), 0.08 + 0.2 * Sin(140 * i), 0);
  });
  // The points must run in one loop: along the bottom from right to left, then back over the
  // snow's curved top.
  const Shape drift = Cutout(Outline{{0.5, -0.38}, {-0.5, -0.38}} +
                                 Curve({{-0.5, -0.2}, {-0.2, -0.18}, {0.15, -0.27}, {0.5, -0.21}}),
                             kSnow);
  return RoomWindow(Rectangle(1.15, 0.9, 0.05), kCream, kSky, kBlue) + (flakes + drift).At(0, 0, -0.05);
}

void LivingRoom(Diorama& model) {
  // The groups are made in this order, and the references must stay valid while later layers,
  // including the room, are added.
  const DioramaLayer &fire = Fireplace(model), &sofa = Sofa(model), &books = Bookcase(model),
                     &tea = CoffeeTable(model), &cat = Cat(model);
  const Shape lining =
      Wainscot(0.75, kCream, kCream) + Wallpaper(Cutout(Polygon(4, 0.05), kMint, 0.008), 1.02);
  DioramaLayer& room =
      model.Layer("Room", RoomShell(kPeacock, kWalnut, kCoral) + PlankFloor(kWood) + OnBothWalls(lining));
  room.Add("Rug", FringedRug().At(0.45, 0.01, -0.65));
  room.Add(fire, {0.5, 0, 1.55});
  room.Add(books, {-1.22, 0, 1.74});
  room.Add(sofa, {-1.5, 0, -0.8});
  // The table and the cat stand at 0.04 because the rug's middle reaches 0.043; the sofa stands
  // beside the rug on the bare floor.
  room.Add(tea, {-0.35, 0.04, -0.85});
  room.Add(cat, {1.15, 0.04, -0.7});
  room.Add("Woodpile", Woodpile().At(1.7, 0, 1.6));
  room.Add("Pouffe", Pouffe().At(-0.9, 0, 0.7));
  room.Add("Toy mouse", ToyMouse().Scale(1.2).Turn(-70).At(0.35, 0.04, -1.45));
  room.Add("Lamp", FloorLamp().At(-1.66, 0, 0.62));
  room.Add("Window", OnSideWall(SnowyWindow(), -0.85, 1.8));
  room.Add("Curtains", OnSideWall(TiedCurtains(1.55, 1.1, kBerry, kBrass), -0.85, 2.36));
}

const Recipe kLivingRoom({"Room", 3, "living_room", "Living Room", "暖炉のリビング", {.videos = 2}},
                         LivingRoom);

}  // namespace
}  // namespace kitbloom
