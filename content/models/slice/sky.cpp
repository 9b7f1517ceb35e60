// The category "Sky".
#include "fittings.h"

namespace kitbloom {
namespace {

/// The wicker basket with its sandbags, hanging from y = 0.
Shape BalloonBasket() {
  const Shape wicker =
      Cone(0.5, 0.62, 0.68, 0.12).Paint(kWood).Stripes(Darker(kWood, 0.25), kUp * 0.16, 0.25);
  const Shape sandbag = Ellipsoid(0.14, 0.18, 0.14).Paint(kCream).At(0, -0.02, -0.68) +
                        Rod({0, 0.1, -0.68}, {0, 0.36, -0.64}, 0.035).Paint(kCream);
  // The top end is at y = 1, which the shift below lowers to 0.05 and the balloon's own placing at
  // -1.35 to -1.3. That is just under the envelope's lower edge at -1.25, near the violet cone.
  const Shape rope = Rod({0.56, 0.34, 0}, {0.5, 1, 0}, 0.05).Paint(kBark);
  const Shape flame = Lathe(Curve({{0, 0.42}, {0.19, 0.62}, {0, 1.05}})).Gradient(kLemon, kOrange);
  // The bag stands towards -z and the rope towards +x, a quarter turn apart, so four copies of the
  // pair put one of each at the same four bearings. Turn(45) then moves them onto the diagonals.
  return (wicker + Torus(0.58, 0.1).Paint(kBark).At(0, 0.34, 0) + (sandbag + rope).Ring(4).Turn(45) + flame +
          Cylinder(0.2, 0.2).Paint(kSlate).At(0, 0.4, 0))
      .At(0, -0.95, 0);
}

void HotAirBalloon(SliceModel& model) {
  // Has to stay a multiple of the four colours, or the last gore and the first can match: with 13,
  // gore 12 would take colour 0 beside gore 0. The swags below also have 30 degrees, 360 / 12,
  // written into their points.
  constexpr int kGores = 12;
  static constexpr std::array kColors{kRed, kCream, kTeal, kSun};
  const Detail medium(0.85);
  const Outline profile =
      Curve({{0.5, -1.25}, {1.05, -0.62}, {1.62, 0.25}, {1.7, 0.95}, {1.15, 1.9}, {0, 2.25}});
  const Shape gore = Wedge(profile, 360.f / kGores).Deform([](Vec3 p) {
    // Fills each gore out between its seams. The angle is in degrees, so at bearings 0 and 30 the
    // sine is 0 and the factor 1, while at 15 it is Sin(90) and the factor 1.045. Height is left
    // alone, so the gores still meet at top and bottom.
    const float swell = 1 + 0.045 * std::abs(Sin(Bearing(p) * kGores / 2));
    return Vec3(p.x * swell, p.y, p.z * swell);
  });
  // Gore 5, for example, is kCream (5 % 4 = 1) and is turned by 150 degrees.
  model += Repeat(kGores, [&](int i) { return gore.Paint(kColors[i % 4]).Turn(360.f * i / kGores); });
  model += Dome(0.42, 0.14).Paint(kViolet).At(0, 2.2, 0) +
           Cone(0.52, 0.66, 0.26, 0.07).Paint(kViolet).At(0, -1.24, 0);

  // Swags of ribbon round the waist, pinned at each seam.
  const Detail coarse(0.8);
  // One swag spans exactly one gore, from bearing 0 to 30, and sags from y = 0.3 to 0.06 in the
  // middle.
  const Shape swag =
      Tube({Around(0, 1.65, 0.3), Around(15, 1.62, 0.06), Around(30, 1.65, 0.3)}, 0.05).Paint(kViolet);
  // The ball sits at the swag's first end only. The next copy in the ring supplies the one at its
  // other end, so no seam gets two.
  model += (swag + Ball(0.11).Paint(kSnow).At(Around(0, 1.67, 0.3))).Ring(kGores);
  model += BalloonBasket().At(0, -1.35, 0);
  model.section = Hex(0xFFD27A);
}

/// A head in a leather cap and goggles, looking towards +x.
Shape Aviator() {
  const Shape head = Ball(0.36).Paint(Hex(0xFFD2A8)).PaintBeyond(kBark, {0.12, 0, 0}, {-1, 0.9, 0});
  // MirrorZ applies to the fitted lens alone, as the call binds tighter than the sum. Bearing 270
  // is +x, so 293 lies 23 degrees to one side and the mirrored lens 23 degrees to the other.
  return head + Fitted(Headlamp(0.14, kGlass, kSun), HitAround(head, kZero, 293, 14)).MirrorZ();
}

void PropellerPlane(SliceModel& model) {
  const Detail medium(0.9);
  // The tail closes to zero size, but the last station keeps 0.62: the nose is finished by the
  // cylinders at x = 1.45 and 1.7.
  const Shape fuselage = Body({{-2.15, 0.3, 0, 0},
                               {-2.05, 0.28, 0.17, 0.15},
                               {-1, 0.1, 0.54, 0.5},
                               {0.2, 0, 0.78, 0.72},
                               {1.1, 0, 0.78, 0.74},
                               {1.6, 0, 0.62, 0.62}});
  model += fuselage.Paint(kRed).PaintBelow(kCream, -0.3) +
           Cylinder(0.76, 0.55, 0.22).Paint(kSnow).Roll(90).At(1.45, 0, 0);
  model += Cylinder(0.48, 0.1, 0).Paint(kSlate).Roll(90).At(1.7, 0, 0) +
           Airscrew(3, 1.2, 0.44, kWood, kRed).Turn(20).Roll(-90).At(1.86, 0, 0);

  // Builds a wing centred on the origin, with red tips in proportion to its span. For a span of 4
  // the red starts 1.64 from the middle, leaving 0.36 at each end; the tailplane, with a span of
  // 2, starts at 0.82.
  const auto wing = [](float chord, float span) {
    return Slab(Rectangle(chord, span, 0.46 * chord), 0.27, 0.125)
        .Paint(kSun)
        .PaintBeyond(kRed, kForward * (0.41 * span), kForward)
        .PaintBeyond(kRed, kForward * (-0.41 * span), -kForward);
  };
  // The star is thicker than the disc, 0.12 against 0.08, so that it shows above the white instead
  // of sharing a surface with it.
  const Shape roundel =
      Cylinder(0.33, 0.08, 0).Paint(kSnow) + Slab(Star(5, 0.28, 0.13), 0.12, 0).Paint(kBlue);
  model += wing(1.15, 4).At(0.55, -0.42, 0) + wing(1.05, 4.2).At(0.8, 1.05, 0) +
           roundel.At(0.8, 1.16, 1.2).MirrorZ();
  // The struts run from y = -0.4 to 1.04, between wings placed at -0.42 and 1.05, so their ends
  // are buried in both. Moving a wing means moving these too.
  model += (Rod({0.28, -0.4, 1.4}, {0.5, 1.04, 1.4}, 0.085).Row(2, kRight * 0.55).At(0.27, 0, 0) +
            Rod({0.75, 0.55, 0.3}, {0.75, 1.04, 0.45}, 0.07))
               .Paint(kSnow)
               .MirrorZ();
  model +=
      wing(0.7, 2).At(-1.72, 0.28, 0) + Aerofoil({{-1.2, 0.3}, {-1.7, 1.3}, {-2.25, 1.3}, {-2.1, 0.3}}, 0.2)
                                            .Paint(kRed)
                                            .PaintAbove(kSnow, 0.92);
  model += Cylinder(0.44, 0.5, 0.12).Paint(kCream).Roll(10).At(-0.6, 0.56, 0) +
           Aviator().Scale(1.2).At(-0.65, 1.08, 0);
  model += (RoadWheel(0.34, 0.26, kRed).At(0.85, -1.12, -0.7) +
            Rod({0.75, -0.5, -0.35}, {0.85, -1.12, -0.62}, 0.09).Paint(kSlate))
               .MirrorZ();
  // Tilts everything gathered so far, so it has to follow the last part: a shape added after it
  // would stay level.
  model.shape = model.shape.Roll(7);
  model.section = Hex(0xFFA089);
  model.yaw = 33;
}

void Helicopter(SliceModel& model) {
  constexpr Color kPaint = Hex(0xFF8A24);
  const Detail medium(0.9);
  const Shape cabin = Body({{-1.1, 0.2, 0, 0},
                            {-0.98, 0.17, 0.45, 0.4},
                            {-0.4, 0.05, 0.98, 0.9},
                            {0.5, 0, 1.1, 1.02},
                            {1.35, -0.15, 0.8, 0.78},
                            {1.75, -0.28, 0.32, 0.35},
                            {1.81, -0.3, 0, 0}},
                           0.08);
  // The corner of this region, x = 0.72 and y = -0.15, is also the centre from which the piping
  // below is cast. Change them together, or the trim leaves the edge of the glass.
  const Region screen = [](Vec3 p) { return p.y > -0.15 && p.x > 0.72; };
  // Later coats cover earlier ones. The glass gradient goes on everywhere, kPaint then covers all
  // but the screen, and the white belly starts at -0.48, well below the screen's lower edge.
  model +=
      cabin.Gradient(kBlue, kGlass).PaintWhere(kPaint, std::not_fn(screen), 0.25).PaintBelow(kSnow, -0.48);
  // Each strip is cast from the screen's corner onto the cabin, so it follows the curved surface.
  // At t = -1, 0 and 1 the first has bearings 180, 270 and 360, passing round the nose at a level
  // height; the second rises over the roof at x = 0.72, and the third climbs from the nose to the
  // roof.
  model += Piping(0.06,
                  [&](float t) {
                    return HitAround(cabin, {0.72, -0.15, 0}, 270 + 90 * t, 0);
                  })
               .Paint(kSnow) +
           Piping(0.06,
                  [&](float t) {
                    return HitAround(cabin, {0.72, -0.15, 0}, 0, 90 + 90 * t);
                  })
               .Paint(kSnow) +
           Piping(0.05, [&](float t) {
             return HitAround(cabin, {0.72, -0.15, 0}, 270, 45 + 45 * t);
           }).Paint(kSnow);
  model += Fitted(Porthole(0.32, kSnow), HitFront(cabin, 0.02, 0.2)).MirrorZ() +
           Fitted(Headlamp(0.15), HitNose(cabin, -0.42, 0));

  const Detail coarse(0.85);
  model += Tube({{-0.7, 0.25, 0}, {-1.5, 0.42, 0}, {-2.35, 0.62, 0}}, {0.52, 0.3, 0.2})
               .Paint(kPaint)
               .Stripes(kSnow, kRight * 0.62, 0.3);
  model += Aerofoil({{-2, 0.5}, {-2.35, 1.45}, {-2.8, 1.45}, {-2.55, 0.3}}, 0.2).Paint(kBlue) +
           Slab(Rectangle(0.42, 1.3, 0.2), 0.14, 0.06).Paint(kBlue).At(-1.85, 0.5, 0) +
           Airscrew(3, 0.58, 0.3, kSnow, kRed).Pitch(-90).Roll(30).At(-2.45, 1.05, -0.17);
  model += Ellipsoid(0.75, 0.36, 0.5).Paint(kBlue).At(0, 1.02, 0) +
           Cylinder(0.14, 0.5).Paint(kSlate).At(0.1, 1.45, 0);
  model += Airscrew(4, 2.05, 0.6, kSnow, kRed).Turn(15).At(0.1, 1.7, 0);
  // The strut's foot is on the runner's own centre line, at y = -1.4 and z = 0.8, so the two
  // overlap. Row repeats the strut alone, not the runner.
  const Shape skid =
      Tube({{-0.75, -1.4, 0.8}, {0.3, -1.4, 0.8}, {1.2, -1.39, 0.8}, {1.6, -1.2, 0.8}}, 0.12).Paint(kBlue) +
      Rod({0.35, -0.7, 0.45}, {0.35, -1.4, 0.8}, 0.09).Paint(kSlate).Row(2, kRight);
  model += skid.MirrorZ();
  model.section = Hex(0xFFC685);
  model.yaw = 32;
}

/// Tongues of fire that stream down from the origin.
Shape Exhaust() {
  // Made ahead of the Detail below, which does not yet exist when the central tongue is turned.
  const Shape tongue = Lathe(Curve({{0, -1.3}, {0.17, -0.9}, {0.42, -0.35}, {0.3, 0}, {0, 0.1}}));
  const Detail coarse(0.6);
  return tongue.Gradient(kOrange, kLemon) +
         Tube({{0.2, -0.05, 0}, {0.36, -0.35, 0}, {0.42, -0.78, 0}}, {0.15, 0.18, 0.04})
             .Gradient(kRed, kOrange)
             .Ring(5);
}

void Rocket(SliceModel& model) {
  // Shared by the finished shape and its cuts: the planes are worked out for an upright rocket and
  // leaned by the same angle.
  constexpr float kLean = -26;
  const Detail medium(0.9);
  // Left unpainted under its own name because the portholes and stars are placed by casting onto
  // it. Its painted form goes to the model.
  const Shape hull =
      Lathe(Curve({{0.66, -1.3}, {1, -0.5}, {1.06, 0.4}, {0.74, 1.5}, {0.2, 2.22}, {0, 2.32}}));
  model += hull.Paint(kSnow).PaintAbove(kRed, 1.35).PaintBelow(kBlue, -0.75);
  model += Torus(0.8, 0.07).Paint(kSun).At(0, 1.35, 0) + Torus(0.92, 0.07).Paint(kSun).At(0, -0.75, 0);
  // HitFront finds the -z side, so 0.02 towards +z sinks the porthole slightly into the hull.
  // Mirroring comes last, which sinks the copy at the back just as far.
  model += Fitted(Porthole(0.4, kSun), HitFront(hull, 0, 0.55)).At(0, 0, 0.02).MirrorZ();
  model += Fitted(Extrude(Star(5, 0.24, 0.12), 0.12, 0.02).Paint(kRed), HitFront(hull, 0, -0.34)).MirrorZ();
  const Outline fin = {{0.8, 0.1}, {1.65, -0.7}, {1.72, -2}, {1.2, -1.3}, {0.55, -1.15}};
  // The inner edge lies inside the hull: at y = 0.1 it is at x = 0.8, where the hull's radius is
  // over 1. Turn(45) keeps the fins clear of the portholes and stars at front and back.
  model += Aerofoil(fin, 0.26).Paint(kRed).Ring(4).Turn(45);
  model += Cone(0.6, 0.46, 0.4, 0.06).Paint(kSlate).At(0, -1.45, 0) + Exhaust().At(0, -1.6, 0);
  model.shape = model.shape.Roll(kLean);
  model.section = Hex(0x6FB5F2);

  // The nose, then a stage in halves and two in quarters.
  const auto leaning = [](Vec3 p) { return AngleAxis(kLean, kForward) * p; };
  // A point and a normal can go through the same function since the lean is a pure rotation about
  // the origin.
  const auto cut = [&](Vec3 point, Vec3 normal) { model.Cut(leaning(point), leaning(normal)); };
  // The level cuts come first, as the later points are chosen to fall inside the stages they make.
  // The point at 1.1, for instance, lies between 0.75 and 1.55.
  for (const float y : {1.55f, 0.75f, -0.3f}) cut(kUp * y, kUp);
  cut(kUp * 1.1, kRight);
  // The heights pick the stages from -0.3 to 0.75 and below -0.3. Each is halved across x, and
  // then each half needs a cut of its own, at x = -0.4 and 0.4. With the nose and the halved stage
  // that gives 1 + 2 + 4 + 4 = 11 pieces.
  for (const float y : {0.2f, -0.8f}) {
    cut(kUp * y, kRight);
    for (const float x : {-0.4f, 0.4f}) cut({x, y, 0}, kForward);
  }
}

/// A little green pilot with feelers, from the waist up.
Shape Alien() {
  constexpr Color kSkin = Hex(0x86DB3F);
  const Shape head = Ellipsoid(0.78, 0.62, 0.66).Gradient(kLeaf, kSkin).At(0, 0.8, 0);
  const Shape feeler = Tube({{0.25, 1.3, 0}, {0.34, 1.6, 0}, {0.52, 1.8, 0}}, 0.055).Paint(kSkin) +
                       Ball(0.14).Paint(kSun).At(0.54, 1.83, 0);
  const Shape arm = Tube({{0.35, 0.1, 0}, {0.6, 0.12, -0.4}, {0.5, 0.12, -0.8}}, {0.13, 0.16}).Paint(kSkin);
  // The square lifts both corners: the middle is at y = 0.55, and t = -1 and 1 give 0.63. Casting
  // onto the head, already raised by 0.8, keeps the line on its surface.
  const Shape smile =
      Piping(0.035, [&](float t) { return HitFront(head, 0.2 * t, 0.55 + 0.08 * t * t); }).Paint(kInk);
  return head + smile + Dome(0.52, 0.5).Paint(kCoral).At(0, -0.1, 0) +
         (feeler + arm + Fitted(ShinyEye(0.22, -0.06), HitFront(head, 0.3, 0.92))).MirrorX();
}

void FlyingSaucer(SliceModel& model) {
  const Detail medium(0.78);
  const Shape hull =
      Lathe(Curve({{0, -0.7}, {1.2, -0.56}, {2.05, -0.16}, {2.2, 0}, {2.02, 0.18}, {1.2, 0.56}, {0, 0.64}}));
  model += hull.Gradient(kPlum, Hex(0xA88CFF)).PaintBelow(kSteel, -0.1) +
           Hoop(Shifted(Oval(0.3, 0.24), {2.16, 0})).Paint(kSnow);

  // The canopy stands open behind the pilot.
  const Outline shell = Arc({0, 0}, 1.12, 0, 88) + Arc({0, 0}, 1.02, 88, 0);
  // The outline goes out along radius 1.12 and back along 1.02, a closed wall 0.1 thick. Sweeping
  // it through 190 degrees leaves the other 170 open.
  model += Hoop(shell, 190).Turn(85).Scale(1, 1.45, 1).Gradient(kSky, Hex(0xC9F0FF)).At(0, 0.6, 0);
  model += Torus(1.06, 0.13).Paint(kSun).At(0, 0.62, 0) + Cylinder(1, 0.1, 0).Paint(kNavy).At(0, 0.62, 0) +
           Alien().At(0, 0.66, -0.12);

  // Ten lamps use the five colours twice, so lamp 7 is kCoral at 252 degrees and matches lamp 2
  // opposite. HitTop finds the hull's height at each place, and this has to happen before the
  // model is rolled.
  model += Repeat(10, [&](int i) {
    constexpr std::array kLights{kLemon, kMint, kCoral, kLemon, kSky};
    const Vec3 at = Around(36 * i, 1.65);
    return Headlamp(0.22, kLights[i % 5]).Pitch(90).At(HitTop(hull, at.x, at.z));
  });
  model += Dome(0.7, 0.35).Paint(kLemon).Pitch(180).At(0, -0.6, 0);
  // The leg is made at the front, so the ring's copies would stand at 0, 120 and 240 degrees.
  // Turn(60) leaves the gap between two legs at the front.
  model += (Rod({0, -0.45, -1.15}, {0, -1.1, -1.5}, 0.14).Paint(kSlate) +
            Dome(0.38, 0.28).Paint(kCoral).At(0, -1.26, -1.52))
               .Ring(3)
               .Turn(60);
  model.shape = model.shape.Roll(-9);
  model.section = Hex(0xC6B2FF);
  model.yaw = 8;
}

/// The cabin of an airship, hanging from y = 0, with an engine on each side.
Shape AirshipCabin() {
  const Shape cabin = Box(1.9, 0.95, 0.95, 0.3).Paint(kCream).PaintBelow(kRed, -0.2);
  // The strut reaches 0.5 towards +z. With the engine at z = -0.8 its tip is at -0.3, inside the
  // cabin wall at about -0.47.
  const Shape engine = Ellipsoid(0.36, 0.19, 0.19).Paint(kSun) +
                       Airscrew(3, 0.38, 0.18, kSnow, kRed).Roll(90).At(-0.38, 0, 0) +
                       Rod(kZero, {0.1, 0.1, 0.5}, 0.07).Paint(kSlate);
  return (cabin + Porthole(0.13, kSun).Row(3, kRight * 0.42).At(0.15, 0, -0.47).MirrorZ() +
          Glazing(Rectangle(0.46, 0.28, 0.08)).Turn(-90).At(0.93, 0, 0) +
          engine.At(-0.78, -0.08, -0.8).MirrorZ())
      .At(0, -0.35, 0);
}

void Airship(SliceModel& model) {
  // Has to stay even, or two panels of the same colour meet where the ring closes.
  constexpr int kPanels = 12;
  const Detail medium(0.8);
  // The envelope is made upright, nose at the top, and then laid along x.
  const Outline profile =
      Curve({{0, -2.35}, {0.42, -1.95}, {1.02, -0.8}, {1.22, 0.5}, {0.95, 1.65}, {0.4, 2.2}, {0, 2.3}});
  const Shape panel = Wedge(profile, 360.f / kPanels);
  const Shape envelope = Repeat(kPanels, [&](int i) {
    return panel.Paint(i % 2 ? kSnow : Hex(0x3E9BF0)).Turn(360.f * i / kPanels + 15);
  });
  const Shape trim = Dome(0.5, 0.24).Paint(kRed).At(0, 2.12, 0) + Ball(0.13).Paint(kSun).At(0, 2.4, 0);
  const Shape straps = Torus(1.16, 0.06).At(0, 1.05, 0) + Torus(1.07, 0.06).At(0, -0.62, 0);
  const Shape fins = Aerofoil({{0.6, -1.05}, {1.4, -1.7}, {1.4, -2.35}, {0.15, -2.1}}, 0.2)
                         .Paint(kRed)
                         .PaintBelow(kSun, -2.02)
                         .Ring(4);
  // Roll(-90) carries +y to +x, so the ball at y = 2.4 becomes the tip of the nose at x = 2.4.
  model += (envelope + trim + straps.Paint(kSun) + fins).Roll(-90);

  const Shape badge =
      Cylinder(0.46, 0.2, 0.05).Paint(kRed).Pitch(90) + Extrude(Star(5, 0.36, 0.17), 0.28, 0.03).Paint(kSun);
  // The stored envelope is still upright, so it is rolled here just as above; otherwise the badge
  // would be fitted to a surface that is not where the model has it.
  model += Fitted(badge, HitFront(envelope.Roll(-90), 0.27, 0.125)).MirrorZ();
  model += AirshipCabin().At(0.3, -1.15, 0);
  model.shape = model.shape.Roll(6);
  model.section = Hex(0xFFCF6E);
  model.yaw = 28;
}

// No name here is read again: a Recipe does its work by being constructed, during static
// initialisation. Each is handed its builder function rather than a finished model.
const Recipe kHotAirBalloon({"Sky", 1, "hot_air_balloon", "Hot-Air Balloon", "気球"}, HotAirBalloon);
const Recipe kPropellerPlane({"Sky", 2, "propeller_plane", "Propeller Plane", "プロペラ機"}, PropellerPlane);
const Recipe kHelicopter({"Sky", 3, "helicopter", "Helicopter", "ヘリコプター", {.gold = 300}}, Helicopter);
const Recipe kRocket({"Sky", 4, "rocket", "Rocket", "ロケット", {.videos = 2}}, Rocket);
const Recipe kAirship({"Sky", 5, "airship", "Airship", "飛行船", {.gold = 300}, kOrdinary, kNew}, Airship);
const Recipe kFlyingSaucer({"Sky", 6, "flying_saucer", "Flying Saucer", "空飛ぶ円盤", {.gems = 22}, kSpecial},
                           FlyingSaucer);

}  // namespace
}  // namespace kitbloom
