// The category "Marines".
#include "fittings.h"

namespace kitbloom {
namespace {

/// A smile across the side of `head` that faces `bearing`. All sizes are degrees as seen from `center`.
Shape Smile(const Shape& head, Vec3 center, float bearing, float elevation, float halfWidth, float sag) {
  return Piping(0.045,
                [&](float t) {
                  // The square lifts both corners alike: elevation -17 with sag 10 puts the middle
                  // at -17 and the ends, at t = -1 and 1, at -7. `center` must lie inside the
                  // head.
                  return HitAround(head, center, bearing + halfWidth * t, elevation + sag * t * t);
                })
      .Paint(kInk);
}

/// A fan of soft, dark-tipped rays that grows up from the origin.
Shape RayedFin(int rays, float length, float step) {
  // The arc ends at 0.79 + 0.21 = 1, so the scaled ray is exactly `length` tall. The ink goes on
  // after the scale and therefore takes its height in final units, covering the top 13 percent.
  const Shape ray = Lathe(Outline{{0.1, 0}} + Arc({0, 0.79}, 0.21, -10, 90))
                        .Scale(length, length, 0.65)
                        .Gradient(Hex(0xFF7514), Hex(0xFFB43A))
                        .PaintAbove(kInk, 0.87 * length);
  // Centres the fan on the vertical: 4 rays at a step of 17 lean -25.5, -8.5, 8.5 and 25.5.
  // Halving as a float matters for even counts, where an integer half would tip the fan to one
  // side.
  return Repeat(rays, [&](int i) { return ray.Roll((i - (rays - 1) / 2.f) * step); });
}

// The nose points to +x, so side fins and face are set on the side towards the player and copied
// to the far side with MirrorZ. Face parts are hit on the plain `skin`, which the bands only
// paint.
void Clownfish(SliceModel& model) {
  const Detail medium(0.85);
  const Shape skin = Body({{-1.6, 0, 0.3, 0.12},
                           {-1.1, 0, 0.62, 0.42},
                           {-0.2, 0, 1.16, 0.82},
                           {0.7, 0, 1.18, 0.9},
                           {1.5, -0.06, 0.78, 0.66},
                           {1.88, -0.12, 0.32, 0.3},
                           {1.95, -0.13, 0, 0}})
                         .Gradient(Hex(0xFF9A26), Hex(0xFF6A12));
  // White bands with dark edges, bowed towards the tail.
  const auto band = [](const Shape& body, float x, float half) {
    const auto within = [=](float reach) {
      // The middle of the band moves forward with the square of the height: the one at x = 0.62 is
      // centred on 0.62 at y = 0 and on 0.78 at y = 1. Capturing by copy is needed, since `reach`
      // is gone once `within` returns.
      return [=](Vec3 p) { return std::abs(p.x - x - 0.16f * p.y * p.y) < reach; };
    };
    // Ink goes first, then a narrower white over it, which leaves a dark edge 0.07 wide on each
    // side. The other order would hide the white.
    return body.PaintWhere(kInk, within(half + 0.07f), 0.26).PaintWhere(kSnow, within(half), 0.26);
  };
  model += band(band(band(skin, 0.62, 0.17), -0.42, 0.2), -1.25, 0.15);

  model += RayedFin(5, 1.2, 19).Roll(90).At(-1.35, 0, 0);
  model += RayedFin(4, 1.25, 17).Roll(8).At(0.35, 0.5, 0) + RayedFin(3, 1.05, 18).Roll(42).At(-0.5, 0.5, 0);
  model += RayedFin(2, 0.95, 20).Roll(140).At(-0.45, -0.6, 0);
  model += RayedFin(3, 0.9, 22).Roll(112).Turn(-32).At(0.42, -0.3, -0.8).MirrorZ();

  model += Fitted(ShinyEye(0.31, 0.12), HitFront(skin, 1.3, 0.26)).MirrorZ();
  model += Fitted(RosyCheek(0.15), HitFront(skin, 1.2, -0.28)).MirrorZ();
  model += Smile(skin, {1, -0.1, 0}, 270, -17, 42, 10);
  // Tilts everything at once and last, because the spots for the face were found on the level
  // body.
  model.shape = model.shape.Roll(6);
  model.section = Hex(0xFFB070);
  model.yaw = 28;
}

/// A fountain that rises from the origin and falls away in drops.
Shape Spout() {
  const Detail coarse(0.85);
  const Shape jet =
      Tube({{0, 0, 0}, {0.06, 0.5, 0}, {0.32, 0.85, 0}, {0.68, 0.72, 0}}, {0.1, 0.1, 0.14, 0.2});
  return (jet.Ring(5) + Tube({{0, 0, 0}, {0, 1.05, 0}}, {0.08, 0.19})).Gradient(Hex(0x3FC0F5), Hex(0xA8ECFF));
}

void Whale(SliceModel& model) {
  constexpr Color kHide = Hex(0x4AA5F5), kBack = Hex(0x337BE6), kBelly = Hex(0xF0F8FF);
  const Detail medium(0.85);
  const Shape skin = Body({{-2.1, 0.95, 0.14, 0.16},
                           {-1.8, 0.42, 0.42, 0.34},
                           {-1.25, 0, 0.72, 0.7},
                           {-0.3, 0, 1.14, 1.14},
                           {0.8, 0.1, 1.3, 1.3},
                           {1.6, 0.05, 1.05, 1.08},
                           {2.02, 0, 0.5, 0.55},
                           {2.1, 0, 0, 0}},
                          0.12);
  // Level at -0.3 from x = 0.9 forward, then falling by 0.16 a unit towards the tail: -0.62 at x =
  // -1.1.
  const auto jaw = [](float x) { return -0.3f - 0.16f * std::max(0.f, 0.9f - x); };
  const Region aboveBelly = [&](Vec3 p) { return p.y > jaw(p.x); };
  // The body is moved aside by 0.035 while the stripes are laid and moved back by as much below,
  // which shifts the pattern across it and leaves the whale in place. Both distances must agree,
  // or the painted body would part from `skin`, on which the face is set.
  const Shape pleated = skin.Paint(kBelly).At(0, 0, 0.035).Stripes(Hex(0xA5D2F7), kForward * 0.42, 0.16);
  // The hide covers the stripes above the jaw line. The tint starts at y = 0, and since that line
  // is never above -0.3 the belly keeps its colour.
  model += pleated.At(0, 0, -0.035).PaintWhere(kHide, aboveBelly, 0.4).Tint(kBack, [](Vec3 p) {
    return Ramp(0, 1.3, p.y);
  });

  const Shape fluke = Leaf(1.45, 0.9, 15, 0.42).Gradient(kBack, kHide);
  model += fluke.Roll(58).MirrorX().Turn(90).Roll(22).At(-2.02, 0.8, 0);
  model += Leaf(1.2, 0.75, -25, 0.36).Paint(kHide).Pitch(-115).Turn(35).At(0.35, -0.3, -1.05).MirrorZ();
  model += Spout().At(0.8, 1.3, 0);

  const Vec3 head(0.8, 0, 0);
  // Bearing 270 is the nose and 360 the player's side, so 318 sets the eye 48 degrees round from
  // the nose, and MirrorZ puts its twin at 222.
  model += Fitted(ShinyEye(0.28, 0.1), HitAround(skin, head, 318, 10)).MirrorZ();
  model += Fitted(RosyCheek(0.19), HitAround(skin, head, 337, -4)).MirrorZ();
  model += Smile(skin, head, 270, -13.5, 36, 6);
  const Shape freckle = Dome(0.1, 0.04).Paint(kGlass).At(0, -0.01, 0);
  for (const Vec2 at : {Vec2(0.1, -0.65), Vec2(-0.25, -0.45), Vec2(-0.3, -0.8), Vec2(-0.65, -0.5)})
    model += freckle.At(HitTop(skin, at.x, at.y)).MirrorZ();
  model.section = Hex(0x8CCBF7);
  model.yaw = 30;
}

/// A pincer that opens upwards, with its wrist at the origin and its thumb towards -x.
Shape Pincer() {
  return (Tube({{0.03, 0.35, 0}, {0.24, 0.85, 0}, {0.02, 1.42, 0}}, {0.52, 0.42, 0.13}) +
          Tube({{-0.15, 0.4, 0}, {-0.5, 0.72, 0}, {-0.48, 1.17, 0}}, {0.3, 0.25, 0.11}))
      .Scale(1, 1, 0.8);
}

void Crab(SliceModel& model) {
  constexpr Color kShell = Hex(0xF23B2E), kLimb = Hex(0xFF6A3C);
  const Shape shell = Ellipsoid(1.5, 0.92, 1.15);
  model += shell.Gradient(kLimb, kShell).PaintBelow(Hex(0xFFDDB0), -0.4);

  const Shape eye = Ball(0.37).Paint(kShell) + ShinyEye(0.31, -0.08).At(0, 0, -0.25).Pitch(18);
  model += eye.At(0.48, 1.3, -0.55).MirrorX();

  const Detail coarse(0.62);
  const Shape leg = Tube({{0, 0, 0}, {0.6, 0.06, 0}, {1, -0.25, 0}, {1.08, -0.68, 0}}, {0.25, 0.24, 0.2, 0.1})
                        .Gradient(kOrange, kShell);
  // The leg is moved out before it is turned, so it swings round the body: the three stand at 18,
  // -9 and -36 degrees, and the mirror makes six.
  model += Repeat(3, [&](int i) { return leg.At(1.05, -0.3, 0).Turn(18 - 27 * i); }).MirrorX();
  const Shape arm = Tube({{1.1, 0.05, -0.35}, {1.62, 0.2, -0.55}, {1.75, 0.65, -0.62}}, 0.24).Paint(kLimb);
  model += (arm + Pincer().Gradient(kShell, kLimb).Roll(-8).At(1.72, 0.5, -0.62)).MirrorX();

  const Shape stalk = Rod({0.4, 0.6, -0.45}, {0.48, 1.2, -0.55}, 0.13).Paint(kShell);
  model += stalk.MirrorX();
  model += Smile(shell, kZero, 0, 4, 22, 11);
  model += Fitted(RosyCheek(0.2), HitFront(shell, 0.76, 0.24)).MirrorX();
  const Shape bump = Dome(0.12, 0.07).Paint(Hex(0xFFA274)).At(0, -0.01, 0);
  model += Scatter(bump, shell, 12, [](Vec3 p) { return p.y > 0.35 && p.z > -0.2; });
  model.section = Hex(0xFFC2A0);
  model.yaw = 14;
}

/// A domed shell of raised plates, on y = 0.
Shape Carapace() {
  constexpr float kRadius = 1.45;
  // The plates are laid out flat, the rim one unit from the middle, and wrapped over the dome.
  const auto wrap = [](Vec3 p) {
    // Distance from the middle becomes an angle down from the top, and height becomes thickness: a
    // point 0.5 out and 0.12 up lands 45 degrees down at 1.57 from the centre, and one at 1
    // reaches the rim.
    const float slope = 90 * Radial(p), reach = kRadius + p.y;
    return Around(Bearing(p), reach * Sin(slope), reach * Cos(slope));
  };
  const auto plate = [&](const Outline& corners) {
    const Detail coarse(0.75);
    return Slab(Rounded(corners, 0.04), 0.24, 0.03).Deform(wrap).Gradient(Hex(0x2C9E52), Hex(0x7CCB4A));
  };
  // Corners must stay within 30 degrees of the plate's middle for six to fit. The widest, at 0.39
  // and 0.76, is about 27 off, which leaves a gap of some 6 degrees between neighbours.
  const Outline outer = {{-0.145, 0.33}, {0.145, 0.33}, {0.39, 0.76},
                         {0.2, 0.86},    {-0.2, 0.86},  {-0.39, 0.76}};
  const auto sixSided = [](Vec3 p) {
    // Turns a circle into a hexagon by dividing by the cosine of the angle from the nearest side's
    // middle: 0.255 stays so at bearing 0 and becomes 0.294 at bearing 30, a corner. As fmod keeps
    // the sign of its input, the formula holds for bearings from -30 up.
    return Around(Bearing(p), Radial(p) / Cos(std::fmod(Bearing(p) + 30, 60.f) - 30), p.y);
  };
  // The hexagon is formed while the crown is flat, then wrapped. Its corners at 0.294 stop short
  // of the plates, which start at 0.33.
  const Shape crown = Lathe({{0.255, -0.1}, {0.255, 0.09}, {0.23, 0.12}, {0.12, 0.12}})
                          .Deform([&](Vec3 p) { return wrap(sixSided(p)); })
                          .Paint(Hex(0x7CCB4A));
  const Shape plates = crown + plate(outer).Ring(6);
  return (Dome(kRadius, kRadius).Paint(Hex(0xF2E08A)) + plates).Scale(1.1, 0.8, 0.95);
}

void SeaTurtle(SliceModel& model) {
  constexpr Color kSkin = Hex(0x7FDDA8), kShade = Hex(0x3FBE94);
  const Detail medium(0.8);
  model += Carapace();
  model += Torus(1.45, 0.17).Scale(1.1, 1, 0.96).Paint(Hex(0xD98E3C)).At(0, 0.05, 0);
  model += Ellipsoid(1.5, 0.5, 1.28).Paint(Hex(0xFFE9A8)).At(0, -0.05, 0);

  const Vec3 middle(2, 0.68, 0);
  const Shape head = Ellipsoid(0.8, 0.7, 0.74).Gradient(kMint, kSkin).At(middle);
  model += head + Tube({{1.1, 0.08, 0}, {1.8, 0.45, 0}}, 0.38).Paint(kSkin);
  model += Fitted(ShinyEye(0.22, 0.08), HitAround(head, middle, 312, 20)).MirrorZ();
  model += Fitted(RosyCheek(0.13), HitAround(head, middle, 330, -12)).MirrorZ();
  model += Smile(head, middle, 270, -15, 32, 11);

  const Detail coarse(0.85);
  const Shape paddle =
      Tube({{0, 0, 0}, {0.15, 0, -0.65}, {-0.15, 0, -1.25}, {-0.7, 0, -1.6}}, {0.3, 0.48, 0.36, 0.12})
          .Scale(1, 0.55, 1)
          .Paint(kSkin);
  const Shape mottle = Dome(0.1, 0.04).Paint(kShade).At(0, -0.012, 0);
  // Spots are hit while the paddle lies flat; pitching and turning come later and carry them
  // along.
  const Shape flipper = paddle + mottle.At(HitTop(paddle, 0.25, -0.7)) +
                        mottle.At(HitTop(paddle, -0.05, -0.85)) + mottle.At(HitTop(paddle, -0.1, -1.2));
  model += flipper.Pitch(-20).Turn(-8).At(0.85, -0.15, -0.85).MirrorZ();
  model += flipper.Scale(0.68).Pitch(-10).Turn(32).At(-0.95, -0.17, -0.75).MirrorZ();
  model += Tube({{-1.4, -0.15, 0}, {-2, -0.15, 0}}, {0.22, 0.06}).Paint(kSkin);
  model.shape = model.shape.Roll(6);
  model.section = Hex(0xBFE884);
  model.yaw = 42;
}

/// An arm that reaches towards +x and curls up, showing its suckers.
Shape Tentacle(Color skin) {
  const Detail coarse(0.62);
  const Shape arm = Tube({{0.5, 0, 0}, {1, -0.62, 0}, {1.65, -0.85, 0}, {2.1, -0.5, 0}, {2, -0.05, 0}},
                         {0.46, 0.38, 0.27, 0.13});
  const Shape sucker = Dome(0.11, 0.07).Paint(kCream).At(0, -0.015, 0);
  return arm.Gradient(Lighter(skin, 0.25), skin) + Repeat(4, [&](int i) {
           // The angles are taken from a point in the bend of the arm, at elevations of 15, -12,
           // -39 and -66 degrees.
           return sucker.At(HitAround(arm, {1.6, -0.35, 0}, 270, 15 - 27 * i));
         });
}

Shape SailorCap() {
  return Cone(0.52, 0.56, 0.24).Paint(kNavy).On(0, 0, 0) +
         Ellipsoid(0.74, 0.22, 0.74).Paint(kSnow).On(0, 0.14, 0) + Ball(0.15).Paint(kRed).On(0, 0.52, 0);
}

void Octopus(SliceModel& model) {
  constexpr Color kSkin = Hex(0xF0589C);
  const Detail medium(0.85);
  const Shape head =
      Lathe(Curve({{0, -0.55}, {0.85, -0.3}, {1.12, 0.25}, {1.38, 1.1}, {0.98, 2}, {0, 2.35}}));
  model += head.Gradient(kSkin, Hex(0xFF7DB0));
  // Arms stand at 22.5, 67.5 and so on, which leaves the planes x = 0 and z = 0 free for the cuts
  // below.
  model += Tentacle(kSkin).Ring(8).Turn(22.5);
  model += SailorCap().Roll(-18).At(0.36, 2.14, 0);

  model += Fitted(ShinyEye(0.33, -0.08), HitFront(head, 0.52, 1.12)).MirrorX();
  model += Fitted(RosyCheek(0.19), HitFront(head, 0.88, 0.68)).MirrorX();
  const Shape pout = Torus(0.17, 0.1).Paint(Hex(0xD62F78)) + Cylinder(0.15, 0.08, 0).Paint(kInk);
  model += pout.At(0, 0.05, 0).At(HitFront(head, 0, 0.62));
  const Shape spot = Dome(0.15, 0.045).Paint(Hex(0xFFC0D8)).At(0, -0.015, 0);
  model += Scatter(spot, head, 10, [](Vec3 p) { return p.y > 0.7 && p.y < 1.95 && p.z > -0.3; });
  model.section = Hex(0xFFB3CF);
  model.yaw = 12;

  // Four pairs of arms, four quarters of the head, and the crown with its cap.
  model.Cut({0, 1.7, 0}, {0.2, 1, 0});
  // The crown is off by now, and this parts the arms from the head. Each of these two layers is
  // then halved at x = 0 and both halves at z = 0, with points half a unit to each side to pick
  // them. Eight cuts in all make nine pieces.
  model.Cut({0, 0.3, 0}, kUp);
  for (const float y : {-0.2f, 1.f}) {
    model.Cut({0, y, 0}, kRight);
    for (const float x : {-0.5f, 0.5f}) model.Cut({x, y, 0}, kForward);
  }
}

/// The tower with its periscope, standing on y = 0.
Shape ConningTower() {
  const Shape tower = Cone(0.62, 0.52, 0.9, 0).Scale(1.3, 1, 0.9).Paint(kSun).On(0, 0, 0);
  return tower + Cylinder(0.6, 0.18, 0.08).Scale(1.3, 1, 0.9).Paint(kCoral).At(0, 0.92, 0) +
         Fitted(Porthole(0.15, kSnow), HitFront(tower, 0, 0.56)).MirrorZ() +
         Tube({{0.1, 0.9, 0}, {0.1, 1.35, 0}, {0.22, 1.62, 0}, {0.55, 1.66, 0}}, 0.13).Paint(kTeal) +
         Headlamp(0.21, kGlass, kTeal).Turn(-90).At(0.64, 1.66, 0) +
         Dome(0.2, 0.14).Paint(kSnow).At(-0.38, 1, 0);
}

void Submarine(SliceModel& model) {
  const Detail medium(0.9);
  const Shape hull = Body({{-2, 0, 0.24, 0.24},
                           {-1.3, 0, 0.74, 0.7},
                           {-0.2, 0, 1.1, 1.02},
                           {0.9, 0, 1.08, 1},
                           {1.65, 0, 0.74, 0.7},
                           {1.97, 0, 0.3, 0.3},
                           {2.03, 0, 0, 0}});
  // Later paint covers earlier, so the coral ends stay coral below y = -0.5 too.
  model += hull.Gradient(Hex(0xFFAE22), Hex(0xFFD43D))
               .PaintBelow(kTeal, -0.5)
               .PaintBeyond(kCoral, kRight * 1.5, kRight)
               .PaintBeyond(kCoral, kRight * -1.4, -kRight);
  model += ConningTower().At(0.15, 0.8, 0);
  for (const float x : {-0.72f, 0.1f, 0.92f})
    model += Fitted(Porthole(0.27, kSnow), HitFront(hull, x, 0.2)).MirrorZ();
  model += Headlamp(0.3).Turn(-90).At(1.98, 0, 0);
  model += Airscrew(3, 0.72, 0.46, kSun, kSun).Roll(90).At(-2.25, 0, 0) +
           Rod({-2.22, 0, 0}, {-1.9, 0, 0}, 0.12).Paint(kSlate);

  const Detail coarse(0.8);
  const Shape fin = Aerofoil({{0.2, -1}, {1.15, -1.5}, {1.15, -1.98}, {0.1, -1.85}}, 0.17).Paint(kTeal);
  // Ring copies round the y axis, so the fins are drawn as if the boat stood on end; Roll(-90)
  // then lays the ring along the hull, taking y = -1.85 to x = -1.85.
  model += fin.Ring(4).Roll(-90);
  const Shape rivet = Dome(0.06, 0.05).Paint(kSnow).Roll(-90);
  model += (Torus(0.82, 0.06).Paint(kSnow) + rivet.At(0.72, 0.16, 0).Ring(12))
               .Roll(-90)
               .Scale(1, 1.03, 0.97)
               .At(1.5, 0, 0);
  model.section = Hex(0xFFDF80);
  model.yaw = 30;
}

const Recipe kClownfish({"Marines", 1, "clownfish", "Clownfish", "クマノミ"}, Clownfish);
const Recipe kWhale({"Marines", 2, "whale", "Whale", "クジラ"}, Whale);
const Recipe kCrab({"Marines", 3, "crab", "Crab", "カニ", {.gold = 250}}, Crab);
const Recipe kSeaTurtle({"Marines", 4, "sea_turtle", "Sea Turtle", "ウミガメ", {.videos = 2}}, SeaTurtle);
const Recipe kOctopus({"Marines", 5, "octopus", "Octopus", "タコ", {.gold = 250}, kOrdinary, kNew}, Octopus);
const Recipe kSubmarine({"Marines", 6, "submarine", "Submarine", "潜水艦", {.gems = 18}, kSpecial},
                        Submarine);

}  // namespace
}  // namespace kitbloom
