// The category "Cars". Each stands on y = 0 and drives towards +x.
#include "fittings.h"

namespace kitbloom {
namespace {

constexpr Color kChrome = Hex(0xE4EAF2), kChassis = Hex(0x565070);

/// Turns a fitting to look ahead, or behind, and moves it there.
Shape Ahead(const Shape& fitting, float x, float y, float z = 0) {
  // A fitting is made facing -z, towards the player. It is turned while still at the origin and
  // moved afterwards; the other way round, the turn would swing it about the origin to another
  // place.
  return fitting.Turn(-90).At(x, y, z);
}

Shape Behind(const Shape& fitting, float x, float y, float z = 0) {
  return fitting.Turn(90).At(x, y, z);
}

/// A half ring over an axle along z.
Shape Mudguard(float radius, float width, Color color) {
  // The section is 0.15 thick and centred 0.12 outside the wheel, which leaves a gap of 0.045
  // above the tyre: for radius 0.5 it spans 0.545 to 0.695. Hoop sweeps it half round the upright
  // axis, Pitch lays that axis along z, and Roll brings the half ring to the top.
  const Outline section = Shifted(Rectangle(0.15, width, 0.06), {radius + 0.12, 0});
  return Hoop(section, 180).Paint(color).Pitch(90).Roll(-90);
}

/// Two wheels under their mudguards, each `track` from the middle.
Shape Axle(float x, float track, float radius, Color hub, Color guards) {
  // Raising the wheel by its own radius sets the tyre on y = 0. The mirroring must follow the
  // move, since at the origin both wheels would fall on the same spot.
  return (RoadWheel(radius, 0.42, hub) + Mudguard(radius, 0.42, guards)).At(x, radius, -track).MirrorZ();
}

Shape Bumper(float x, float y, float width, Color color = kChrome) {
  return Box(0.3, 0.26, width, 0.12).Paint(color).At(x, y, 0);
}

Shape Grille(float width, float height) {
  // The bars' faces reach z = -0.07 and the plate's only -0.06, so the bars stand out by 0.01
  // instead of sharing a face with the plate.
  return Extrude(Rectangle(width, height, 0.1), 0.12).Paint(kChrome) + Box(width - 0.2, 0.1 * height, 0.06, 0)
                                                                           .Paint(kChassis)
                                                                           .Row(3, kUp * (0.24 * height))
                                                                           .At(0, 0, -0.04);
}

Shape TailLights(float x, float y, float z) {
  return Behind(Headlamp(0.14, kRed), x, y, z).MirrorZ();
}

Shape Pane(float width, float height) {
  return Glazing(Rectangle(width, height, 0.12));
}

/// A strapped case that lies on y = 0.
Shape Suitcase(float length, float height, float width, Color color) {
  // Each strap is a solid plate right through the case and 0.02 larger on every side, so only its
  // rim shows. For a length of 1.15 the two sit at x = 0.31 and -0.31.
  return Box(length, height, width, 0.1).Paint(color).On(0, 0, 0) +
         Extrude(Rectangle(width + 0.04, height + 0.04, 0.11), 0.1, 0)
             .Turn(90)
             .Paint(kCream)
             .At(0.27 * length, height / 2, 0)
             .MirrorX();
}

/// A glass bubble on pillars, under a cream roof.
Shape BubbleCabin(Color paint) {
  // Each row gives a place along x, the height of the middle there, half the height and half the
  // width. Zero sizes in the first and last rows close the ends. The origin is at the bubble's
  // middle, so its lower half is meant to sink into a car's body.
  const Shape bubble = Body({{-1.45, 0, 0, 0},
                             {-1.35, 0, 0.42, 0.42},
                             {-0.8, 0, 1.02, 0.88},
                             {0, 0, 1.2, 0.96},
                             {0.75, 0, 1.02, 0.88},
                             {1.15, 0, 0.42, 0.44},
                             {1.22, 0, 0, 0}},
                            0.15);
  Shape cabin = bubble.Gradient(kBlue, kGlass).PaintAbove(kCream, 0.88).PaintBelow(paint, 0.22);
  // Finds the point on the glass at a given height and bearing, so that pillars and gutter follow
  // the bubble's curve. It holds a reference to the local bubble and must not outlive this
  // function.
  const auto above = [&](float y, float bearing) { return HitAround(bubble, kUp * y, bearing, 0); };
  for (const float bearing : {312, 5, 55}) {
    // At t = 1 a pillar reaches 0.52 + 0.36 = 0.88, the height of the gutter and of the roof's
    // lower edge. The three heights have to change together.
    cabin += Piping(0.075, [&](float t) { return above(0.52 + 0.36 * t, bearing); }).Paint(kCream).MirrorZ();
  }
  Path gutter;
  // Stops at 330 degrees: Loop joins the last point to the first, and a point at 360 would repeat
  // the one at 0.
  for (int bearing = 0; bearing < 360; bearing += 30) gutter.push_back(above(0.88, bearing).position);
  return cabin + Loop(gutter, 0.07).Paint(kCream);
}

void LittleCar(SliceModel& model) {
  constexpr Color kPaint = Hex(0x22C3B0);
  const Detail medium(0.7);
  const Shape body = Body({{-2, 0.85, 0, 0},
                           {-1.9, 0.87, 0.36, 0.58},
                           {-1.3, 0.98, 0.58, 0.98},
                           {0, 1, 0.62, 1.05},
                           {1.2, 0.96, 0.56, 0.98},
                           {1.88, 0.85, 0.38, 0.66},
                           {2, 0.82, 0, 0}},
                          0.35)
                         .Paint(kPaint);
  // The cabin's origin goes to y = 1.3, below the body's top at 1.62, so the two overlap. The
  // cream roof then starts at 1.3 + 0.88 = 2.18.
  model += body + BubbleCabin(kPaint).At(-0.2, 1.3, 0);
  model += Axle(1.12, 0.93, 0.5, kCoral, kPaint) + Axle(-1.12, 0.93, 0.5, kCoral, kPaint);
  model += Bumper(1.88, 0.57, 1.5) + Bumper(-1.88, 0.57, 1.5) + TailLights(-1.9, 1, 0.5);
  model += Ahead(Headlamp(0.26), 1.83, 1.1, 0.55).MirrorZ();
  // The height depends on t squared, so both sides of the mouth match: 0.8 in the middle and 0.9
  // where z is 0.27, which makes a smile.
  model += Piping(0.04, [&](float t) { return HitNose(body, 0.8 + 0.1 * t * t, 0.27 * t); }).Paint(kInk);
  model += Fitted(Box(0.26, 0.08, 0.12, 0.035).Paint(kChrome), HitFront(body, -0.1, 1.25)).MirrorZ();
  model += Ellipsoid(0.09, 0.13, 0.18).Paint(kCream).At(0.62, 1.6, -0.98).MirrorZ();
  // The lower case starts at 2.42, a little under the roof's crest at 2.5, and ends at 2.78. The
  // upper one starts at 2.77, so no gap shows between them.
  model += Suitcase(1.15, 0.36, 0.9, kCoral).At(-0.25, 2.42, 0) +
           Suitcase(0.75, 0.28, 0.6, kSun).Turn(18).At(-0.25, 2.77, 0);
  model.section = Hex(0x8FE6D4);
  model.yaw = 35;
}

void SchoolBus(SliceModel& model) {
  constexpr Color kPaint = Hex(0xFFC625);
  const Detail medium(0.78);
  // Ink covers the whole body first, then yellow covers all but the strip from y = 1.25 to 1.33.
  // These heights are those of the finished bus, so a body has to be moved into place before it is
  // passed in.
  const auto striped = [&](const Shape& body) {
    return body.Paint(kInk).PaintAbove(kPaint, 1.33).PaintBelow(kPaint, 1.25);
  };
  model += striped(Box(3.5, 2.05, 1.9, 0.34).At(-0.45, 1.47, 0));
  model += Box(1.4, 1.1, 1.66, 0.32).Paint(kPaint).At(1.5, 1, 0);
  model += Box(3.1, 0.3, 1.5, 0.14).Paint(kSnow).At(-0.45, 2.45, 0) +
           Box(0.5, 0.14, 0.6, 0.06).Paint(kSteel).Row(2, kRight * 1.4).At(-0.5, 2.62, 0);
  model += Axle(1.4, 0.82, 0.48, kRed, kPaint) + Axle(-1.25, 0.86, 0.48, kRed, kInk);

  model += Pane(0.56, 0.62).Row(4, kRight * 0.72).At(-0.5, 1.82, 0.93);
  // One window fewer than on the far side. The three stand at x = -1.58, -0.86 and -0.14, matching
  // the far side, whose fourth at 0.58 gives way here to the door at 0.5.
  model += Pane(0.56, 0.62).Row(3, kRight * 0.72).At(-0.86, 1.82, -0.93);
  const Shape door = Extrude(Rectangle(0.74, 1.52, 0.1), 0.08, 0).Paint(kInk) +
                     Glazing(Rectangle(0.26, 1.34, 0.06)).Row(2, kRight * 0.33).At(0, 0, -0.02);
  model += door.At(0.5, 1.4, -0.94);
  model += Ahead(Pane(1.3, 0.56), 1.29, 1.9) + Behind(Pane(1.2, 0.6), -2.18, 1.82);
  model += Ahead(Headlamp(0.12, kRed), 1.24, 2.33, 0.55).MirrorZ() +
           Ahead(Headlamp(0.12, kOrange), 1.25, 2.33, 0.27).MirrorZ();
  model += Ahead(Grille(0.66, 0.56), 2.19, 1.02) + Ahead(Headlamp(0.2), 2.16, 1.08, 0.56).MirrorZ();
  model += Bumper(2.2, 0.56, 1.8, kChassis) + Bumper(-2.2, 0.56, 1.9, kChassis) + TailLights(-2.2, 1, 0.55);
  model += Box(0.1, 0.36, 0.26, 0.045).Paint(kInk).At(1.1, 1.75, -1.02).MirrorZ();

  // The red plate is smaller but thicker, 0.12 against 0.08, so it stands out on both faces and
  // leaves a white rim 0.05 wide.
  const Shape stopSign =
      Extrude(Polygon(8, 0.3), 0.08, 0).Paint(kSnow) + Extrude(Polygon(8, 0.25), 0.12, 0).Paint(kRed);
  // An octagon repeats every 45 degrees, so a roll of half that swaps its corners and its flat
  // sides.
  model += (stopSign.Roll(22.5) + Box(0.3, 0.08, 0.15, 0)).At(-0.22, 1.05, -0.98).MirrorZ();
  model.section = Hex(0xFFA04D);
  model.yaw = 35;

  // The bonnet, then five slices of the saloon, each parted below its windows.
  for (const float x : {1.36f, 0.62f, -0.1f, -0.82f, -1.52f}) model.CutAll(kRight * x, kRight);
  // Each x lies inside one slice, such as 1 between the cuts at 0.62 and 1.36, so each Cut parts
  // only that slice. The loop above must run first, or a single Cut would part the whole bus. The
  // bonnet gets none, which makes 1 + 5 * 2 = 11 pieces. Height 1.42 is just under the windows'
  // lower edge at 1.51.
  for (const float x : {1.f, 0.25f, -0.45f, -1.15f, -1.9f}) model.Cut({x, 1.42, 0}, kUp);
}

/// Lying along x from its foot at the origin.
Shape FireLadder(float length) {
  const Shape rail = Box(length, 0.2, 0.13, 0.06).Paint(kSnow).At(0, 0, 0.38).MirrorZ();
  const Shape rungs =
      Rod(kForward * -0.38, kForward * 0.38, 0.06).Paint(kChrome).Row(8, kRight * (length / 8));
  // Moves the foot from the middle of the ladder to the origin, so that a caller's Roll lifts the
  // far end and leaves the foot where it is.
  return (rail + rungs).At(length / 2, 0, 0);
}

Shape HoseReel() {
  const Detail fine(1.2);
  // Built lying flat with the dome on top; the pitch then turns the dome to face the player.
  return (Torus(0.3, 0.075).Paint(kSun) + Cylinder(0.26, 0.08, 0).Paint(kOrange) +
          Dome(0.14, 0.14).Paint(kChrome))
      .Pitch(-90);
}

void FireEngine(SliceModel& model) {
  const Detail medium(0.77);
  // Leaves a white band from y = 1.04 to 1.22. Both boxes are moved before they are painted, so
  // the band runs at one height from the cab to the rear.
  const auto banded = [](const Shape& body) {
    return body.Paint(kSnow).PaintAbove(kRed, 1.22).PaintBelow(kRed, 1.04);
  };
  model += banded(Box(1.55, 1.85, 1.9, 0.32).At(1.35, 1.37, 0)) +
           banded(Box(2.75, 1.55, 1.9, 0.16).At(-0.78, 1.22, 0));
  model += Box(3.8, 0.5, 1.5, 0).Paint(kChassis).At(0, 0.65, 0);
  model += Axle(1.25, 0.86, 0.48, kRed, kChassis) + Axle(-1.25, 0.86, 0.48, kRed, kChassis);
  model += Pane(0.85, 0.58).At(1.35, 1.7, -0.93).MirrorZ() + Ahead(Pane(1.3, 0.62), 2.11, 1.68);
  model += Ahead(Grille(0.7, 0.42), 2.11, 0.97) + Ahead(Headlamp(0.19), 2.1, 0.97, 0.6).MirrorZ();
  model += Bumper(2.15, 0.56, 1.95) + Bumper(-2.17, 0.56, 1.95) + TailLights(-2.15, 0.88, 0.62);

  const Shape locker = Extrude(Rectangle(0.74, 0.56, 0.06), 0.08, 0).Paint(kChrome) +
                       Box(0.62, 0.035, 0.1, 0).Paint(kSteel).Row(3, kUp * 0.14);
  model += locker.Row(2, kRight * 0.84).At(-1.15, 1.57, -0.94).MirrorZ() +
           Behind(locker.Scale(1.7, 1, 1), -2.14, 1.57);
  model += HoseReel().At(0.1, 1.5, -0.97).MirrorZ();
  const Shape beacon = Cylinder(0.22, 0.12, 0).Paint(kChrome) + Dome(0.18, 0.34).Paint(Hex(0x2F9BFF));
  model += beacon.At(1.6, 2.3, 0.52).MirrorZ();

  model += Cylinder(0.55, 0.2).Paint(kChassis).At(-1.4, 2.05, 0) +
           Box(0.7, 0.4, 0.66, 0.12).Paint(kSun).At(-1.4, 2.3, 0);
  // A roll of 8 degrees lifts the ladder's end by 3.4 * sin(8) = 0.47, to about y = 2.89. The rod
  // props it up on the way.
  model +=
      FireLadder(3.4).Roll(8).At(-1.95, 2.42, 0) + Rod({-0.3, 1.9, 0}, {-0.05, 2.68, 0}, 0.09).Paint(kSteel);
  model.section = Hex(0xFF9482);
  model.yaw = 35;
}

/// A white disc with the number one on it.
Shape RaceNumber(float radius) {
  const Outline one = {{-0.08, -0.6}, {0.24, -0.6}, {0.24, 0.6},  {-0.02, 0.6},
                       {-0.38, 0.3},  {-0.26, 0.1}, {-0.08, 0.22}};
  const Detail fine(1.4);
  // The numeral is drawn for a disc of radius 1 and scaled down. Its depth is divided by the
  // radius beforehand, so it always ends up 0.16, which is 0.02 proud of the disc on each face.
  // The radius must therefore be above zero.
  return Cylinder(radius, 0.12, 0).Paint(kSnow).Pitch(90) +
         Extrude(one, 0.16 / radius, 0).Paint(kInk).Scale(radius);
}

Shape Helmet() {
  const Detail fine(1.3);
  // The order of the coats matters: red covers all beyond -0.08, then yellow takes back all beyond
  // 0.08, which leaves a red stripe 0.16 wide over the crown.
  return Ball(0.46)
             .Paint(kSun)
             .PaintBeyond(kRed, kForward * -0.08, kForward)
             .PaintBeyond(kSun, kForward * 0.08, kForward) +
         Ellipsoid(0.33, 0.2, 0.39).Gradient(kNavy, kSky).At(0.19, 0.02, 0);
}

void RacingCar(SliceModel& model) {
  constexpr Color kPaint = Hex(0x2F7BF0);
  const Detail medium(0.85);
  const Shape body = Body({{-1.95, 0.8, 0.3, 0.36},
                           {-1.2, 0.85, 0.58, 0.64},
                           {-0.1, 0.82, 0.56, 0.7},
                           {1.1, 0.7, 0.42, 0.52},
                           {2, 0.56, 0.24, 0.32},
                           {2.3, 0.52, 0.1, 0.15},
                           {2.34, 0.52, 0, 0}},
                          0.2);
  // Blue covers both flanks from 0.16 outward, so a white stripe 0.32 wide is left along the
  // middle.
  model += body.Paint(kSnow)
               .PaintBeyond(kPaint, kForward * 0.16, kForward)
               .PaintBeyond(kPaint, kForward * -0.16, -kForward);
  model += Box(1.35, 0.66, 2, 0.24).Paint(kPaint).At(0.02, 0.62, 0) +
           Box(0.1, 0.26, 0.26, 0.04).Paint(kInk).At(0.67, 0.64, 0.74).MirrorZ();
  // The far side gets a number turned by 180 degrees and not a mirrored one, because mirroring
  // would show the numeral back to front.
  model += RaceNumber(0.27).At(0, 0.62, -0.97) + RaceNumber(0.27).Turn(180).At(0, 0.62, 0.97);
  model += Torus(0.46, 0.09).Scale(1.2, 1, 1).Paint(kInk).At(-0.15, 1.32, 0) + Helmet().At(-0.15, 1.66, 0);
  model += Body({{-1.7, 1.15, 0, 0}, {-1.2, 1.35, 0.3, 0.22}, {-0.75, 1.45, 0.42, 0.3}, {-0.55, 1.45, 0, 0}})
               .Paint(kRed);

  // Front and rear wheels differ in size, so each pair's height equals its own radius and all four
  // touch y = 0.
  model += RoadWheel(0.64, 0.66, kRed, kSun).At(-1.32, 0.64, -0.98).MirrorZ() +
           RoadWheel(0.52, 0.52, kRed, kSun).At(1.3, 0.52, -0.9).MirrorZ() +
           Rod({1.3, 0.52, -0.8}, {1.3, 0.52, 0.8}, 0.12).Paint(kChassis);
  // Only the blade is tilted. The end plates are added after the roll and stay upright at half the
  // span on either side.
  const auto wing = [](float chord, float span, float plate) {
    return Box(chord, 0.15, span, 0.07).Paint(kRed).Roll(-8) +
           Box(chord + 0.1, plate, 0.12, 0.055).Paint(kSnow).At(0, 0.03, span / 2).MirrorZ();
  };
  model += wing(0.5, 2, 0.32).At(2.15, 0.36, 0) + wing(0.75, 2, 0.5).At(-1.95, 1.85, 0);
  model += Beam({-1.65, 1, 0.25}, {-1.95, 1.82, 0.25}, 0.12, 0.3).Paint(kChassis).MirrorZ();
  model += Behind(Headlamp(0.15, kInk, kChrome), -2, 0.78, 0.17).MirrorZ();
  model.section = Hex(0x94C4FA);
  model.yaw = 38;
}

/// A wheel with a tread of slanting lugs.
Shape TractorWheel(float radius, float width, int lugs) {
  // The wheel is built with its axle upright and the tread at z = -radius. A lug is 0.2 deep and
  // centred 0.03 inside the rim, so it stands out by 0.07.
  const Shape lug = Box(0.15 * radius, 0.52 * width, 0.2, 0)
                        .Paint(Hex(0x504466))
                        .Roll(22)
                        .At(0, 0.2 * width, 0.03 - radius);
  // The second row is flipped and shifted by half a step, so that the slants alternate: with 12
  // lugs the step is 30 degrees and the shift 15. The float 180.f keeps the fraction for counts
  // that do not divide 180.
  const Shape tread = (lug + lug.Scale(1, -1, 1).Turn(180.f / lugs)).Ring(lugs);
  const Shape bolts = Dome(0.05 * radius, 0.05).Paint(kSnow).At(0.44 * radius, width / 2 + 0.045, 0).Ring(6);
  // The pitch turns the bolts' side towards -z. That is the outer side for a wheel placed at
  // negative z, and MirrorZ then makes it right for the other wheel too.
  return RoadWheel(radius, width, kRed, kSun) + (tread + bolts).Pitch(-90);
}

void Tractor(SliceModel& model) {
  constexpr Color kPaint = Hex(0x45B649);
  const Detail medium(0.78);
  model += Box(2.2, 1.1, 1.2, 0.3).Paint(kPaint).At(0.85, 1.4, 0) +
           Box(3.3, 0.5, 0.9, 0.1).Paint(kChassis).At(0.25, 0.8, 0);
  model += Box(1.6, 1.1, 1.4, 0.18).Paint(kPaint).At(-0.85, 1.4, 0) +
           Box(1.45, 1.3, 1.32, 0.12).Paint(kCream).At(-0.8, 2.4, 0);
  model += Pane(1.1, 0.78).At(-0.8, 2.5, -0.64).MirrorZ() + Ahead(Pane(1, 0.82), -0.09, 2.48) +
           Behind(Pane(1, 0.82), -1.51, 2.48);
  model += Box(1.85, 0.26, 1.65, 0.12).Paint(kPaint).At(-0.78, 3.1, 0) +
           Dome(0.15, 0.28).Paint(kOrange).At(-1.2, 3.2, -0.4);

  // The centre is 0.05 higher than the radius, to make room for lugs that reach 0.95 + 0.07 = 1.02
  // and so dip 0.02 below the ground. The mudguard is sized for 1.03 and starts at 1.075, clear of
  // the lugs.
  model += (TractorWheel(0.95, 0.62, 12) + Mudguard(1.03, 0.6, kRed)).At(-0.9, 1, -0.98).MirrorZ();
  // The front wheels follow the same rule: radius 0.55, centre at 0.6.
  model += TractorWheel(0.55, 0.44, 9).At(1.3, 0.6, -0.8).MirrorZ() +
           Rod({1.3, 0.6, -0.7}, {1.3, 0.6, 0.7}, 0.13).Paint(kChassis);
  model += Ahead(Grille(0.66, 0.6), 1.94, 1.3) + Ahead(Headlamp(0.2), 1.85, 1.72, 0.48).MirrorZ() +
           Bumper(1.95, 0.75, 1, kRed);
  model += Box(0.09, 0.36, 0.06, 0).Paint(kPine).Row(4, kRight * 0.2).At(0.85, 1.45, -0.59).MirrorZ();
  model += Tube({{1.1, 1.9, 0.25}, {1.1, 2.6, 0.25}, {1.06, 2.88, 0.25}, {0.9, 3.02, 0.25}}, 0.09)
               .Paint(kChassis) +
           Cylinder(0.17, 0.55, 0.07).Paint(kChrome).At(1.1, 2.3, 0.25);
  model += TailLights(-1.65, 1.55, 0.4) + Torus(0.14, 0.06).Paint(kSteel).At(-1.55, 0.75, 0);
  model.section = Hex(0xB4E57E);
  model.yaw = 35;
}

/// A swirl of soft ice in a wafer cone, whose tip is at the origin.
Shape RoofCornet() {
  const Detail fine(1.3);
  const Shape wafer =
      Cone(0.14, 0.5, 0.95).Paint(kCrust).On(0, 0, 0).Stripes(Darker(kCrust, 0.22), {0.1, 0.17, 0}, 0.2);
  const Shape swirl = Repeat(3, [](int i) {
    // The scoops shrink from 0.6 to 0.45 and 0.3 as they rise, and lean to alternate sides.
    return Ellipsoid(0.6 - 0.15 * i, 0.27 - 0.03 * i, 0.6 - 0.15 * i).Roll(i % 2 ? 7 : -7).At(0, 0.3 * i, 0);
  });
  return wafer + swirl.Gradient(Hex(0xFF8FB4), kCream).At(0, 1.02, 0) + Ball(0.17).Paint(kRed).At(0, 1.92, 0);
}

/// The serving hatch, with a counter below it and a striped awning above.
Shape ServingHatch() {
  // Each strip is sloped before it goes to its own place, so all six share one slope. Their
  // centres run from x = -0.7 to 0.7, one strip's width apart, and the awning closes without gaps.
  const Shape awning = Repeat(6, [](int i) {
    return Extrude(Arch(0.28, 0.58), 0.1, 0)
        .Pitch(-90)
        .At(0, 0, 0.28)
        .Paint(i % 2 ? kSnow : kCoral)
        .Pitch(-28)
        .At(0.28 * (i - 2.5), 0.42, -0.2);
  });
  const Shape scoops = Repeat(3, [](int i) {
    constexpr std::array kFlavours{kMint, kCocoa, kLemon};
    // The cones are 0.14 high and centred at -0.25, so their feet are at -0.32, exactly the top of
    // the counter. kFlavours needs one colour for each scoop.
    return (Cone(0.08, 0.12, 0.14, 0).Paint(kCrust) + Ball(0.13).Paint(kFlavours[i]).At(0, 0.13, 0))
        .At(0.4 * (i - 1), -0.25, -0.17);
  });
  return Pane(1.45, 0.75) + awning + scoops + Box(1.65, 0.1, 0.4, 0.04).Paint(kTeal).At(0, -0.37, -0.12);
}

void IceCreamVan(SliceModel& model) {
  constexpr Color kPaint = Hex(0xFF85AE);
  const Detail medium(0.64);
  // Moved before it is painted, since the colour limits 1.3 and 2.26 are heights on the finished
  // van.
  model += Box(3.3, 1.95, 1.9, 0.36)
               .At(-0.4, 1.42, 0)
               .Paint(kCream)
               .PaintBelow(kPaint, 1.3)
               .PaintAbove(kMint, 2.26);
  model += Box(1.3, 0.98, 1.8, 0.36).Paint(kPaint).At(1.4, 0.94, 0);
  model += Axle(1.2, 0.84, 0.46, kTeal, kSnow) + Axle(-1.2, 0.84, 0.46, kTeal, kSnow);
  model += ServingHatch().At(-0.85, 1.68, -0.94).MirrorZ() + Pane(0.62, 0.58).At(0.52, 1.76, -0.93).MirrorZ();
  model += Ahead(Pane(1.24, 0.58), 1.24, 1.78) + Behind(Pane(1.1, 0.55), -2.03, 1.76);
  model += Ahead(Grille(0.56, 0.36), 2.04, 0.94) + Ahead(Headlamp(0.21), 2, 1.02, 0.55).MirrorZ();
  model += Bumper(2.05, 0.55, 1.8) + Bumper(-2.05, 0.55, 1.8) + TailLights(-2.05, 1, 0.5);
  // The cornet rolls about its tip, which is then set at y = 2.15. The roof's top is at 1.42 +
  // 0.975 = 2.395, so the tip stays buried however it leans.
  model += RoofCornet().Scale(1.15).Roll(20).At(-0.1, 2.15, 0);
  model.section = Hex(0xFFBBD0);
  model.yaw = 32;
}

// The numbers run from 1 to 6 without a gap or a repeat. Entries that name no price leave that
// field at its default.
const Recipe kLittleCar({"Cars", 1, "little_car", "Little Car", "小さな車"}, LittleCar);
const Recipe kSchoolBus({"Cars", 2, "school_bus", "School Bus", "スクールバス"}, SchoolBus);
const Recipe kFireEngine({"Cars", 3, "fire_engine", "Fire Engine", "消防車", {.gold = 275}}, FireEngine);
const Recipe kRacingCar({"Cars", 4, "racing_car", "Racing Car", "レーシングカー", {.videos = 2}}, RacingCar);
const Recipe kTractor({"Cars", 5, "tractor", "Tractor", "トラクター", {.gold = 275}}, Tractor);
const Recipe kIceCreamVan(
    {"Cars", 6, "ice_cream_van", "Ice Cream Van", "アイス屋さん", {.gems = 20}, kSpecial}, IceCreamVan);

}  // namespace
}  // namespace kitbloom
