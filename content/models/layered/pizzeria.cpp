// A pizzeria with a giant pizza on its roof, a wood oven, a terrace and a delivery scooter.
#include "../italian_props.h"

namespace kitbloom {
namespace {

// Builds a street corner with a pizzeria, the giant pizza on its roof, an oven, a terrace and a
// scooter. Pizzeria makes a layer for each of the five from its base shape, has the matching Add
// function fill it with named parts, and then sets them on the Street layer beside the parts that
// stand alone. Parts are modelled in a handy position, flat, upright or facing -z, and turned into
// place afterwards, so the order of the chained calls matters throughout. The constants for eaves,
// hearth, deck and axle tie parts that are added separately.
constexpr Color kCheese = Hex(0xFFDB66), kPaintwork = Hex(0x3CCFC0);

/// The shop is modelled about the middle of its floor.
constexpr float kWidth = 2.3, kDepth = 1.5, kEaves = 2.1, kRise = 0.42;

Shape ShopWalls() {
  return Box(kWidth, kEaves, kDepth).Paint(kOchre).On(0, 0, 0) +
         Box(kWidth + 0.06, 0.26, kDepth + 0.06, 0.03).Paint(kBrick).On(0, -0.01, 0);
}

/// "PIZZA" in strokes, centred on the origin.
Shape Lettering() {
  // Joins each pen point to the next, so n points give n - 1 tubes: the six of the P give five.
  // The size is made an int before 1 is taken off, which keeps the sum signed. One call draws one
  // unbroken line, which is why the A takes two. At 0.11 to the unit, a letter from -1 to 1 is
  // 0.22 high.
  const auto strokes = [](const Outline& pen) {
    return Repeat(static_cast<int>(pen.size()) - 1, [&](int i) {
      return Tube({Vec3(pen[i] * 0.11, 0), Vec3(pen[i + 1] * 0.11, 0)}, 0.027);
    });
  };
  const Shape p = strokes({{-0.6, -1}, {-0.6, 1}, {0.3, 1}, {0.65, 0.45}, {0.3, -0.1}, {-0.6, -0.1}});
  const Shape z = strokes({{-0.65, 1}, {0.65, 1}, {-0.65, -1}, {0.65, -1}});
  const Shape a = strokes({{-0.75, -1}, {0, 1}, {0.75, -1}}) + strokes({{-0.45, -0.4}, {0.45, -0.4}});
  return p.At(-0.46, 0, 0) + strokes({{0, -1}, {0, 1}}).At(-0.27, 0, 0) +
         z.Row(2, {0.26, 0, 0}).At(0.06, 0, 0) + a.At(0.46, 0, 0);
}

Shape Signboard() {
  // The board's face is at z = -0.05, so at -0.055 the strokes are half sunk into it and half
  // raised.
  return Box(1.4, 0.4, 0.1, 0.045).Paint(kFlagGreen) + Lettering().Paint(kSnow).At(0, 0, -0.055);
}

void AddShop(DioramaLayer& shop) {
  const float front = -kDepth / 2, side = kWidth / 2;
  shop.Add("Door", ArchedDoor(0.5, 0.92, kFlagGreen).Scale(1, 1, 1.6).At(0.68, 0.03, front));
  // The two windows are 0.58 wide but 0.56 apart, so their frames overlap by 0.02 and read as one.
  shop.Add("Shop window",
           PaneWindow(Rectangle(0.58, 0.62, 0.04), kFlagGreen).Row(2, {0.56, 0, 0}).At(-0.4, 0.65, front));
  shop.Add("Window box", Geraniums(1.1).At(-0.4, 0.22, front - 0.1)).Needs("Shop window");
  shop.Add("Awning", StripedAwning(11, 2.3, 0.42, kRed).At(0, 1.36, front));
  shop.Add("Sign", Signboard().At(0, 1.68, front - 0.04));
  // The flowers are joined to the window before the turn, so that their -0.1 in z becomes 0.1
  // outwards from the side wall.
  shop.Add("Side window", (ShutteredWindow(0.36, 0.44, kFlagGreen) + Geraniums(0.55).At(0, -0.17, -0.1))
                              .Turn(-90)
                              .At(side, 1.48, 0));
  shop.Add("Back windows",
           ShutteredWindow(0.36, 0.44, kTeal).Row(2, {1.1, 0, 0}).Row(2, {0, 0.85, 0}).At(0, 0.95, -front));
  const Shape balcony = Opening(Arch(0.4, 0.7), kSky) +
                        Box(0.8, 0.06, 0.26, 0.02).Paint(kMarble).At(0, 0, -0.1) +
                        Balustrade(6, 0.78, 0.26).Paint(kFlagGreen).At(0, 0.02, -0.19);
  shop.Add("Balcony", balcony.Turn(90).At(-side, 1.15, 0));
  shop.Add("Roof", TiledRoof(kWidth, kDepth, kRise, kOchre).At(0, kEaves - 0.02, 0));
  shop.Add("Attic window", Opening(Circle(0.12), kSky).Turn(-90).At(side, kEaves + 0.14, 0)).Needs("Roof");
}

/// Lying flat, one unit in radius, with its cheese at y = kTopping.
constexpr float kTopping = 0.075;

Shape Dough() {
  return Cylinder(0.95, 0.1, 0.03).Paint(kSand) + Torus(0.92, 0.11).Gradient(kSand, kCrust).At(0, 0.03, 0);
}

/// A dinner-sized one, with its toppings on.
Shape SmallPizza(float radius) {
  const Detail coarse(0.45);
  return (Dough() + Cylinder(0.85, 0.06, 0).Paint(kCheese).At(0, kTopping, 0) +
          Cylinder(0.17, 0.06, 0).Paint(kRed).At(0, 0.11, -0.52).Ring(5) +
          Cylinder(0.13, 0.06, 0).Paint(kLeaf).At(0, 0.11, 0))
      .Scale(radius)
      .On(0, 0, 0);
}

/// Stands the giant pizza on its edge, tipped back and turned to the player.
Shape Hoisted(const Shape& flat) {
  // The pitch of -68 brings the pizza's top round to the front, 22 degrees short of upright. Dough
  // and toppings must both go through here, so that what was fitted while flat still fits.
  return flat.Scale(0.8).Pitch(-68).Turn(-20).At(0, 0.86, 0);
}

Shape PizzaStand() {
  // The feet go below y = 0 because the roof falls away from its ridge. The layer is set at 2.47,
  // which puts the front feet at 2.35 and the back ones at 2.32, about where the slopes are. The
  // legs share the pizza's turn of -20.
  const Shape legs =
      Rod({0.35, -0.12, -0.1}, {0.35, 0.9, 0.06}, 0.04) + Rod({0.35, -0.15, 0.45}, {0.35, 0.9, 0.06}, 0.04);
  return Hoisted(Dough()) + legs.MirrorX().Turn(-20).Paint(kFlagGreen);
}

void AddToppings(DioramaLayer& pizza) {
  // Takes a topping lying flat, with y = 0 meaning the level of the cheese, lifts it there and
  // hoists it. Returning a reference lets Needs act on the part in the layer and not on a copy.
  const auto add = [&](const char* name, const Shape& flat) -> DioramaPart& {
    return pizza.Add(name, Hoisted(flat.At(0, kTopping, 0)));
  };
  // The layers build up from y = 0: the sauce ends there, the cheese reaches 0.03, and the other
  // toppings sit at about 0.04, partly sunk into it.
  add("Sauce", Cylinder(0.86, 0.05, 0).Paint(kRed).At(0, -0.025, 0));
  add("Cheese", Slab(Scallop(9, 0.76, 0.09), 0.06, 0).Paint(kCheese)).Needs("Sauce");
  // The flecks are ringed about the slice's own middle before it is moved out, and the slice is
  // then ringed about the pizza. They are 0.01 thicker than the slice, so that they show on its
  // face.
  const Shape salami = Cylinder(0.15, 0.06, 0.02).Paint(Hex(0xD9302F)) +
                       Box(0.035, 0.07, 0.035, 0).Paint(kPink).At(0, 0, 0.07).Ring(3);
  add("Salami", salami.At(0, 0.04, -0.48).Ring(5)).Needs("Cheese");
  // The olives start at +z and the salami at -z. With 72 degrees between slices, half a turn
  // leaves them 36 degrees out of step, so each olive falls between two slices; the mushrooms do
  // the same nearer the middle.
  const Shape olive = Torus(0.05, 0.028).Paint(kInk).At(0, 0.04, 0.6);
  add("Olives", olive.Ring(5)).Needs("Cheese");
  // The points run once round the edge, up the right of the stalk, over the cap from 0 to 180
  // degrees and back to the left, so that the outline does not cross itself.
  const Outline mushroom = Outline{{-0.035, -0.09}, {0.035, -0.09}, {0.035, -0.01}} +
                           Arc({0, -0.01}, 0.1, 0, 180) + Outline{{-0.035, -0.01}};
  add("Mushrooms", Slab(mushroom, 0.06, 0).Paint(kMarble).At(0, 0.04, 0.35).Ring(5)).Needs("Cheese");
  add("Peppers", Torus(0.09, 0.025, 200).Paint(kFlagGreen).Turn(260).At(0, 0.03, -0.62).Turn(18).Ring(5))
      .Needs("Cheese");
  add("Basil", Leaf(0.26, 0.17, -20).Pitch(-75).Ring(3).Paint(kLeaf).At(0, 0.04, 0)).Needs("Cheese");
}

/// The height of the oven's hearth.
constexpr float kHearth = 0.62;

Shape OvenBase() {
  const Shape piers = Arcade(1, 1.25, kHearth - 0.06, 1.15, {0.72, 0.46});
  return piers.Paint(kBrick).Stripes(kSand, {0, 0.14, 0}, 0.14) + Box(1.5, 0.06, 1.35, 0.025).Paint(kStone);
}

Shape Firewood() {
  // The pale rod is thinner but 0.01 longer at each end, so it shows as the cut face of the log.
  // Two logs in the upper row, at x = -0.095 and 0.095, lie over the gaps between the three below.
  const Shape log = Rod({0, 0, -0.58}, {0, 0, 0.58}, 0.09).Paint(kBark) +
                    Rod({0, 0, -0.59}, {0, 0, 0.59}, 0.065).Paint(kSand);
  return log.Row(3, {0.19, 0, 0}).At(0, 0.12, 0) + log.Row(2, {0.19, 0, 0}).At(0, 0.28, 0);
}

/// A brick arch round the dark of the oven.
Shape OvenMouth() {
  // Each brick is set above the origin and then rolled about it, from -81 to 81 degrees in steps
  // of 27. The bricks are lifted by 0.09 because the dark arch, 0.6 wide and 0.39 high, has the
  // centre of its curve at 0.39 - 0.3.
  const Shape bricks = Repeat(7, [](int i) {
    return Box(0.15, 0.13, 0.34, 0.025).Paint(i % 2 ? kBrick : kTerracotta).At(0, 0.33, 0).Roll(27 * (i - 3));
  });
  return bricks.At(0, 0.09, 0) + Extrude(Arch(0.6, 0.39), 0.16, 0).Paint(kCocoa).At(0, 0, 0.02);
}

// The camp has a Flames of its own. Both are in unnamed namespaces, so they do not clash; moved to
// a shared header, they would.
Shape Flames() {
  const Shape flame = Lathe(Curve({{0, 0}, {0.075, 0.07}, {0.04, 0.18}, {0, 0.29}})).Scale(1, 1, 0.6);
  return (flame + flame.Scale(0.72).Roll(12).At(-0.12, 0, 0).MirrorX()).Gradient(kLemon, Hex(0xFF5A1F));
}

void AddOven(DioramaLayer& oven) {
  oven.Add("Firewood", Firewood());
  // The slab is 0.1 thick, so its top lies exactly at kHearth, while the piers end at kHearth -
  // 0.06, inside it.
  oven.Add("Hearth", Box(1.4, 0.1, 1.4, 0.04).Paint(kMarble).At(0, kHearth - 0.05, -0.05));
  oven.Add("Dome",
           Dome(0.56, 0.66).Paint(kTerracotta).Stripes(kSand, {0, 0.125, 0}, 0.14).At(0, kHearth, 0.08));
  oven.Add("Mouth", OvenMouth().At(0, kHearth, -0.44)).Needs("Dome");
  // Set between the dark panel, whose front is at z = -0.5, and the front of the bricks at -0.61.
  // Further back, the flames would vanish into the panel.
  oven.Add("Fire", Flames().Scale(1.15).At(0, kHearth, -0.57)).Needs("Mouth");
  const Shape flue = Lathe({{0.11, 0}, {0.11, 0.45}, {0.15, 0.47}, {0.15, 0.55}}, 0.015).Paint(kSlate) +
                     Cylinder(0.1, 0.02, 0).Paint(kInk).At(0, 0.55, 0);
  oven.Add("Flue", flue.At(0, kHearth + 0.58, 0.12));
  const Shape smoke = Ball(0.1) + Ball(0.14).At(0.08, 0.17, 0.03) + Ball(0.18).At(0.24, 0.36, 0.08);
  oven.Add("Smoke", smoke.Paint(kSnow).At(0, kHearth + 1.19, 0.12)).AnyTurn();
  const Shape peel = Rod(kZero, {0, 0.95, 0}, 0.025) + Extrude(Arch(0.3, 0.36), 0.035, 0.012).At(0, 0.9, 0);
  oven.Add("Peel", peel.Paint(kWood).Pitch(7).Turn(-90).At(0.8, 0.02, 0.2)).Needs("Hearth");
}

// The table top is measured from the ground and already includes the deck, 0.08 + 0.47 = 0.55.
// What stands on the table adds kTableTop alone, and what stands on the boards adds kDeck.
constexpr float kDeck = 0.08, kTableTop = kDeck + 0.47;

Shape Decking() {
  return Repeat(7, [](int i) {
    return Box(2.15, 0.12, 0.22, 0.02)
        .Paint(Lighter(kWood, 0.12 * (i % 2)))
        .At(0, kDeck - 0.06, 0.22 * (i - 3));
  });
}

/// Under a checked cloth.
Shape Table() {
  const Shape cloth = Repeat(25, [](int i) {
    // The tile's place in a grid of five by five. Its colour depends on how many of the two are
    // odd: none gives kRed, one an even mix and both kSnow, which makes the check of the cloth.
    const int column = i % 5, row = i / 5;
    return Box(0.14, 0.11, 0.14, 0)
        .Paint(Mix(kRed, kSnow, 0.5f * (column % 2 + row % 2)))
        .At(0.14 * (column - 2), 0, 0.14 * (row - 2));
  });
  return cloth.At(0, kTableTop - 0.055, 0) +
         Rod({0.28, kDeck, 0.28}, {0.24, 0.46, 0.24}, 0.03).Ring(4).Paint(kBark);
}

Shape Chair(Color color) {
  const Shape back = Frame(Arch(0.3, 0.36), 0.045, 0.045, 0) + Box(0.045, 0.33, 0.035, 0).On(0, 0, 0);
  return (Rod({0.13, 0, 0.13}, {0.1, 0.25, 0.1}, 0.025).Ring(4) + back.At(0, 0.25, 0.14)).Paint(color) +
         Box(0.32, 0.06, 0.32, 0.025).Paint(kCream).At(0, 0.26, 0);
}

/// A round bottle in a straw jacket, and a glass.
Shape Flask() {
  const Shape bottle = Lathe({{0.05, 0}, {0.08, 0.06}, {0.07, 0.13}, {0.025, 0.19}, {0.025, 0.29}});
  return bottle.Paint(kPine).PaintBelow(kSand, 0.11).PaintAbove(kRed, 0.25) +
         Cone(0.03, 0.045, 0.11, 0).On(-0.15, 0, 0.03).Paint(kGlass).PaintBelow(kPlum, 0.07);
}

Shape Candle() {
  return Cylinder(0.075, 0.03, 0).Paint(kSun).On(0, 0, 0) +
         Cylinder(0.035, 0.17, 0).Paint(kCream).On(0, 0.01, 0) +
         Ellipsoid(0.028, 0.05, 0.028).Paint(kOrange).At(0, 0.22, 0);
}

void AddTerrace(DioramaLayer& terrace) {
  // Table, chairs, dinner, candle and flask are placed from this point and move with it; the
  // parasol, planter and cat are not.
  const Vec3 table(0.15, 0, -0.12);
  terrace.Add("Table", Table().At(table));
  terrace.Add("Green chair", Chair(kFlagGreen).Turn(-90).At(table + Vec3(-0.56, kDeck, 0)));
  terrace.Add("Blue chair", Chair(kBlue).Turn(90).At(table + Vec3(0.56, kDeck, 0)));
  terrace.Add("Dinner", SmallPizza(0.21).At(table + Vec3(0, kTableTop, -0.1))).AnyTurn();
  terrace.Add("Candle", Candle().At(table + Vec3(-0.22, kTableTop, 0.22)));
  terrace.Add("Flask", Flask().At(table + Vec3(0.18, kTableTop, 0.22)));
  terrace.Add("Parasol", StripedParasol(0.62, 1.4, kFlagGreen).At(-0.72, kDeck, -0.45) +
                             Dome(0.13, 0.08).Paint(kSlate).At(-0.72, kDeck, -0.45));
  terrace.Add("Planter", Geraniums(0.7, kPink).Scale(1.2).At(-0.55, kDeck, 0.62));
  terrace.Add("Cat", SittingCat(0.4, kOrange).Turn(-30).At(0.85, kDeck, -0.58));
}

/// The scooter faces +x.
constexpr float kAxle = 0.2;

Shape ScooterWheel(Color hub) {
  return (Torus(0.125, 0.065).Paint(kInk) + Cylinder(0.1, 0.12, 0.03).Paint(hub)).Pitch(90);
}

Shape ScooterFrame() {
  // The steering rod runs from the front axle at x = 0.52 up to (0.36, 0.84), just under where
  // AddScooter puts the handlebars, so these numbers have to change together.
  return Box(0.8, 0.07, 0.34, 0.03).Paint(kPaintwork).At(-0.02, 0.2, 0) +
         Box(0.34, 0.02, 0.26, 0).Paint(kSlate).At(0.1, 0.24, 0) +
         (Rod({0.52, kAxle, 0}, {0.36, 0.84, 0}, 0.035) +
          Rod({0, 0.2, 0.05}, {-0.04, 0.01, 0.2}, 0.025).MirrorZ())
             .Paint(kSteel);
}

Shape Handlebars() {
  const Shape grip = Tube({{0, 0, 0.19}, {-0.02, 0, 0.29}}, 0.036).Paint(kCocoa);
  const Shape mirror =
      Rod({0, 0, 0.14}, {-0.02, 0.17, 0.22}, 0.012) + Ellipsoid(0.02, 0.05, 0.05).At(-0.02, 0.19, 0.23);
  return Ellipsoid(0.085, 0.06, 0.21).Paint(kPaintwork) + (grip + mirror.Paint(kSteel)).MirrorZ();
}

Shape PizzaBoxes() {
  // Each box is raised by its own thickness, 0.075, and they are turned by -10, 0 and 10. The
  // yellow disc is 0.01 thicker than its box, so it shows on the top one.
  return Repeat(3, [](int i) {
    return (Box(0.36, 0.075, 0.36, 0.015).Paint(i == 0 ? kFlagGreen : (i == 1 ? kSnow : kRed)) +
            Cylinder(0.1, 0.085, 0).Paint(kCheese))
        .Turn(10 * i - 10)
        .At(0, 0.075 * i, 0);
  });
}

void AddScooter(DioramaLayer& scooter) {
  scooter.Add("Back wheel", ScooterWheel(kCoral).At(-0.44, kAxle, 0));
  scooter.Add("Front wheel", ScooterWheel(kSnow).At(0.52, kAxle, 0));
  const Shape cowl = Ellipsoid(0.36, 0.2, 0.18).At(-0.38, 0.4, 0) +
                     Ellipsoid(0.29, 0.15, 0.13).At(-0.43, 0.35, 0.13).MirrorZ();
  scooter.Add("Cowl", cowl.Paint(kPaintwork) + Ball(0.05).Paint(kRed).At(-0.73, 0.43, 0));
  // Drawn facing -z like the other upright pieces; the turn of -90 brings it round to +x, the way
  // the scooter faces.
  const Shape shield = Extrude(
      Rounded({{-0.2, 0}, {0.2, 0}, {0.23, 0.4}, {0.14, 0.6}, {-0.14, 0.6}, {-0.23, 0.4}}, 0.1), 0.08);
  scooter.Add("Leg shield", (shield.Paint(kPaintwork) + Capsule(0.045, 0.3).Paint(kSnow).At(0, 0.4, -0.04))
                                .Pitch(4)
                                .Turn(-90)
                                .At(0.39, 0.19, 0));
  scooter.Add("Mudguard", Dome(0.23, 0.17).Scale(1, 1, 0.55).Paint(kPaintwork).At(0.54, 0.28, 0))
      .Needs("Front wheel");
  scooter.Add("Saddle", Box(0.46, 0.11, 0.25, 0.055).Paint(kBark).At(-0.25, 0.62, 0));
  scooter.Add("Handlebars", Handlebars().At(0.36, 0.85, 0));
  scooter
      .Add("Headlamp",
           (Cone(0.06, 0.1, 0.1, 0.02).Paint(kSteel) + Dome(0.082, 0.05).Paint(kLemon).At(0, 0.05, 0))
               .Roll(-90)
               .At(0.45, 0.87, 0))
      .Needs("Handlebars");
  const Shape rack = Rod({-0.6, 0.5, 0.08}, {-0.68, 0.66, 0.1}, 0.02).MirrorZ().Paint(kSteel);
  scooter.Add("Pizza boxes", rack + PizzaBoxes().At(-0.68, 0.69, 0));
}

/// He holds a pizza high.
Shape Chef() {
  const Townsperson chef{.trousers = kSlate, .rightHand = {0.36, 0.74, -0.1}};
  // The five puffs are ringed about the axis first and then moved by 0.02 in z, to match the band
  // below them.
  const Shape hat =
      Cylinder(0.15, 0.18, 0).At(0, 1.02, 0.02) + Ball(0.11).At(0, 1.16, -0.09).Ring(5).At(0, 0, 0.02);
  const Shape moustache = Ellipsoid(0.06, 0.028, 0.03).Roll(15).At(0.055, 0.72, -0.17).MirrorX();
  // The pizza is placed just above the raised hand at (0.36, 0.74, -0.1), so moving one means
  // moving the other.
  return chef.Figure() + hat.Paint(kSnow) + moustache.Paint(kCocoa) +
         Torus(0.1, 0.04).Paint(kRed).At(0, 0.63, 0) + SmallPizza(0.24).At(0.46, 0.78, -0.12);
}

Shape MenuBoard() {
  // These pieces share one middle plane, and the panel and its markings are thicker than the
  // board, so they stand out on both faces without being moved forward.
  const Shape board = Box(0.38, 0.56, 0.04, 0.015).Paint(kWood) +
                      Box(0.3, 0.42, 0.05, 0).Paint(kInk).At(0, 0.02, 0) +
                      Box(0.2, 0.025, 0.06, 0).Paint(kSnow).Row(2, {0, 0.07, 0}).At(0, -0.09, 0) +
                      Extrude(Gable(0.14, -0.16), 0.06, 0).Paint(kCheese).At(0, 0.19, 0);
  // Tilting the board by 14 degrees carries its top edge back by about 0.07. From z = -0.075 that
  // nearly reaches the middle, where the mirrored board meets it. On comes after the pitch, so
  // that the tilted lower edge rests on the ground.
  return board.Pitch(14).On(0, 0, -0.075).MirrorZ();
}

Shape TomatoCrate() {
  return Box(0.46, 0.2, 0.32, 0.02).On(0, 0, 0).Paint(kWood).Stripes(kBark, {0, 0.09, 0}, 0.15) +
         (Ball(0.075).Paint(kRed) + Slab(Star(4, 0.04, 0.015), 0.02, 0).Paint(kLeaf).At(0, 0.072, 0))
             .Row(3, {0.14, 0, 0})
             .Row(2, {0, 0, 0.14})
             .At(0, 0.22, 0);
}

Shape FlourSack() {
  const Shape sack = Lathe(Curve({{0.13, 0}, {0.17, 0.1}, {0.14, 0.25}, {0.06, 0.32}, {0.1, 0.39}}));
  return sack.Paint(kCream) + Torus(0.065, 0.02).Paint(kBlue).At(0, 0.32, 0);
}

void Pizzeria(Diorama& model) {
  DioramaLayer& shop = model.Layer("Shop", ShopWalls());
  AddShop(shop);
  DioramaLayer& pizza = model.Layer("Pizza", PizzaStand());
  AddToppings(pizza);
  DioramaLayer& oven = model.Layer("Oven", OvenBase());
  AddOven(oven);
  DioramaLayer& terrace = model.Layer("Terrace", Decking());
  AddTerrace(terrace);
  DioramaLayer& scooter = model.Layer("Scooter", ScooterFrame());
  AddScooter(scooter);

  // The shop, the pizza on its roof and the flag on its wall are placed from this point, so they
  // move as one.
  const Vec3 house(-0.9, 0, 1.15);
  DioramaLayer& street = model.Layer("Street", Plot(Rectangle(4.7, 4.3, 0.35), Hex(0xB4A6C4)) +
                                                   Flagstones(11, 10, 0.39, Hex(0xDDD3E3)).At(0, -0.02, 0));
  street.Add(shop, house);
  street.Add(pizza, house + Vec3(0, kEaves + kRise - 0.05, -0.15));
  street.Add(oven, {1.3, 0, 1.2});
  street.Add(terrace, {-1.1, 0, -1.22});
  street.Add(scooter, {1.4, 0, -1.55});
  street.Add("Chef", Chef().Scale(0.9).Turn(-25).At(0.75, 0.01, 0));
  street.Add("Menu", MenuBoard().Turn(-15).At(0.22, 0.01, -1.85));
  street.Add("Lemon tree", PottedLemon(0.85).At(2.1, 0, 0.25)).AnyTurn();
  street.Add("Tomatoes", TomatoCrate().At(1.95, 0.01, -0.45));
  street.Add("Flour", FlourSack().At(1.5, 0.01, 0.15)).AnyTurn();
  street.Add("Lamp", IronLamp(1.3).At(2.12, 0, 1.98));
  // The flag is fixed near the left front corner, 0.04 in from both walls, at a height of 1.5.
  // Shop is the name of a layer and not of a part added by name: it counts here because that layer
  // was added to the street above.
  street
      .Add("Flag",
           ItalianFlag(0.75).Roll(-35).Turn(150).At(house + Vec3(0.04 - kWidth / 2, 1.5, 0.04 - kDepth / 2)))
      .Needs("Shop");
}

// Pizzeria is handed over as a function and not called here.
const Recipe kPizzeria({"Italy", 2, "pizzeria", "Pizzeria", "ピッツェリア", {.gold = 350}}, Pizzeria);

}  // namespace
}  // namespace kitbloom
