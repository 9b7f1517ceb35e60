// A room of four and a half mats, with an alcove, painted sliding doors and a kotatsu.
#include "../indoors.h"

namespace kitbloom {
namespace {

constexpr Color kRush = Hex(0xCBDD7C), kCedar = Hex(0xA35C30), kClay = Hex(0xFFF0C8),
                kVermilion = Hex(0xF0482F);
constexpr Color kIndigo = Hex(0x3D56B2), kCypress = Hex(0xEDBE7C), kBlossom = Hex(0xFFB3CB),
                kMatcha = Hex(0x7CC242);
// Timbers, Alcove and Doors all take heights from kLintel, so one change moves them together. The
// two sliding doors are the exception: they hang at a fixed 1.05 and have to be fitted by hand.
// kKotatsuTop is the upper face of the table board, where the dishes stand.
constexpr float kLintel = 2.05, kDais = 0.16, kKotatsuTop = 0.5;

/// Four mats that wheel round a half mat.
Shape Mats() {
  // A third of the room's width. In these units a whole mat is 2 by 1, so at (0.5, -1) it covers x
  // from -0.5 to 1.5 and z from -1.5 to -0.5. Its four quarter turns leave just the middle square
  // free for the half mat.
  constexpr float kHalfMat = 2 * kRoomReach / 3;
  const auto mat = [](float length, Color rush) {
    // Straw, seams and borders are 0.08, 0.084 and 0.09 high about one centre, so each shows a
    // little above the one before.
    return Box(length, 0.08, kHalfMat, 0.02).Paint(rush) +
           Box(length - 0.04, 0.084, 0.014, 0).Paint(Darker(rush, 0.08)).Row(9, {0, 0, 0.12}) +
           Box(length - 0.02, 0.09, 0.07, 0).Paint(kPine).At(0, 0, kHalfMat / 2 - 0.04).MirrorZ();
  };
  // Lowering everything by 0.045, half the height of the borders, brings the highest face to y =
  // 0, the level on which the room's furniture is placed.
  return (mat(2 * kHalfMat, kRush).At(kHalfMat / 2, 0, -kHalfMat).Ring(4) + mat(kHalfMat, kRush))
      .At(0, -0.045, 0);
}

// Drawn for one wall; TatamiRoom passes it through OnBothWalls. The rail's underside is exactly at
// kLintel, and the short posts start at 2.12, inside the rail that ends at 2.15, so no gap opens
// between them.
Shape Timbers() {
  return (Box(2 * kRoomReach, 0.1, 0.08, 0.02).At(0, kLintel + 0.05, 0) +
          Box(2 * kRoomReach, 0.1, 0.06, 0.02).At(0, 0.04, 0) +
          Box(0.1, 0.42, 0.06, 0).Row(3, kRight * 1.3).At(0, kLintel + 0.28, 0))
      .Paint(kCedar);
}

/// A red sun over bamboo.
Shape HangingScroll() {
  const Shape stalk = Cutout(Rectangle(0.03, 0.15), kPine, 0.05).Row(3, kUp * 0.165) +
                      Cutout(Oval(0.16, 0.045), kLeaf, 0.045).Roll(30).At(0.07, 0.12, 0).MirrorX();
  // The layers get thicker towards the viewer: 0.03, 0.04, then 0.05. That is why the small stalk
  // is scaled by 1.1 in depth and not by 0.7: 0.05 * 0.7 = 0.035 would vanish behind the 0.04
  // sheet.
  return Cutout(Rectangle(0.56, 1.15), kIndigo, 0.03) + Cutout(Rectangle(0.42, 0.85), kSnow, 0.04) +
         Cutout(Circle(0.1), kVermilion, 0.05).At(0.05, 0.25, 0) + stalk.At(-0.09, -0.15, 0) +
         stalk.Scale(0.7, 0.7, 1.1).At(0.09, -0.22, 0) +
         Cylinder(0.03, 0.66, 0).Roll(90).Paint(kBrass).At(0, 0.575, -0.025).MirrorY();
}

Shape BlossomSpray() {
  // Nothing reads this variable; it acts by being alive. It needs a name, since an unnamed one
  // would be destroyed at the end of its own statement, and it must come before the shapes that it
  // should affect.
  const Detail coarse(0.6);
  const Shape twigs =
      Tube({{0, 0, 0}, {-0.03, 0.25, 0}, {0.08, 0.5, -0.03}, {0.04, 0.72, 0}}, {0.025, 0.014}) +
      Tube({{-0.02, 0.15, 0}, {-0.14, 0.3, -0.06}, {-0.2, 0.46, -0.08}}, 0.016);
  const Shape flower =
      Ball(0.036).Paint(kBlossom).At(0, 0, 0.045).Ring(5) + Ball(0.024).Paint(kCoral).At(0, 0.02, 0);
  Shape spray = twigs.Paint(kCocoa);
  // These places are matched to the twigs by hand: the first is the tip of the main twig and the
  // fourth the tip of the side twig. If a twig is bent differently, its flowers have to follow.
  for (const Vec3 place : Path{{0.04, 0.72, -0.02},
                               {0.1, 0.54, -0.05},
                               {0.02, 0.36, -0.04},
                               {-0.2, 0.48, -0.1},
                               {-0.14, 0.29, -0.09}})
    spray += flower.Pitch(-65).Turn(-20).At(place);
  return spray;
}

Shape Bonsai() {
  const Shape pad = Ellipsoid(0.15, 0.07, 0.12).Gradient(kPine, kLeaf);
  // The right-hand pad has no branch of its own. Its half width of 0.15 * 0.85 = 0.1275 reaches
  // back from x = 0.15 to 0.0225, far enough to cover the trunk's bend at 0.04.
  return Box(0.4, 0.1, 0.26, 0.03).Paint(kIndigo).On(0, 0, 0) +
         Ellipsoid(0.16, 0.035, 0.1).Paint(kMatcha).At(0, 0.1, 0) +
         (Tube({{0.03, 0.1, 0}, {-0.05, 0.22, 0}, {0.04, 0.34, 0}, {0, 0.46, 0}}, {0.045, 0.022}) +
          Rod({-0.04, 0.22, 0}, {-0.16, 0.29, 0}, 0.018))
             .Paint(kBark) +
         pad.At(0, 0.49, 0) + pad.Scale(0.8).At(-0.17, 0.31, -0.02) + pad.Scale(0.85).At(0.15, 0.36, 0);
}

DioramaLayer& Alcove(Diorama& model) {
  // The back wall is 0.06 deep about z = 0.3, so its front face is at 0.27, the z at which the
  // scroll hangs.
  DioramaLayer& alcove = model.Layer(
      "Alcove", Box(1.6, kDais, 0.66, 0.03).Paint(kCypress).PaintFacing(kCocoa, -kForward).On(0, 0, 0) +
                    Box(1.6, kLintel, 0.06, 0.02).Paint(Hex(0xA6E0B0)).On(0, 0, 0.3));
  const Shape vase = Lathe(Curve({{0.07, 0}, {0.14, 0.16}, {0.06, 0.33}, {0.075, 0.4}}))
                         .Paint(kSky)
                         .PaintBelow(kIndigo, 0.16);
  alcove.Add("Post", Cylinder(0.075, kLintel - kDais, 0.02).Paint(kCedar).On(0.73, kDais, -0.24));
  // The post ends at kLintel and the beam starts 0.01 lower, which closes the joint. Needs finds
  // the post by its string, so the two names must stay the same.
  alcove.Add("Beam", Box(1.66, 0.12, 0.66, 0.03).Paint(kCedar).On(0, kLintel - 0.01, 0)).Needs("Post");
  alcove.Add("Scroll", HangingScroll().At(-0.08, 1.2, 0.27));
  alcove.Add("Vase", vase.At(-0.45, kDais, -0.12));
  // Shares x and z with the vase and starts at 0.36, just below the lip at 0.4, so the twigs come
  // out of the neck. Move both together.
  alcove.Add("Blossom", BlossomSpray().At(-0.45, kDais + 0.36, -0.12));
  alcove.Add("Bonsai", Bonsai().Scale(1.1).At(0.3, kDais, -0.12));
  return alcove;
}

// A painting is drawn about the centre of the door with z = 0 as its ground. The last shift of
// -0.02 lays it, and the pull, on the front of the 0.04 panel; the front is towards -z.
Shape SlidingDoor(const Shape& painting, float pullX) {
  return Box(1.04, 1.9, 0.04, 0).Paint(kCream) +
         Frame(Rectangle(1.08, 1.94), 0.045, 0.09, 0.012).Paint(kCocoa) +
         (painting + Cutout(Circle(0.05), kCocoa, 0.03).At(pullX, -0.05, 0)).At(0, 0, -0.02);
}

Shape GoldenMist(float x, float y) {
  // At 0.024 this is thicker than anything else in the two paintings, where the front waves reach
  // 0.018, so the mist passes in front of whatever it crosses.
  const Shape band = Cutout(Rectangle(0.42, 0.09, 0.044), kBrass, 0.024);
  return (band + band.At(0.14, -0.08, 0)).At(x, y, 0);
}

Shape FujiPainting() {
  const Outline slopes = Symmetric({{0.5, -0.92}, {0.5, -0.35}, {0.28, -0.05}, {0.12, 0.35}});
  // The outer points must lie on the edge of the slopes. At y = 0.09 the line from (0.28, -0.05)
  // to (0.12, 0.35) has x = 0.28 - 0.16 * 0.35 = 0.224, hence 0.225 here.
  const Outline snow{{-0.12, 0.35}, {-0.225, 0.09}, {-0.11, 0.16}, {-0.06, 0.05}, {0.02, 0.15},
                     {0.1, 0.05},   {0.15, 0.15},   {0.225, 0.09}, {0.12, 0.35}};
  return Cutout(slopes, kBlue, 0.01).Gradient(kSky, kIndigo) + Cutout(snow, kWhite, 0.016) +
         GoldenMist(-0.22, 0.68) + GoldenMist(0.05, -0.45);
}

Shape SunrisePainting() {
  const Shape waves = Repeat(3, [](int row) {
    // Rows 0, 1 and 2 get 0.018, 0.013 and 0.008 while they climb the door, so each lower row
    // overlaps the one behind it. A fifth row would fall below zero.
    const float relief = 0.018f - 0.005f * row;
    const Shape crest = Cutout(Arch(0.33, 0.3), row % 2 ? kSky : kIndigo, relief);
    return crest.Row(3 - row % 2, kRight * 0.33).At(0, -0.92 + 0.16 * row, 0);
  });
  return Cutout(Circle(0.27), kVermilion, 0.01).At(0.05, 0.35, 0) + GoldenMist(-0.05, 0.17) + waves;
}

DioramaLayer& Doors(Diorama& model) {
  // The sill ends at 0.08 and the head rail begins at 2.02. The 1.94 between them is the height of
  // a door's frame.
  const Shape frame = Box(2.3, 0.08, 0.2, 0.02).On(0, 0, 0) +
                      Box(2.3, 0.11, 0.2, 0.02).On(0, kLintel - 0.03, 0) +
                      Box(0.09, kLintel, 0.18, 0.02).On(1.11, 0, 0).MirrorX();
  DioramaLayer& doors = model.Layer("Doors", frame.Paint(kCedar));
  const Shape transom = Box(2.2, 0.34, 0.1, 0).Paint(kLamplight) +
                        Frame(Rectangle(2.28, 0.38), 0.04, 0.16, 0.012).Paint(kCedar) +
                        Frame(Polygon(4, 0.17), 0.025, 0.13, 0).Paint(kCedar).Row(7, kRight * 0.31);
  // The doors are 1.08 wide and 1.06 apart, so they overlap by 0.02 in the middle. The different z
  // values keep their faces from coinciding there.
  doors.Add("Mountain door", SlidingDoor(FujiPainting(), -0.4).At(-0.53, 1.05, -0.03));
  doors.Add("Sunrise door", SlidingDoor(SunrisePainting(), 0.4).At(0.53, 1.05, -0.01));
  doors.Add("Transom", transom.At(0, kLintel + 0.26, 0.02));
  return doors;
}

Shape Daruma() {
  const Shape body = Ellipsoid(0.19, 0.21, 0.18).Paint(kVermilion).At(0, 0.2, 0);
  const Shape face = Ellipsoid(0.125, 0.1, 0.08).Paint(kCream).At(0, 0.26, -0.115);
  // HitFront looks up the front surface at a given x and y, so the face has to be in its final
  // place first, and the points must fall inside its outline. One eye and brow are enough, as
  // MirrorX adds the others.
  const Shape side =
      (Dome(0.042, 0.012).Paint(kWhite) + Dome(0.024, 0.02).Paint(kInk)).At(HitFront(face, 0.052, 0.265)) +
      Ellipsoid(0.04, 0.012, 0.012).Paint(kInk).At(HitFront(face, 0.052, 0.32));
  return body + face + side.MirrorX() + Repeat(3, [&](int i) {
           return Ellipsoid(0.014, 0.01, 0.04).Paint(kBrass).At(HitFront(body, 0.06 * (i - 1), 0.11));
         });
}

Shape LuckyCat() {
  return Ellipsoid(0.15, 0.18, 0.13).Paint(kSnow).On(0, 0, 0) +
         KittyHead(kSnow, kOrange).Scale(0.68).At(0, 0.42, -0.01) +
         Torus(0.1, 0.022).Paint(kVermilion).At(0, 0.3, -0.01) +
         Capsule(0.048, 0.26).Roll(-18).Paint(kSnow).At(0.19, 0.33, -0.06) +
         Ball(0.055).Paint(kSnow).On(0.085, 0, -0.1).MirrorX() +
         Extrude(Oval(0.12, 0.18), 0.04, 0.015).Paint(kBrass).At(-0.02, 0.17, -0.135);
}

Shape Kokeshi() {
  // The head is moved into place before BeadFace gets it, because the features are added below
  // without any shift of their own.
  const Shape head = Ball(0.11).Paint(kCream).At(0, 0.38, 0);
  return Cone(0.095, 0.075, 0.3, 0.03).Paint(kViolet).On(0, 0, 0) +
         Cylinder(0.092, 0.06, 0).Paint(kSun).At(0, 0.16, 0) + head + BeadFace(head, 0.014) +
         Dome(0.122, 0.11).Pitch(32).Paint(kInk).At(0, 0.4, 0.005) +
         Ball(0.045).Paint(kInk).At(0, 0.52, 0.02);
}

/// A chest of drawers in three steps, rising towards +x.
DioramaLayer& StepChest(Diorama& model) {
  // Being constexpr, these can be used in the lambdas below without a capture. The front of the
  // chest is at z = kFace, and the depth of 0.48 is derived from it.
  constexpr float kTread = 0.48, kRiser = 0.36, kFace = -0.24;
  DioramaLayer& chest = model.Layer("Chest", Repeat(3, [](int i) {
                                      return Box(kTread + 0.02, kRiser * (i + 1), -2 * kFace, 0.025)
                                          .Paint(kCedar)
                                          .On(kTread * (i - 1), 0, 0);
                                    }));
  // The fronts fill cells of kTread by kRiser. The cupboard spans the bottom row under the two
  // taller steps, the red drawers take the top cell of each step, and the small pair fills the one
  // cell left, centred at 1.5 * 0.36 = 0.54.
  chest.Add("Cupboard", CupboardDoors(0.88, 0.28, kCypress, kInk).At(kTread / 2, 0.19, kFace));
  chest.Add(
      "Red drawers", Repeat(3, [](int i) {
        return DrawerFront(0.4, 0.27, kVermilion, kBrass).At(kTread * (i - 1), kRiser * (i + 0.5), kFace);
      }));
  chest.Add("Small drawers",
            DrawerFront(0.4, 0.135, kCypress, kInk).Row(2, kUp * 0.15).At(kTread, 1.5 * kRiser, kFace));
  chest.Add("Daruma", Daruma().Turn(35).At(-kTread, kRiser, -0.02));
  chest.Add("Kokeshi", Kokeshi().Turn(35).At(0, 2 * kRiser, -0.04));
  chest.Add("Lucky cat", LuckyCat().Scale(1.1).Turn(35).At(kTread, 3 * kRiser, -0.02));
  BackToSideWall(chest);
  return chest;
}

Shape KotatsuQuilt() {
  const Shape quilt = Box(1.5, 0.42, 1.5, 0.12).Taper(0.68).Paint(kCoral).On(0, 0.02, 0);
  const Shape dots = Repeat(4, [&](int i) {
    // The dots are found at x = -0.405, -0.135, 0.135 and 0.405 on one sloping side. Ring(4) can
    // reuse them on the others only because the quilt is square.
    return Dome(0.055, 0.012).Paint(kCream).At(HitFront(quilt, 0.27 * (i - 1.5), i % 2 ? 0.2 : 0.29));
  });
  return quilt + dots.Ring(4) + Box(1.54, 0.11, 1.54, 0.05).Paint(kCream).On(0, 0.02, 0);
}

Shape FloorCushion(Color color) {
  return PlumpCushion(0.58, 0.58, 0.15, color).On(0, 0, 0) +
         (Ball(0.03).At(0, 0.15, 0) + Ball(0.035).At(0.255, 0.07, 0.255).Ring(4)).Paint(kBrass);
}

Shape Dango() {
  // The balls are 0.085 apart but 0.096 across, so they press into one another.
  const Shape skewer = Rod({-0.2, 0, 0}, {0.1, 0, 0}, 0.01).Paint(kSand) +
                       Ball(0.048).Paint(kMatcha).At(-0.07, 0, 0) + Ball(0.048).Paint(kSnow).At(0.015, 0, 0) +
                       Ball(0.048).Paint(kPink).At(0.1, 0, 0);
  return Box(0.38, 0.035, 0.26, 0.015).Paint(kInk).On(0, 0, 0) + skewer.Row(2, {0, 0, 0.11}).At(0, 0.08, 0);
}

Shape RiceBall() {
  return Extrude(Rounded(Gable(0.32, 0.28), 0.06), 0.12, 0.04).Paint(kSnow) +
         Box(0.1, 0.11, 0.132, 0.012).Paint(Darker(kPine, 0.6)).On(0, -0.002, 0);
}

DioramaLayer& Kotatsu(Diorama& model) {
  DioramaLayer& table = model.Layer("Kotatsu", Box(1.62, 0.04, 1.62, 0.018).Paint(kIndigo).On(0, 0, 0) +
                                                   Box(0.86, 0.07, 0.86, 0.02).Paint(kCedar).At(0, 0.38, 0) +
                                                   SplayedLegs(0.68, 0.68, 0.36, kCedar));
  table.Add("Quilt", KotatsuQuilt());
  // The board's lower face is at 0.43 and the quilt's top at 0.44, so the board sinks in slightly
  // and no light shows between them.
  table.Add("Top", Box(1.14, 0.07, 1.14, 0.03).Paint(kCypress).At(0, kKotatsuTop - 0.035, 0)).Needs("Quilt");
  table.Add("Blue cushion", FloorCushion(kBlue).At(0, 0, 1.14));
  table.Add("Violet cushion", FloorCushion(kViolet).At(0, 0, -1.14));
  table.Add("Mandarins", FruitDish(0.22, kCedar, kOrange).At(0.27, kKotatsuTop, 0.22));
  table.Add("Teapot", BailKettle(0.13, kTeal, kCedar).At(-0.27, kKotatsuTop, 0.24));
  table.Add("Teacups",
            FilledBowl(0.075, 0.13, kSnow, kMatcha).Row(2, {0.14, 0, -0.14}).At(-0.33, kKotatsuTop, -0.33));
  table.Add("Dango", Dango().At(0.3, kKotatsuTop, -0.33));
  table.Add("Rice ball", RiceBall().Turn(-20).At(-0.06, kKotatsuTop, -0.1));
  return table;
}

Shape Whisk() {
  const Shape tine = Tube({{0.025, 0.1, 0}, {0.07, 0.2, 0}, {0.05, 0.27, 0}}, 0.009);
  return Cylinder(0.032, 0.13, 0).Paint(kCypress).On(0, 0, 0) + tine.Ring(8).Paint(kCream);
}

/// With a bamboo ladle across its mouth.
Shape WaterJar() {
  const Shape ladle = FilledBowl(0.055, 0.08, kCypress, kCypress) +
                      Rod({0.04, 0.04, 0}, {0.42, 0.02, 0}, 0.014).Paint(kCypress);
  return FilledBowl(0.16, 0.3, kSnow, kSky) +
         Torus(0.15, 0.014).Paint(kBlue).Row(2, kUp * 0.06).At(0, 0.17, 0) + ladle.At(-0.14, 0.29, 0);
}

/// The things for making tea, laid out on red felt.
DioramaLayer& TeaCeremony(Diorama& model) {
  constexpr float kFelt = 0.04;
  DioramaLayer& tea = model.Layer("Tea", Box(1.3, kFelt, 0.95, 0.018).Paint(kVermilion).On(0, 0, 0));
  const Shape brazier = FilledBowl(0.24, 0.24, kSand, kOrange).On(0, 0.04, 0) +
                        Ball(0.05).Paint(kSand).On(0.11, 0, 0.11).Ring(4);
  // The height of the lid is given in the capsule's own coordinates, before On moves it.
  const Shape caddy = Capsule(0.09, 0.24).Paint(kInk).PaintAbove(kBrass, 0.04).On(0, -0.02, 0);
  tea.Add("Brazier", brazier.At(-0.33, kFelt, 0.17));
  // The bowl of the brazier ends 0.28 above the felt, so a kettle at 0.24 sits down inside the
  // rim. It shares the brazier's x and z.
  tea.Add("Iron kettle", BailKettle(0.17, kSlate, kInk).At(-0.33, kFelt + 0.24, 0.17));
  tea.Add("Water jar", WaterJar().At(0.28, kFelt, 0.22));
  tea.Add("Caddy", caddy.At(-0.38, kFelt, -0.28));
  tea.Add("Tea bowl", FilledBowl(0.15, 0.15, kIndigo, kMatcha).At(0.02, kFelt, -0.24));
  tea.Add("Whisk", Whisk().At(0.42, kFelt, -0.25));
  return tea;
}

Shape PaperCrane() {
  const auto fold = [](const Outline& outline) { return Extrude(outline, 0.025, 0); };
  const Shape wing = fold(Gable(0.22, 0.34)).Pitch(58).At(0, 0.1, 0.02);
  // MirrorX makes neck and tail from one fold; the head is added on one side only, near the tip of
  // the neck at about (-0.25, 0.345).
  return (Cone(0.12, 0.06, 0.13, 0).Scale(1, 1, 0.6).On(0, 0, 0) +
          fold(Gable(0.1, 0.36)).Roll(32).At(-0.06, 0.04, 0).MirrorX() +
          fold(Gable(0.045, 0.12)).Roll(125).At(-0.235, 0.325, 0))
             .Paint(kPink) +
         wing.MirrorZ().Paint(kBlossom);
}

Shape Temari() {
  const Shape band = Torus(0.155, 0.018);
  // On is applied to the whole ball, so it rests on its bands, which stand out to 0.173 against
  // the ball's 0.16.
  return (Ball(0.16).Paint(kViolet) + (band.Pitch(90) + band.Roll(90)).Paint(kSnow) + band.Paint(kSun) +
          Dome(0.06, 0.025).Paint(kCoral).At(0, 0.155, 0))
      .On(0, 0, 0);
}

/// A round paper window with a lattice, seen from both sides of the wall.
Shape MoonWindow() {
  constexpr float kRadius = 0.56, kThrough = kRoomWall + 0.1f;
  const Shape bars = Repeat(5, [](int i) {
    // Each bar is cut to the chord of the circle, less 0.06: 1.06 at x = 0 and about 0.76 at x =
    // 0.38. Every |x| must stay below kRadius; seven bars would reach 0.57 and take the root of a
    // negative number.
    const float x = 0.19f * (i - 2);
    return Box(0.022, 2 * std::sqrt(kRadius * kRadius - x * x) - 0.06, kThrough + 0.03, 0).At(x, 0, 0);
  });
  // The crossing bars are 2% shallower, so their faces do not coincide with those of the upright
  // ones.
  return (Extrude(Circle(kRadius - 0.02), kThrough, 0).Gradient(kLamplight, kWhite) +
          (bars + bars.Roll(90).Scale(1, 1, 0.98) + Frame(Circle(kRadius), 0.07, kThrough + 0.08))
              .Paint(kCedar))
      .At(0, 0, kRoomWall / 2);
}

Shape PaperLamp() {
  const Shape side = Box(0.04, 0.78, 0.04, 0).On(0.17, 0, -0.17) +
                     Box(0.34, 0.025, 0.03, 0).Row(3, kUp * 0.27).At(0, 0.47, -0.165);
  // Each side carries a single post at one corner, and the four turns supply one for every corner.
  return Box(0.32, 0.54, 0.32, 0).Gradient(kLemon, kLamplight).On(0, 0.2, 0) + side.Ring(4).Paint(kCocoa);
}

Shape PaperLantern() {
  const Shape paper = Ellipsoid(0.2, 0.25, 0.2).Paint(kVermilion);
  return (paper + Cylinder(0.1, 0.52, 0.015).Paint(kInk) +
          Dome(0.085, 0.02).Paint(kSnow).At(HitFront(paper, 0, 0)).Ring(4) +
          Cone(0.035, 0.012, 0.14, 0).Paint(kBrass).At(0, -0.33, 0))
             .At(0, -0.36, -0.28) +
         (Rod({0, -0.12, -0.28}, {0, 0, -0.28}, 0.012) + Box(0.05, 0.05, 0.36, 0.015).At(0, 0, -0.16))
             .Paint(kCocoa);
}

Shape FoldingFan() {
  return Repeat(9, [](int i) {
    // Neighbouring folds overlap: each is 0.124 wide at the rim, but 16 degrees there is only
    // about 0.117. The odd ones are 0.01 thicker, so the colours do not fight.
    const Shape fold = Cutout({{-0.02, 0.15}, {0.02, 0.15}, {0.062, 0.42}, {-0.062, 0.42}},
                              i % 2 ? kBrass : kVermilion, 0.04 + 0.01 * (i % 2));
    return (fold + Cutout(Rectangle(0.018, 0.22), kCocoa, 0.03).At(0, 0.06, 0)).Roll(16 * (i - 4));
  });
}

Shape PottedBamboo() {
  const Detail coarse(0.7);
  const Shape leaves = Leaf(0.3, 0.09, 30, 0.03).Pitch(-55).Ring(3).Paint(kLeaf);
  return FilledBowl(0.19, 0.26, kIndigo, kStone) + Repeat(3, [&](int i) {
           const int joints = 3 + i % 2;
           // The canes start at 0.15, 0.09 and 0.03, all below the rim of the pot, and have 3, 4
           // and 3 joints, so they end at 0.87, 1.05 and 0.75. The leaves follow through Top().
           const Shape cane =
               Cone(0.032, 0.042, 0.24, 0).Paint(kMatcha).Row(joints, kUp * 0.24).On(0, 0.15 - 0.06 * i, 0);
           return (cane + leaves.At(0, cane.Top() - 0.02, 0)).Roll(-5).At(0.06, 0, 0).Turn(120 * i);
         });
}

void TatamiRoom(Diorama& model) {
  // Declared first so that it is alive while all the layers are built.
  const Detail fine(1.2);

  // These references are held while more layers are made, so the code relies on model.Layer
  // leaving earlier layers where they are. Each name needs its own &, or it would be a copy.
  const DioramaLayer &alcove = Alcove(model), &doors = Doors(model), &chest = StepChest(model),
                     &kotatsu = Kotatsu(model), &tea = TeaCeremony(model);
  DioramaLayer& room =
      model.Layer("Room", RoomShell(kClay, kCedar, kCypress) + Mats() + OnBothWalls(Timbers()));
  room.Add(alcove, {-1.17, 0, 1.63});
  room.Add(doors, {0.81, 0, 1.89});
  room.Add(chest, {-1.72, 0, 0.3});
  room.Add(kotatsu, {1.05, 0, -0.45});
  room.Add(tea, {-0.62, 0, -1.4});
  room.Add("Moon window", OnSideWall(MoonWindow(), -0.75, 1.4));
  room.Add("Lamp", PaperLamp().At(-1.68, 0, -1.6));
  room.Add("Bamboo", PottedBamboo().At(1.72, 0, 1.3)).AnyTurn();
  room.Add("Fan", OnSideWall(FoldingFan(), 0.42, 1.56));
  room.Add("Crane", PaperCrane().Scale(1.2).Turn(-15).At(-0.75, 0, 0.3));
  room.Add("Ball", Temari().At(-0.2, 0, -0.3));
  room.Add("Lantern", OnSideWall(PaperLantern(), -1.78, 2.4));
}

const Recipe kTatamiRoom({"Room", 4, "tatami_room", "Tatami Room", "和室", {.gems = 25}, kSpecial},
                         TatamiRoom);

}  // namespace
}  // namespace kitbloom
