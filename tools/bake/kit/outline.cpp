/*
 * Makes flat outlines as lists of points, without repeating the first at the end, and alters them
 * by rounding, mirroring, shifting and insetting. Round shapes take their number of points from
 * Detail::Segments, so a living Detail coarsens them too. The ready-made shapes run
 * counter-clockwise, and those built on Polygon start at the top. Angles here count from +x
 * towards +y, unlike those of Around, which Helix uses for its path in space.
 */
#include "bake/kit/outline.h"

#include <algorithm>
#include <cmath>

#include "bake/kit/numbers.h"
#include "bake/kit/polygon.h"
#include "bake/kit/spline.h"

namespace kitbloom {
namespace {

Vec2 Polar(float degrees, float radius) {
  return {Cos(degrees) * radius, Sin(degrees) * radius};
}

Outline Smooth(const Outline& points, bool closed) {
  // Spline works on four components; the two spare ones are 0 and are dropped again below.
  std::vector<Vec4> knots;
  for (const Vec2 point : points) knots.emplace_back(point, 0, 0);
  Outline curve;
  for (const Vec4 point : Spline(knots, closed)) curve.emplace_back(point);
  return curve;
}

}  // namespace

Outline Circle(float radius) {
  return Oval(2 * radius, 2 * radius);
}

Outline Oval(float width, float height) {
  // The larger half axis decides the number of segments, so the flatter direction gets more than
  // it needs.
  Outline oval = Polygon(Detail::Segments(std::max(width, height) / 2), 0.5f);
  for (Vec2& point : oval) point *= Vec2(width, height);
  return oval;
}

Outline Rectangle(float width, float height, float cornerRadius) {
  const float x = width / 2, y = height / 2;
  return Rounded({{x, -y}, {x, y}, {-x, y}, {-x, -y}}, cornerRadius);
}

Outline Polygon(int corners, float radius) {
  Outline outline;
  for (int i = 0; i < corners; ++i) outline.push_back(Polar(90 + 360.f * i / corners, radius));
  return outline;
}

Outline Star(int points, float outerRadius, float innerRadius) {
  Outline star = Polygon(2 * points, 1);
  // Polygon puts corner 0 at the top and even corners are the outer ones, so a star always points
  // up.
  for (std::size_t i = 0; i < star.size(); ++i) star[i] *= i % 2 ? innerRadius : outerRadius;
  return star;
}

Outline Scallop(int lobes, float radius, float depth) {
  // An even number puts a point right in the notch, half a step between two crests. With 6 for
  // each lobe, point 0 has the full radius and point 3 lies `depth` further in.
  const int perLobe = std::max(6, Detail::Segments(depth) / 2 * 2 - 2);
  Outline outline = Polygon(lobes * perLobe, 1);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    outline[i] *= radius - depth * (1 - std::abs(Cos(180.f * i / perLobe)));
  }
  return outline;
}

Outline Arch(float width, float height) {
  const float radius = width / 2;
  // The base runs from left to right and the arc back from right to left. A width of 2 and a
  // height of 3 put the centre at 2; a height below half the width still gives a full half circle.
  return Outline{{-radius, 0}, {radius, 0}} + Arc({0, std::max(0.f, height - radius)}, radius, 0, 180);
}

Outline Gable(float width, float height) {
  return {{-width / 2, 0}, {width / 2, 0}, {0, height}};
}

Outline Heart(float width) {
  // The right half from the bottom tip to the dip, for a width of 1. Both ends lie on the axis,
  // where Symmetric joins the halves.
  Outline half{{0, -0.46}, {0.3, -0.2}, {0.5, 0.16}, {0.42, 0.39}, {0.2, 0.44}, {0, 0.27}};
  for (Vec2& point : half) point *= width;
  return Symmetric(Curve(half));
}

Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees) {
  const int segments = Detail::Segments(radius, toDegrees - fromDegrees);
  Outline arc;
  // Both ends are included, so there is one point more than segments. An arc to a smaller angle
  // runs clockwise.
  for (int i = 0; i <= segments; ++i) {
    arc.push_back(center + Polar(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / segments), radius));
  }
  return arc;
}

Outline Curve(const Outline& points) {
  return Smooth(points, false);
}

Outline Blob(const Outline& points) {
  return Smooth(points, true);
}

