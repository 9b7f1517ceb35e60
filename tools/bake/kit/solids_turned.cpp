// The solids that are spun about an axis.
#include <algorithm>
#include <cmath>

#include "bake/kit/numbers.h"
#include "bake/kit/polygon.h"
#include "bake/kit/skin.h"
#include "bake/kit/solids.h"

namespace kitbloom {
namespace {

constexpr float kOnAxis = 1e-4f;

/// Each point of the profile at each step of the turn: a ring for every step.
std::vector<Path> Spin(const Outline& profile, float degrees) {
  float widest = 0;
  for (const Vec2 point : profile) widest = std::max(widest, point.x);
  const int segments = Detail::Segments(widest, degrees);
  // Part of a turn needs a ring at both ends: 90 degrees in 6 segments takes 7 rings. A full turn
  // leaves out the last, which would repeat the first.
  std::vector<Path> rings(degrees < 360 ? segments + 1 : segments);
  for (std::size_t i = 0; i < rings.size(); ++i) {
    for (const Vec2 point : profile) {
      // Points near the axis are put exactly on it, so that they coincide in every ring and Skin
      // welds them into one.
      rings[i].push_back(Around(degrees * i / segments, point.x < kOnAxis ? 0 : point.x, point.y));
    }
  }
  return rings;
}

/// The profile from axis to axis, with its corners rounded.
Outline FromAxisToAxis(const Outline& profile, float round) {
  // Rounding the whole cross-section leaves a flat end flat and blunts a tip.
  Outline whole = Rounded(Symmetric(profile), round);
  const std::size_t count = whole.size();
  const auto leavesAxis = [&](std::size_t i) {
    return whole[i].x <= kOnAxis && whole[(i + 1) % count].x > kOnAxis;
  };
  std::size_t start = 0;
  while (start < count && !leavesAxis(start)) ++start;

  Outline half;
  // Where the line from a to b meets x = 0: from (2, 1) to (-2, 3) that is y = 2. It is called
  // only when the two lie on different sides of kOnAxis, so the divisor isn't 0.
  const auto onAxis = [](Vec2 a, Vec2 b) { return Vec2(0, Lerp(a.y, b.y, a.x / (a.x - b.x))); };
  // Starting where the outline leaves the axis keeps the half in one piece. The square (1, 0), (1,
  // 2), (-1, 2), (-1, 0) gives (0, 0), (1, 0), (1, 2), (0, 2).
  for (std::size_t i = start; i < start + count; ++i) {
    const Vec2 point = whole[i % count], next = whole[(i + 1) % count];
    if (point.x > kOnAxis) half.push_back(point);
    if ((point.x > kOnAxis) != (next.x > kOnAxis)) half.push_back(onAxis(point, next));
  }
  return WithoutRepeats(half);
}

}  // namespace

Shape Lathe(const Outline& profile, float round) {
  const std::vector<Path> meridians = Spin(FromAxisToAxis(profile, round), 360);
  // Turns the grid around: the rings now circle the axis, and the first and last are poles. Wedge
  // passes the meridians themselves, so its cut faces are the ends that get filled.
  std::vector<Path> circles(meridians[0].size());
  for (const Path& meridian : meridians) {
    for (std::size_t i = 0; i < circles.size(); ++i) circles[i].push_back(meridian[i]);
  }
  return Skin(circles);
}

Shape Wedge(const Outline& profile, float degrees, float round) {
  return degrees < 360 ? Skin(Spin(FromAxisToAxis(profile, round), degrees)) : Lathe(profile, round);
}

Shape Hoop(const Outline& section, float degrees) {
  return Skin(Spin(WithoutRepeats(section), std::min(degrees, 360.f)),
              degrees < 360 ? SkinEnds::Capped : SkinEnds::Joined);
}

Shape Ball(float radius) {
  return Lathe(Arc({0, 0}, radius, -90, 90));
}

Shape Ellipsoid(float radiusX, float radiusY, float radiusZ) {
  // Halfway between the largest radius and the average, which sets how finely the ball is divided
  // before it is stretched: 1, 1 and 4 give 3.
  const float radius = (std::max({radiusX, radiusY, radiusZ}) * 3 + radiusX + radiusY + radiusZ) / 6;
  return Ball(radius).Scale(radiusX / radius, radiusY / radius, radiusZ / radius);
}

Shape Dome(float radius, float height) {
  return Lathe(Arc({0, 0}, radius, 0, 90)).Scale(1, height / radius, 1);
}

Shape Cylinder(float radius, float height, float round) {
  return Cone(radius, radius, height, round);
}

Shape Cone(float bottomRadius, float topRadius, float height, float round) {
  return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, round);
}

Shape Capsule(float radius, float height) {
  // A height below twice the radius leaves no straight part, and the result is a ball of the full
  // radius, taller than asked.
  const float reach = std::max(0.f, height / 2 - radius);
  return Lathe(Arc({0, -reach}, radius, -90, 0) + Arc({0, reach}, radius, 0, 90));
}

Shape Torus(float radius, float tubeRadius, float degrees) {
  return Hoop(Shifted(Circle(tubeRadius), {radius, 0}), degrees);
}

}  // namespace kitbloom
