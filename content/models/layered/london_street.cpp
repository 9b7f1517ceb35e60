// A London street: a double-decker bus passes a tea shop, a town house and a guard at his post.
#include "../britain.h"

namespace kitbloom {
namespace {

// Builds a street scene from four detailed groups, the bus, the shop, the house and the guard, and
// then a ground layer that sets them out along the kerb and adds the smaller street pieces. Each
// group starts as a layer with a plain body, and an Add function then hangs the parts on it.
// Buildings face -z and are placed by the middle of their floors, while the bus runs along x with
// its front at +x. The sizes here feed both the bodies and the parts fixed to them, so walls,
// windows and roofs move together.
constexpr float kBusLength = 2.1, kBusWidth = 0.86;
/// Both buildings are modelled about the middle of their floors.
constexpr float kDepth = 1.15, kFront = -kDepth / 2;
constexpr float kShopWidth = 1.8, kShopHeight = 2.1, kHouseWidth = 1.25, kHouseHeight = 2.35;
constexpr float kKerb = 0.09;
constexpr Color kShopGreen = Hex(0x14907E), kRoofSlate = Hex(0x6577AB), kStucco = Hex(0xFFDC6E);
constexpr Color kLondonBrick = Hex(0xE8835A);

// The tier's base is at y = 0, so tiers stack by their lower edges. The extra size widens length
// and width alike, which makes a band stand out on all four sides.
Shape BusTier(float height, Color color, float grow = 0) {
  return Slab(Rectangle(kBusLength + grow, kBusWidth + grow, 0.14), height, 0.025).Paint(color).On(0, 0, 0);
}

/// A head and shoulders at a window, seen from both sides.
Shape Passenger(Color coat, Color hair) {
  // One solid runs right through the bus and shows at the windows on both sides. The head is 0.015
  // deeper than the coat, so it stays in front where they overlap.
  return Extrude(Arch(0.17, 0.09), kBusWidth + 0.035, 0).Paint(coat).At(0, -0.12, 0) +
         Extrude(Circle(0.058), kBusWidth + 0.05, 0)
             .Paint(kComplexion)
             .PaintAbove(hair, 0.02)
             .At(0, 0.015, 0);
}

Shape BusDeck(float height, float sill) {
  // One set of windows spans the width for the long sides, and the other spans the length and is
  // turned to show at the two ends. The added 0.125 is half a window's height, so the sill value
  // means the lower edge.
  const Shape windows =
      CabinWindows(5, 0.31, 0.25, kBusWidth) + CabinWindows(2, 0.27, 0.25, kBusLength).Turn(90);
  return BusTier(height, kLondonRed) + windows.At(0, sill + 0.125, 0);
}

Shape Radiator() {
  const Shape grille = Extrude(Arch(0.3, 0.32), 0.08, 0.02).Paint(kSteel) +
                       Box(0.026, 0.19, 0.1, 0).Paint(kInk).Row(4, {0.055, 0, 0}).At(0, 0.14, 0);
  const Shape lamp =
      Cylinder(0.075, 0.08, 0.015).Paint(kSteel) + Dome(0.06, 0.04).Paint(kLemon).At(0, 0.03, 0);
  return grille + lamp.Pitch(-90).At(0.27, 0.16, 0).MirrorX() + Box(0.84, 0.07, 0.14, 0.03).Paint(kSteel);
}

/// The strip between the decks: a flag among advertisements, and where the bus is going.
Shape BusSigns() {
  // Each layer of the sign is slightly deeper than the one beneath, so it shows on both faces of
  // the bus. The flag sits at kBusWidth / 2 + 0.015, exactly the face of the yellow board.
  const Shape advert = Box(1.5, 0.17, kBusWidth + 0.03, 0.012).Paint(kSun) +
                       Box(0.42, 0.05, kBusWidth + 0.045, 0).Paint(kNavy).At(0.43, 0, 0).MirrorX() +
                       UnionFlag(0.25).At(0, 0, kBusWidth / 2 + 0.015).MirrorZ();
  const Shape blind = Box(kBusLength + 0.03, 0.14, 0.5, 0.012).Paint(kInk) +
                      Box(kBusLength + 0.045, 0.05, 0.36, 0).Paint(kLemon);
  return BusTier(0.27, kLondonRed) + BusTier(0.055, kCream, 0.04).At(0, -0.01, 0) +
         (advert + blind).At(0, 0.16, 0);
}

void AddBus(DioramaLayer& bus) {
  // Left unpainted here because it is used twice: iron grey in front, dark red behind.
  const Shape mudguards = Extrude(Arch(0.5, 0.27), kBusWidth + 0.05, 0.02).At(0, 0.18, 0);
  bus.Add("Front wheels", (RoadWheels(0.19, 0.99, kSnow) + mudguards.Paint(kIron)).At(0.62, 0, 0));
  bus.Add("Back wheels",
          (RoadWheels(0.19, 0.99, kSun) + mudguards.Paint(Darker(kLondonRed))).At(-0.58, 0, 0));
  // The radiator is modelled facing -z like the buildings, so it is turned to face +x, the front
  // of the bus.
  bus.Add("Radiator", Radiator().Turn(-90).At(kBusLength / 2, 0.18, 0));
  const Shape platform = Box(0.3, 0.3, kBusWidth - 0.1, 0.02).Paint(kInk).On(0, 0.02, 0) +
                         Cornice(0.42, kBusWidth - 0.04, kSteel, 0.05) +
                         Rod({-0.17, 0, 0.25}, {-0.17, 0.34, 0.25}, 0.02).Paint(kSun).MirrorZ();
  bus.Add("Platform", platform.At(0.12 - kBusLength / 2, 0.15, 0));
  // The tiers overlap a little to hide the seams: the lower deck spans 0.48 to 0.84, the signs
  // begin at 0.82 and end at 1.09, and the upper deck begins at 1.06. Passengers sit at multiples
  // of 0.372, in line with the five windows, and at the sill plus 0.125, the windows' middle.
  bus.Add("Lower deck", (BusDeck(0.36, 0.05) + Passenger(kNavy, kCocoa).At(0.744, 0.175, 0) +
                         Passenger(kPink, kSun).At(-0.372, 0.175, 0))
                            .At(0, 0.48, 0))
      .Turns({0});
  bus.Add("Signs", BusSigns().At(0, 0.82, 0));
  bus.Add("Upper deck",
          (BusDeck(0.35, 0.04) + Passenger(kSun, kBark).At(0.372, 0.165, 0) +
           Passenger(kLeaf, kOrange).At(0, 0.165, 0) + Passenger(kViolet, kInk).At(-0.744, 0.165, 0))
              .At(0, 1.06, 0))
      .Turns({0});
  const Shape roof =
      Slab(Rectangle(kBusLength + 0.03, kBusWidth + 0.03, 0.16), 0.17, 0.085).Paint(kLondonRed) +
      Box(0.36, 0.06, 0.4, 0.025).Paint(kCream).Row(3, {0.55, 0, 0}).At(0, 0.08, 0);
  bus.Add("Roof", roof.At(0, 1.44, 0));
}

Shape SashWindow() {
  return PaneWindow(Rectangle(0.36, 0.5)) + Box(0.44, 0.05, 0.18, 0.015).Paint(kSnow).At(0, -0.26, 0);
}

Shape SlateRoof(float width, Color gable) {
  constexpr float kRise = 0.46, kSlope = 38;
  // The courses are laid flat, running from the ridge towards the eaves, then tipped as one,
  // lifted to the ridge and mirrored for the other slope. Slates 0.29 deep at steps of 0.25
  // overlap by 0.04, and the small pitch of their own makes the edges lap.
  const Shape slates = Repeat(3, [=](int row) {
    return Box(width + 0.08, 0.06, 0.29, 0.025)
        .Pitch(7)
        .Paint(Lighter(kRoofSlate, 0.06 * row))
        .At(0, 0.03, -0.14 - 0.25 * row);
  });
  return Extrude(Gable(kDepth, kRise), width - 0.02, 0.02).Turn(90).Paint(gable) +
         slates.Pitch(-kSlope).At(0, kRise, 0).MirrorZ() +
         Capsule(0.055, width + 0.1).Roll(90).Paint(Darker(kRoofSlate)).At(0, kRise + 0.04, 0);
}

Shape Teapot(Color color) {
  return (Ellipsoid(0.15, 0.125, 0.15) +
          Tube({{0.12, -0.03, 0}, {0.19, 0, 0}, {0.24, 0.08, 0}}, {0.04, 0.022}) +
          Torus(0.065, 0.02).Pitch(90).At(-0.16, 0.01, 0))
             .Paint(color) +
         (Dome(0.08, 0.04).At(0, 0.105, 0) + Ball(0.028).At(0, 0.16, 0)).Paint(kSun);
}

/// "TEA" between two cups, on the board over the shop.
Shape Fascia() {
  const auto stroke = [](Vec3 from, Vec3 to) { return Beam(from, to, 0.04, 0.04, 0); };
  // The letters share these two strokes. The outer bars of the E lie at 0.075 either way and are
  // 0.04 thick, so they end at 0.095, level with the ends of the 0.19 stem.
  const Shape bar = Box(0.15, 0.04, 0.04, 0), stem = Box(0.04, 0.19, 0.04, 0);
  const Shape t = stem + bar.At(0, 0.075, 0), e = stem.At(-0.055, 0, 0) + bar.Row(3, {0, 0.075, 0});
  const Shape a = stroke({0.068, -0.09, 0}, {0, 0.09, 0}).MirrorX() + bar.Scale(0.6, 1, 1).At(0, -0.035, 0);
  // Turned upside down, the arch becomes a bowl with its flat edge on top. The handle is on the
  // right, and mirroring puts the other cup's handle on the left, so both point away from the
  // word.
  const Shape cup = Extrude(Arch(0.16, 0.11), 0.04, 0).Roll(180).At(0, 0.055, 0) +
                    Frame(Circle(0.045), 0.02, 0.03, 0).At(0.09, 0.005, 0) +
                    bar.Scale(1.3, 0.6, 1).At(0, -0.065, 0);
  return Box(kShopWidth, 0.29, 0.16, 0.03).Paint(kShopGreen) +
         ((t.At(-0.21, 0, 0) + e + a.At(0.21, 0, 0)).Paint(kLemon) + cup.Paint(kSnow).At(0.6, 0, 0).MirrorX())
             .At(0, 0, -0.08);
}

Shape CakeDisplay() {
  const auto cake = [](Color icing) {
    return Cylinder(0.1, 0.13, 0.02).Paint(kCrust).PaintAbove(icing, 0).On(0, 0, 0) +
           Ball(0.03).Paint(kRed).At(0, 0.15, 0);
  };
  return Box(1, 0.24, 0.3, 0.025).Paint(kCream).On(0, 0, 0) +
         (cake(kPink).At(-0.32, 0, 0) + cake(kCocoa).At(0.33, 0, 0) + Teapot(kBlue).Scale(0.75).On(0, 0, 0))
             .At(0, 0.235, -0.03);
}

Shape PanelDoor(Color color) {
  // The parts share one middle plane and differ in depth, from 0.1 for the frame to 0.15 for the
  // panels, so each stands proud of what it covers. Two rows in succession make a grid of four
  // panels.
  return Extrude(Arch(0.5, 0.88), 0.1, 0.02).Paint(kSnow) +
         Box(0.38, 0.6, 0.13, 0.015).Paint(color).On(0, 0.01, 0) +
         Box(0.11, 0.19, 0.15, 0)
             .Paint(Lighter(color))
             .Row(2, {0.16, 0, 0})
             .Row(2, {0, 0.29, 0})
             .At(0, 0.31, 0) +
         Extrude(Arch(0.36, 0.181), 0.12, 0).Paint(kSky).At(0, 0.645, 0) +
         Ball(0.03).Paint(kSun).At(0.12, 0.31, -0.07);
}

/// The windows of a back wall, on two floors.
Shape BackWindows(int columns) {
  // The back wall is at -kFront, or 0.575. The two floors lie 0.95 apart about 1.15, with window
  // middles at 0.675 and 1.625.
  return SashWindow().Row(columns, {0.6, 0, 0}).Row(2, {0, 0.95, 0}).At(0, 1.15, -kFront);
}

void AddShop(DioramaLayer& shop) {
  const Shape front = Box(kShopWidth - 0.04, 1.04, 0.1, 0.02).Paint(kShopGreen).On(0, 0, 0) +
                      CabinWindows(2, 0.44, 0.62, 0.1).At(-0.27, 0.58, 0);
  shop.Add("Shop front", front.At(0, 0, kFront - 0.02));
  shop.Add("Door", PanelDoor(kCoral).At(0.56, 0, kFront - 0.06)).Needs("Shop front");
  shop.Add("Cakes", CakeDisplay().At(-0.27, 0, kFront - 0.2)).Needs("Shop front");
  shop.Add("Awning", StripedAwning(7, 1.1, 0.3, kCoral).At(-0.27, 1.01, kFront - 0.06)).Needs("Shop front");
  shop.Add("Sign", Fascia().At(0, 1.17, kFront - 0.04)).Needs("Shop front");
  shop.Add("Windows", SashWindow().Row(3, {0.55, 0, 0}).At(0, 1.7, kFront));
  // The bracket is modelled along z and turned to run along x. It then reaches from 0.88 to 1.44,
  // and its inner end is buried 0.02 in the shop's side wall at 0.9. The teapot's own turn cancels
  // that one, leaving its spout along the wall bracket.
  const Shape bracket =
      Box(0.04, 0.04, 0.56, 0).At(0, 0.24, 0.04) + Box(0.025, 0.12, 0.025, 0).At(0, 0.18, 0);
  shop.Add("Teapot",
           (bracket.Paint(kIron) + Teapot(kPink).Turn(90)).Turn(-90).At(kShopWidth / 2 + 0.3, 1.62, -0.3));
  shop.Add("Roof", SlateRoof(kShopWidth, kLondonBrick).At(0, kShopHeight - 0.03, 0));
  const Shape stack = Masonry(0.5, 0.45, 0.32, kLondonBrick) + Cornice(0.58, 0.4, kCream).At(0, 0.42, 0) +
                      Cone(0.06, 0.048, 0.17, 0.015).Paint(kOrange).Row(3, {0.16, 0, 0}).At(0, 0.57, 0);
  // The stack starts below the ridge, which is 0.43 above the wall's height, so its foot is hidden
  // in the roof.
  shop.Add("Chimney", stack.At(0.4, kShopHeight + 0.27, 0));
}

Shape Balcony() {
  const Shape blooms = Repeat(7, [](int i) {
    return Ball(0.07).Paint(kLeaf).At(0.15 * (i - 3), 0, 0) +
           Ball(0.045).Paint(i % 2 ? kPink : kViolet).At(0.15 * (i - 3), 0.06, -0.035);
  });
  return Cornice(1.15, 0.3, kSnow) + Railings(11, 0.2).At(0, 0.06, -0.03) + blooms.At(0, 0.1, -0.12);
}

void AddHouse(DioramaLayer& house) {
  house.Add("Door", PanelDoor(kBlue).At(0.27, 0, kFront));
  house.Add("Window", SashWindow().At(-0.28, 0.52, kFront));
  house.Add("Balcony", Balcony().At(0, 0.98, kFront - 0.1));
  house.Add("Windows", PaneWindow(Arch(0.38, 0.85)).Row(2, {0.55, 0, 0}).At(0, 1.65, kFront));
  house.Add("Roof", SlateRoof(kHouseWidth, kStucco).At(0, kHouseHeight - 0.03, 0));
  // The ridge roll tops out 0.525 above the wall's height: -0.03 for the sunk roof, 0.46 of rise,
  // then 0.04 and 0.055 for the roll. At 0.5 the bird's feet touch it, so a change to the roof's
  // rise must be carried over here.
  house.Add("Pigeon", Pigeon(0.36).Turn(-100).At(-0.45, kHouseHeight + 0.5, 0));
  house.Add("Flag", Flagpole(0.68, UnionFlag(0.66)).At(0.1, kHouseHeight + 0.45, 0));
}

Shape Tunic() {
  const Shape arm = Capsule(0.05, 0.3).Paint(kLondonRed) + Ball(0.05).Paint(kSnow).At(0, -0.15, 0) +
                    Dome(0.06, 0.035).Paint(kSun).At(0, 0.125, 0);
  return Cone(0.15, 0.135, 0.36, 0.05).Paint(kLondonRed) +
         Cylinder(0.153, 0.045, 0).Paint(kSnow).At(0, -0.07, 0) +
         Ball(0.02).Paint(kSun).Row(4, {0, 0.062, 0}).At(0, 0.025, -0.145) +
         arm.Roll(6).At(0.18, 0.01, 0).MirrorX();
}

Shape GuardsHead() {
  const Shape head = Ball(0.135).Paint(kComplexion);
  return head + BeadFace(head, 0.018) + Ball(0.022).Paint(Mix(kComplexion, kCoral, 0.4)).At(0, -0.02, -0.135);
}

Shape Bearskin() {
  return Lathe({{0.15, 0}, {0.175, 0.2}, {0.13, 0.4}}, 0.09).Paint(kInk) +
         Torus(0.128, 0.013).Pitch(-75).Paint(kSun).At(0, -0.04, -0.02) +
         Capsule(0.03, 0.2).Paint(kLondonRed).At(0.175, 0.2, 0);
}

void AddGuard(DioramaLayer& guard) {
  // The portal leaves the box open front and back, and the thin panel closes the back, from z =
  // 0.18 to 0.24. They are joined before painting so that the stripes run level across both.
  const Shape hut = Extrude(Portal(0.66, 1.3, 0.46, 1.2), 0.36, 0) + Box(0.66, 1.3, 0.06, 0).On(0, 0, 0.21);
  guard.Add("Sentry box", hut.Paint(kSnow).Stripes(kBlue, {0, 0.26, 0}).At(0, 0.05, 0.27));
  // The star is deeper than the gable, 0.48 against 0.44, so it shows on the front and the back.
  const Shape roof = Extrude(Gable(0.7, 0.26), 0.44, 0.02).Paint(kSnow) +
                     Beam({0.42, -0.02, 0}, {-0.02, 0.3, 0}, 0.56, 0.06).Paint(kNavy).MirrorX() +
                     Extrude(Star(5, 0.08, 0.04), 0.48, 0).Paint(kSun).At(0, 0.1, 0);
  guard.Add("Sentry roof", roof.At(0, 1.33, 0.3));
  const Shape leg = Cylinder(0.062, 0.32, 0.02).Paint(kNavy).On(0, 0.03, 0) +
                    Box(0.125, 0.09, 0.21, 0.04).Paint(kInk).On(0, 0, -0.035);
  // From here the guard is stacked upwards at z = -0.22, in front of his box. Each part runs into
  // the next: the legs end at 0.40 inside a tunic that starts at 0.35, and the head starts at
  // 0.665 below the tunic's top at 0.71.
  guard.Add("Boots", leg.At(0.068, 0.05, -0.22).MirrorX());
  guard.Add("Tunic", Tunic().At(0, 0.53, -0.22));
  guard.Add("Head", GuardsHead().At(0, 0.8, -0.22));
  guard.Add("Bearskin", Bearskin().At(0, 0.85, -0.2));
}

Shape TelephoneBox() {
  const Shape side =
      Box(0.095, 0.12, 0.03, 0).Paint(kGlass).Row(3, {0.122, 0, 0}).Row(5, {0, 0.146, 0}).At(0, 0.54, 0) +
      Box(0.34, 0.07, 0.04, 0).Paint(kSnow).At(0, 0.99, 0) +
      Box(0.26, 0.022, 0.05, 0).Paint(kInk).At(0, 0.99, 0) + Ball(0.03).Paint(kSun).At(0, 1.14, -0.005);
  // The arch is barely higher than half its width, so it is close to a semicircle, then flattened
  // to 0.55. Crossing it with a turned copy gives a curved gable on each of the four sides.
  const Shape vault = Extrude(Arch(0.5, 0.251), 0.51, 0.02).Scale(1, 0.55, 1).At(0, 1.08, 0);
  const Shape shell = Box(0.5, 1.08, 0.5, 0.03).On(0, 0, 0) +
                      Cornice(0.56, 0.56, kLondonRed, 0.05).At(0, 1.05, 0) + vault + vault.Turn(90);
  // The shell is painted before the side details join, so the panes and signs keep their colours.
  // One side is modelled and repeated at quarter turns.
  return shell.Paint(kLondonRed) + Cornice(0.55, 0.55, kIron) + side.At(0, 0, -0.245).Ring(4);
}

Shape PillarBox() {
  const Shape pillar = Cylinder(0.15, 0.6).On(0, 0, 0) + Cylinder(0.185, 0.06, 0.025).At(0, 0.6, 0) +
                       Dome(0.16, 0.09).At(0, 0.62, 0);
  return pillar.Paint(kLondonRed) + Cylinder(0.17, 0.13, 0.02).Paint(kIron).On(0, -0.005, 0) +
         Box(0.16, 0.04, 0.06, 0.012).Paint(kInk).At(0, 0.5, -0.125) +
         Box(0.11, 0.13, 0.04, 0).Paint(kSnow).At(0, 0.36, -0.135) +
         Ball(0.028).Paint(kSun).At(0, 0.22, -0.145);
}

Shape Corgi() {
  const Shape skull = Ball(0.11).Paint(kOrange);
  const Shape head = skull + BeadFace(skull, 0.016) +
                     Ellipsoid(0.055, 0.045, 0.07).Paint(kSnow).At(0, -0.035, -0.09) +
                     Ball(0.02).Paint(kInk).At(0, -0.015, -0.155) +
                     Cone(0.05, 0, 0.13, 0).Roll(-18).Paint(kOrange).At(0.075, 0.13, 0).MirrorX();
  // One paw is mirrored left to right, then the pair front to back, which makes four.
  const Shape paws = Cylinder(0.035, 0.1, 0).On(0.055, 0, 0.11).MirrorX().MirrorZ();
  return Capsule(0.095, 0.42).Pitch(90).Paint(kOrange).PaintBelow(kSnow, -0.04).At(0, 0.15, 0) +
         (paws + Ball(0.04).At(0, 0.22, 0.21)).Paint(kSnow) + head.At(0, 0.29, -0.17);
}

/// The road, and the pavement behind it with its flagstones.
Shape StreetGround() {
  // The remainder picks one of nine columns and the whole division one of three rows: stone 13
  // falls in the middle column of the middle row, at x = 0, z = 0.14. Steps of 0.49 and 0.41 leave
  // gaps of 0.03 round the slabs, and the last row runs just under the building fronts.
  const Shape flagstones = Repeat(27, [](int i) {
    return Box(0.46, 0.02, 0.38, 0)
        .Paint(Darker(kPavement, Vary(i, 0, 0.07)))
        .At(0.49 * (i % 9 - 4), kKerb, -0.27 + 0.41 * (i / 9));
  });
  return Plot(Rectangle(4.6, 4, 0.2), kTarmac, kBrick) +
         Slab(Rectangle(4.56, 2.53, 0.16), 0.16, 0.035)
             .Paint(Darker(kPavement, 0.12))
             .At(0, kKerb - 0.08, 0.715) +
         flagstones + Box(4.4, 0.016, 0.035, 0).Paint(kSun).Row(2, {0, 0, 0.07}).At(0, 0, -0.68);
}

void LondonStreet(Diorama& model) {
  // The reference is used again at the end to place the bus, after four more layers have been
  // made, so it must stay valid throughout.
  DioramaLayer& bus = model.Layer("Bus", BusTier(0.36, kLondonRed).At(0, 0.14, 0));
  AddBus(bus);
  DioramaLayer& shop =
      model.Layer("Tea shop", Masonry(kShopWidth, kShopHeight, kDepth, kLondonBrick) + BackWindows(2));
  AddShop(shop);
  DioramaLayer& house =
      model.Layer("House", Masonry(kHouseWidth, kHouseHeight, kDepth, kStucco) + BackWindows(1));
  AddHouse(house);
  DioramaLayer& guard = model.Layer("Guard", Cornice(0.85, 1.15, kSand, 0.06));
  AddGuard(guard);

  DioramaLayer& street = model.Layer("Street", StreetGround());
  street.Add("Crossing", Box(0.62, 0.03, 0.12, 0).Paint(kSnow).Row(5, {0, 0, 0.235}).At(0.42, 0, -1.35));
  // House and shop form a terrace: the house ends at x = -0.935 and the shop begins at -0.92. A
  // change to either width needs a new position here.
  street.Add(house, {-1.56, kKerb, 1.3});
  street.Add(shop, {-0.02, kKerb, 1.3});
  street.Add(guard, {1.72, kKerb, 1.3});
  street.Add("Telephone box", TelephoneBox().At(1.72, kKerb, -0.17));
  street.Add("Pillar box", PillarBox().Turn(-20).At(0.72, kKerb, -0.25));
  street.Add("Corgi", Corgi().Turn(-80).At(0.1, kKerb, -0.27));
  street.Add("Lamp", GasLamp(1.6).At(-2.05, kKerb, -0.3));
  // The bus stands at road level, y = 0, unlike the groups on the pavement, which are raised by
  // kKerb.
  street.Add(bus, {-1.08, 0, -1.4});
  street.Add("Cab", BlackCab().Scale(1.2).At(1.58, 0, -1.55));
}

const Recipe kLondonStreet({"Great Britain", 1, "london_street", "London Street", "ロンドンの街角"},
                           LondonStreet);

}  // namespace
}  // namespace kitbloom
