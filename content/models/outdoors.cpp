/*
 * Builds outdoor scenery by joining primitive solids, each function returning a finished Shape and
 * keeping nothing between calls. Parts are laid out round a local origin, which lets a caller
 * place the result with one last move or turn. Paired parts are modelled at +x and mirrored, so
 * they depend on x = 0 being the middle. Where balls make an uneven surface, details are set by
 * casting a ray at the shape; PerchedBird gets its eyes that way through BeadFace.
 */
#include "outdoors.h"

#include <array>

namespace kitbloom {

Shape StillWater(const Outline& shore, Color shallows, Color deep) {
  // The two inner sheets are equally thick, so it is the difference between 0.011 and 0.017 that
  // keeps the deep middle visible above the band round it.
  return Slab(shore, 0.06, 0).Paint(shallows) +
         Slab(Inset(shore, 0.2), 0.05, 0).Paint(Mix(shallows, deep, 0.55)).At(0, 0.011, 0) +
         Slab(Inset(shore, 0.34), 0.05, 0).Paint(deep).At(0, 0.017, 0);
}

Shape Ripples(float radius) {
  const auto arc = [](float reach, float from, float degrees) {
    Path path;
    // Five points, both ends included: from -70 over 130 degrees they fall at -70, -37.5, -5, 27.5
    // and 60.
    for (int i = 0; i <= 4; ++i) path.push_back(Around(from + degrees * i / 4, reach));
    return Tube(path, 0.02);
  };
  return (arc(radius, -70, 130) + arc(radius, 110, 120)).Paint(kSnow);
}

Shape Billow(float radius) {
  const Shape puffs = Ball(0.55 * radius).At(0, 0.12 * radius, 0) +
                      Ball(0.4 * radius).At(0.6 * radius, -0.04 * radius, 0).MirrorX() +
                      Ball(0.36 * radius).At(0.2 * radius, -0.1 * radius, -0.35 * radius).Ring(2);
  return puffs.Gradient(Hex(0xDDF1FF), kWhite);
}

Shape StuddedCrown(float radius, Color below, Color above, const Shape& ornament, int seed) {
  const Shape puffs = Ball(0.66 * radius).At(0, 0.22 * radius, 0) +
                      Ball(0.5 * radius).At(0, -0.14 * radius, -0.54 * radius).Ring(5).Turn(30 * seed);
  const std::vector<Spot> spots = Spots(Ellipsoid(radius, 0.78 * radius, radius), 9, {}, seed);
  return puffs.Gradient(below, above) + Repeat(std::ssize(spots), [&](int i) {
           // The ellipsoid only supplies directions. Each ray starts at twice its spot's distance,
           // outside the balls, and runs inwards, so the ornament lands on the real surface and
           // not in a hollow or inside a ball.
           return ornament.Turn(70 * i).At(Hit(puffs, spots[i].position * 2, -Normalized(spots[i].position)));
         });
}

Shape BeadFace(const Shape& head, float eyeRadius, float spread) {
  const Vec3 center = head.Extents().Center();
  // Casts a ray back at the head's centre from at least 5 units away, so the head must be smaller
  // than that.
  const auto spotAt = [&](float bearing, float rise) {
    const Vec3 outwards = Around(bearing, 1, rise);
    return Hit(head, center + outwards * 5, -outwards);
  };
  const Spot eye = spotAt(spread, 0.2);
  const Vec3 glint = eye.position + (eye.normal * 0.5 + kUp * 0.35) * eyeRadius;
  const Shape side = Ball(eyeRadius).Paint(kInk).At(eye.position - eye.normal * (0.3f * eyeRadius)) +
                     Ball(0.32 * eyeRadius).At(glint) +
                     Dome(1.1 * eyeRadius, 0.25 * eyeRadius).Paint(kPink).At(spotAt(spread + 20, -0.15));
  // Only one side was measured, so the head must be symmetrical about x = 0 for the other eye and
  // cheek to sit on its surface.
  return side.MirrorX();
}

Shape PerchedBird(Color feathers, Color wings, Color breast, Color beak) {
  const Shape head = Ball(0.125).Paint(feathers).At(0, 0.37, -0.07);
  const Shape side = Ellipsoid(0.045, 0.09, 0.16).Pitch(20).Paint(wings).At(0.125, 0.2, 0.06) +
                     Rod({0.05, 0, -0.01}, {0.05, 0.1, 0}, 0.016).Paint(beak);
  return Ellipsoid(0.14, 0.135, 0.18).Paint(feathers).At(0, 0.19, 0) +
         Ball(0.105).Paint(breast).At(0, 0.2, -0.09) + head + BeadFace(head, 0.024, 38) + side.MirrorX() +
         Cone(0.042, 0, 0.12, 0).Pitch(-95).Paint(beak).At(0, 0.36, -0.23) +
         Leaf(0.26, 0.15, 10, 0.05).Pitch(70).Paint(wings).At(0, 0.18, 0.1);
}

Shape Boards(int count, float width, float depth, Color color) {
  const float step = width / count;
  return Repeat(count, [=](int i) {
    return Box(step, 0.08, depth, 0.022)
        .Paint(Lighter(color, 0.14f * (i % 2)))
        .At(step * (i + 0.5) - width / 2, -0.04, 0);
  });
}

Shape SawnLog(float radius, float length, Color bark) {
  // Each thinner cylinder is a little longer, so its end shows as a ring on the cut face.
  return (Cylinder(radius, length, 0.15 * radius).Paint(bark) +
          Cylinder(0.76 * radius, length + 0.02, 0).Paint(kSand) +
          Cylinder(0.3 * radius, length + 0.035, 0).Paint(kWood))
      .Roll(90);
}

Shape RungLadder(float width, float height, Color color) {
  constexpr float kStep = 0.2;
  const Shape rung = Rod(kRight * (-width / 2), kRight * (width / 2), 0.028).Paint(Lighter(color, 0.3));
  // The cast drops any fraction: a height of 1.1 gives 5 rungs, centred from 0.15 to 0.95. A
  // ladder lower than one step gets none.
  return Box(0.06, height, 0.07, 0.025).Paint(color).On(width / 2, 0, 0).MirrorX() +
         rung.Row(static_cast<int>(height / kStep), kUp * kStep).At(0, height / 2, 0);
}

Shape ClapboardWalls(float width, float depth, float eaves, float rise, Color color) {
  const float half = width / 2;
  return Extrude({{-half, 0}, {half, 0}, {half, eaves}, {0, eaves + rise}, {-half, eaves}}, depth)
      .Paint(color)
      .Stripes(Darker(color, 0.14), {0, 0.15, 0}, 0.14);
}

Shape PlankDoor(float width, float height, Color color, Color frame) {
  const Shape planks = Extrude(Arch(width - 0.06, height - 0.03), 0.1, 0)
                           .Paint(color)
                           .Stripes(Darker(color), {width / 4, 0, 0}, 0.12);
  // The frame is 0.15 deep against 0.1 for the planks, so it stands out on both faces of the door.
  return planks + Frame(Arch(width, height), 0.055, 0.15).Paint(frame).At(0, -0.005, 0) +
         Ball(0.035).Paint(kSun).At(0.22 * width, 0.42 * height, -0.065);
}

Shape RingRailing(float radius, float height, int posts, Color color) {
  return (Rod({0, 0, -radius}, {0, height, -radius}, 0.022).Ring(posts) +
          Torus(radius, 0.032).At(0, height, 0))
      .Paint(color);
}

Shape LappedRoof(float length, float reach, float slope, Color color) {
  constexpr int kCourses = 4;
  const float step = reach / kCourses;
  const Shape side = Repeat(kCourses, [=](int i) {
    // Boards are 1.2 steps wide, so neighbours overlap: a reach of 1.2 gives steps of 0.3 and
    // boards of 0.36. The roll of 8 lifts each lower edge over the next board, and the shrinking
    // length keeps overlapping ends out of one plane.
    return Box(1.2 * step, 0.08, length - 0.012 * i, 0.03)
        .Paint(Lighter(color, 0.09f * (i % 2)))
        .Roll(8)
        .At(step * (i + 0.5), 0.04, 0);
  });
  return side.Roll(-slope).MirrorX() +
         Capsule(0.075, length + 0.1).Pitch(90).Paint(Darker(color, 0.15)).At(0, 0.04, 0);
}

Shape PennantString(Vec3 from, Vec3 to, int count, float size) {
  constexpr std::array kColors{kCoral, kSun, kTeal, kSnow, kViolet};
  const float sag = 0.4f * glm::distance(from, to);
  // The dip is zero at both ends and greatest at t = 0.5, a quarter of sag: a string 2 long hangs
  // 0.2 below the straight line.
  const auto along = [=](float t) { return from + (to - from) * t - kUp * (sag * t * (1 - t)); };
  const Shape pennants = Repeat(count, [&](int i) {
    // The chord across this pennant's share of the string gives its tilt and heading. The float
    // factors matter, as i / count in integers would be 0 throughout.
    const Vec3 run = along((i + 1.f) / count) - along(1.f * i / count);
    return Extrude(Gable(0.85 * size, -size), 0.025, 0)
        .Paint(kColors[i % kColors.size()])
        .Roll(glm::degrees(std::atan2(run.y, Radial(run))))
        .Turn(Bearing(run) + 90)
        .At(along((i + 0.5f) / count));
  });
  return Tube({from, along(0.25), along(0.5), along(0.75), to}, 0.014).Paint(kCream) + pennants;
}

Shape PennantPole(float height, Color color) {
  return Rod(kZero, kUp * height, 0.02).Paint(kCream) + Ball(0.045).Paint(kSun).At(0, height, 0) +
         Extrude(Gable(0.24, 0.4), 0.035, 0.012).Roll(-90).Paint(color).At(0, height - 0.17, 0);
}

Shape Dinghy(Color hull) {
  const Outline plan = Rounded(
      {{-0.68, 0}, {-0.25, -0.28}, {0.3, -0.29}, {0.56, -0.21}, {0.56, 0.21}, {0.3, 0.29}, {-0.25, 0.28}},
      0.1);
  const Shape sides = Frame(plan, 0.07, 0.26, 0).Pitch(90).Paint(hull).At(0, 0.1, 0) +
                      Slab(Inset(plan, 0.04), 0.1, 0).Paint(kSoil).At(0, 0.04, 0);
  // Scaling to 0.8 and widening the top by 1.25 cancel out at the rim, so the sides lean outwards
  // yet still meet the gunwale, which uses the unscaled plan.
  return sides.Scale(0.8, 1, 0.8).Taper(1.25) +
         Frame(Inset(plan, -0.02), 0.1, 0.06).Pitch(90).At(0, 0.24, 0) +
         Box(0.14, 0.04, 0.46, 0).Paint(kSand).Row(2, {0.42, 0, 0}).At(0.05, 0.18, 0);
}

Shape LifeRing(float radius) {
  const Shape band = Torus(0.73 * radius, 0.27 * radius, 45);
  // Each pair covers 45 + 45 degrees, so four of them close the ring.
  return (band.Paint(kCoral) + band.Turn(45)).Ring(4);
}

Shape StormLantern(Color metal) {
  const Shape frame = Cylinder(0.1, 0.06, 0.02).On(0, 0, 0) + Cone(0.115, 0.04, 0.08, 0.015).On(0, 0.21, 0) +
                      Torus(0.05, 0.014).Pitch(90).At(0, 0.32, 0);
  // The glass spans 0.025 to 0.245, running into the base below 0.06 and the lid above 0.21, so no
  // gap shows.
  return frame.Paint(metal) + Ellipsoid(0.09, 0.11, 0.09).Gradient(kSun, Hex(0xFFF7A8)).At(0, 0.135, 0);
}

}  // namespace kitbloom
