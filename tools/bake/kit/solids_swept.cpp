// The solids that follow a path.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/kit/numbers.h"
#include "bake/kit/polygon.h"
#include "bake/kit/skin.h"
#include "bake/kit/solids.h"
#include "bake/kit/spline.h"

namespace kitbloom {
namespace {

/// A place on a path, with the axes and the scale of the cross-section there.
struct Station {
  // `along` and `up` are unit vectors at right angles, so a ring keeps the section's shape. A
  // scale of 0 draws the ring together into a pole.
  Vec3 position, along, up;
  float scale = 1;

  Path Ring(const Outline& section) const {
    const Vec3 right = glm::cross(up, along);
    Path ring;
    for (const Vec2 point : section) ring.push_back(position + (right * point.x + up * point.y) * scale);
    return ring;
  }
};

Vec3 UpAcross(Vec3 along, Vec3 wish) {
  // Takes from `wish` its part along the path, which works only if `along` has length 1. When
  // almost nothing is left, the axis chosen instead is well away from `along`, so the second call
  // always succeeds.
  const Vec3 up = wish - along * glm::dot(wish, along);
  return glm::length(up) > 0.01f ? Normalized(up)
                                 : UpAcross(along, std::abs(along.z) < 0.9f ? kForward : kUp);
}

/// The smooth path as (position, size) points, with enough of them to show how the size changes.
std::vector<Vec4> SizedPath(const Path& path, const std::vector<float>& sizes, bool closed) {
  std::vector<Vec4> knots;
  for (const Vec3 point : path) knots.emplace_back(point, 0);
  const std::vector<Vec4> curve = Spline(knots, closed);
  float length = 0;
  for (std::size_t i = 1; i < curve.size(); ++i) length += glm::distance(curve[i - 1], curve[i]);
  if (length == 0) throw std::runtime_error("a path has no length");

  // One size is constant and two blend in a straight line, so neither needs extra points. More
  // sizes get about four steps per gap: three sizes over a length of 2 give 4 steps per unit, so a
  // span of 0.5 is cut in 2.
  const float stepsPerUnit = sizes.size() > 2 ? 4 * static_cast<float>(sizes.size() - 1) / length : 0;
  std::vector<Vec4> points{Vec4(Vec3(curve[0]), Blend(sizes, 0))};
  float walked = 0;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const float span = glm::distance(curve[i - 1], curve[i]);
    const int steps = std::max(1, RoundToInt(span * stepsPerUnit));
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // The size goes by the distance walked, not by the index, because the curve's points lie
      // closer together where it bends.
      points.emplace_back(Vec3(glm::mix(curve[i - 1], curve[i], t)),
                          Blend(sizes, (walked + span * t) / length));
    }
    walked += span;
  }
  return points;
}

/// Each station's up is the last one's, turned as little as possible, so the solid doesn't twist.
std::vector<Station> Stations(const Path& path, const std::vector<float>& sizes, bool closed) {
  const std::vector<Vec4> points = SizedPath(path, sizes, closed);
  const int count = static_cast<int>(points.size());
  const auto at = [&](int i) {
    return Vec3(points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]);
  };
  std::vector<Station> stations;
  Vec3 up = kUp;
  for (int i = 0; i < count; ++i) {
    // Both directions are cut to length 1 before they are added, so the ring halves the angle
    // between its two spans however unequal they are.
    const Vec3 along = Normalized(Normalized(at(i + 1) - at(i)) + Normalized(at(i) - at(i - 1)));
    up = UpAcross(along, up);
    stations.push_back({at(i), along, up, points[i].w});
  }
  return stations;
}

std::vector<Path> Rings(const std::vector<Station>& stations, const Outline& section) {
  std::vector<Path> rings;
  rings.reserve(stations.size());
  for (const Station& station : stations) rings.push_back(station.Ring(section));
  return rings;
}

/// Ends the tube in a half ball, onwards from its last station (1) or backwards from it (-1).
void AddRoundEnd(std::vector<Station>& stations, float direction) {
  // A copy, since push_back may move the stations in memory while the end is still being read.
  const Station end = stations.back();
  if (end.scale <= 0) return;
  const int steps = Detail::Segments(end.scale, 90);
  for (int step = 1; step <= steps; ++step) {
    const float angle = 90.f * step / steps;
    // With scale 1 and three steps, the first ring lies 0.5 further on at scale 0.87, the second
    // 0.87 further on at 0.5. The last scale is set to exactly 0, as a rounded cosine might leave
    // a tiny ring instead of a pole.
    stations.push_back({end.position + end.along * (direction * end.scale * Sin(angle)), end.along, end.up,
                        step == steps ? 0 : end.scale * Cos(angle)});
  }
}

}  // namespace

Shape Tube(const Path& path, float radius) {
  return Tube(path, {radius, radius});
}

Shape Tube(const Path& path, std::initializer_list<float> radii) {
  std::vector<Station> stations = Stations(path, radii, false);
  AddRoundEnd(stations, 1);
  // AddRoundEnd works only on the back of the list, so the start is brought there. Its `along`
  // still points into the tube, hence the -1 below.
  std::ranges::reverse(stations);
  AddRoundEnd(stations, -1);
  return Skin(Rings(stations, Polygon(Detail::Segments(std::max(radii)), 1)));
}