Outline Rounded(const Outline& outline, float radius) {
  if (radius <= 0) return outline;
  // Two equal neighbours would make an edge of no length, which can't be normalized.
  const Outline corners = WithoutRepeats(outline);
  const std::size_t count = corners.size();
  Outline rounded;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 corner = corners[i];
    const Vec2 in = corner - corners[(i + count - 1) % count], out = corners[(i + 1) % count] - corner;
    const float turn = std::atan2(Cross(in, out), glm::dot(in, out));
    // Such slight bends are taken for points of a curve and stay as they are.
    if (std::abs(turn) < glm::radians(20.f)) {
      rounded.push_back(corner);
      continue;
    }
    const float slope = std::tan(std::abs(turn) / 2);
    // The arc begins this far from the corner. Half of either edge is the limit, so that the arcs
    // of neighbouring corners can't overlap. On a 2 by 1 rectangle, a radius of 0.8 shrinks to
    // 0.5.
    const float reach = std::min({radius * slope, glm::length(in) / 2, glm::length(out) / 2});
    const Vec2 along = glm::normalize(in);
    // The side to which the outline turns, so that a notch is rounded from the outside.
    const Vec2 inward = Vec2(-along.y, along.x) * glm::sign(turn);
    const float from = glm::degrees(std::atan2(-inward.y, -inward.x));
    const Vec2 center = corner - along * reach + inward * (reach / slope);
    rounded = std::move(rounded) + Arc(center, reach / slope, from, from + glm::degrees(turn));
  }
  // Two arcs that each take half an edge meet in one point, which would be there twice.
  return WithoutRepeats(rounded);
}

Outline Symmetric(const Outline& half) {
  Outline whole = half;
  // Goes back through the half, so that the mirrored points continue the loop from where it ended.
  for (auto point = half.rbegin(); point != half.rend(); ++point) whole.emplace_back(-point->x, point->y);
  return WithoutRepeats(whole);
}

Outline Shifted(Outline outline, Vec2 by) {
  for (Vec2& point : outline) point += by;
  return outline;
}

Outline Inset(const Outline& outline, float distance) {
  constexpr int kMaxRetreats = 40;
  const Outline points = WithoutRepeats(outline);
  const std::size_t count = points.size();
  // Makes a positive distance point inwards whichever way the outline runs; a negative one widens
  // it.
  const float side = SignedArea(points) > 0 ? distance : -distance;
  Outline moves;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 in = glm::normalize(points[i] - points[(i + count - 1) % count]);
    const Vec2 out = glm::normalize(points[(i + 1) % count] - points[i]);
    // Long enough to move both edges by the full distance: (1, 1) for a right angle. The lower
    // limit of 0.2 keeps the tip of a sharp spike from shooting far away.
    const Vec2 mitre = (in + out) / std::max(0.2f, 1 + glm::dot(in, out));
    moves.push_back(Vec2(-mitre.y, mitre.x) * side);
  }
  // An edge that would shrink below a twentieth of its length, or turn round, pulls both its ends
  // back by a tenth, and all edges are tested again. A 2 by 2 square inset by 1.5 settles after
  // five rounds at about 0.89. Narrow places thus move less than `distance`.
  for (int retreat = 0; retreat < kMaxRetreats; ++retreat) {
    // Collected for all edges first, so that a point on two folding edges retreats once in a
    // round.
    std::vector<bool> folds(count);
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
      const Vec2 edge = points[i] - points[j];
      if (glm::dot(edge + moves[i] - moves[j], edge) < 0.05f * glm::dot(edge, edge))
        folds[i] = folds[j] = true;
    }
    for (std::size_t i = 0; i < count; ++i) moves[i] *= folds[i] ? 0.9f : 1;
  }
  for (std::size_t i = 0; i < count; ++i) moves[i] += points[i];
  return moves;
}

// Takes the first by value, so a caller that moves it in, as Rounded does, appends without a copy.
Outline operator+(Outline first, const Outline& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Path Helix(float radius, float endRadius, float height, float turns) {
  // Eight steps a turn, so 2.5 turns give 20 steps and 21 points. Negative turns wind the other
  // way.
  const int steps = std::max(2, RoundToInt(std::abs(turns) * 8));
  Path path;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    path.push_back(Around(360 * turns * t, Lerp(radius, endRadius, t), height * t));
  }
  return path;
}

}  // namespace kitbloom