Shape Loop(const Path& path, float radius) {
  std::vector<Station> stations = Stations(path, {radius}, true);
  // A path that isn't flat comes back turned; that turn is undone little by little.
  const Station first = stations.front();
  // Carries the last up onto the first station's plane, so that the gap is a plain signed angle
  // about `along`.
  const Vec3 arrives = UpAcross(first.along, stations.back().up);
  const float gap =
      std::atan2(glm::dot(glm::cross(arrives, first.up), first.along), glm::dot(arrives, first.up));
  for (std::size_t i = 0; i < stations.size(); ++i) {
    // With a gap of 40 degrees and 8 stations, each turns 5 more than the one before: the first
    // not at all, the last by 35, leaving 5 for the step back to the start.
    const float angle = gap * i / stations.size();
    Station& station = stations[i];
    station.up = station.up * std::cos(angle) + glm::cross(station.along, station.up) * std::sin(angle);
  }
  return Skin(Rings(stations, Polygon(Detail::Segments(radius), 1)), SkinEnds::Joined);
}

Shape Sweep(const Outline& section, const Path& path, const std::vector<float>& scales) {
  return Skin(Rings(Stations(path, scales, false), WithoutRepeats(section)));
}

Shape Rod(Vec3 from, Vec3 to, float radius) {
  // Two points make a straight path of two stations, so the bar has no rings between its ends. If
  // the points coincide, SizedPath throws.
  return Sweep(Circle(radius), {from, to});
}

Shape Beam(Vec3 from, Vec3 to, float width, float height, float round) {
  const Vec3 along = Normalized(to - from), up = UpAcross(along, kUp);
  // The columns are where the box's x, y and z axes go, then its middle. The box's depth runs
  // along z, so it becomes the length of the beam.
  const Mat4 frame(Vec4(glm::cross(up, along), 0), Vec4(up, 0), Vec4(along, 0), Vec4((from + to) / 2.f, 1));
  return Box(width, height, glm::distance(from, to), round).Transformed(frame);
}

Shape Body(const std::vector<BodySection>& sections, float squareness) {
  std::vector<Vec4> knots;
  float widest = 0;
  for (const BodySection& section : sections) {
    knots.emplace_back(section.x, section.y, section.halfHeight, section.halfDepth);
    widest = std::max({widest, section.halfHeight, section.halfDepth});
  }
  Outline unit = Polygon(Detail::Segments(widest * (1 + squareness)), 1);
  // 2 leaves a circle and 6 comes near a square. Each point is divided by its own norm for that
  // power: at squareness 1, (0.71, 0.71) moves out to (0.89, 0.89).
  const float power = 2 + 4 * squareness;
  for (Vec2& p : unit)
    p /= std::pow(std::pow(std::abs(p.x), power) + std::pow(std::abs(p.y), power), 1 / power);

  const std::vector<Vec4> stations = Spline(knots, false);
  std::vector<Path> rings;
  for (const Vec4& station : stations) {
    constexpr float kThinnest = 0.004f;
    const bool isEnd = &station == &stations.front() || &station == &stations.back();
    // Only an end may shrink to a pole. Elsewhere the half sizes are held at 0.004 or more,
    // because a curve that dips below zero between sections would turn the ring over.
    const Vec2 half = isEnd && station.z + station.w < kThinnest
                          ? Vec2(0)
                          : glm::max(Vec2(station.z, station.w), kThinnest);
    Path& ring = rings.emplace_back();
    for (const Vec2 p : unit) ring.emplace_back(station.x, station.y + p.y * half.x, p.x * half.y);
  }
  return Skin(rings);
}

Shape Leaf(float length, float width, float curl, float thickness) {
  const int steps = std::max(4, Detail::Segments(length) / 3);
  const Outline section = Polygon(width > 0.7f ? 12 : 8, 0.5f);
  // The spine is an arc of radius length / bend, so a bend of 0 would divide by zero; curls under
  // one degree count as 1.
  const float bend = glm::radians(std::abs(curl) < 1 ? 1 : curl);
  std::vector<Path> rings;
  for (int step = 0; step <= steps; ++step) {
    // Runs from 0 to 1 with the rings closest together at the base, where the leaf widens fastest;
    // the middle step is at t = 0.4.
    const float t = (1 - Cos(150.f * step / steps)) / (1 - Cos(150));
    // Widest at about t = 0.44. The tip is set to 0 outright, since a sine rounded below zero
    // would make pow return NaN.
    const float girth = step == steps ? 0 : std::pow(Sin(180 * std::pow(t, 0.85f)), 0.8f);
    const Vec3 spine = Vec3(0, std::sin(bend * t), std::cos(bend * t) - 1) * (length / bend);
    const Vec3 across(0, std::sin(bend * t), std::cos(bend * t));
    Path& ring = rings.emplace_back();
    for (const Vec2 p : section) {
      // The edges stand a little forward of the midrib.
      ring.push_back(
          spine + (kRight * (p.x * width) + across * (p.y * thickness - p.x * p.x * width * 0.4f)) * girth);
    }
  }
  return Skin(rings);
}

}  // namespace kitbloom
