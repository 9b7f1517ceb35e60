/*
 * Finds places on a surface, by ray or at random, and puts copies of a detail there. Spots draws
 * many random candidates and thins them out to an even spread, and Scatter sets a spun copy of the
 * detail on each. All randomness comes from the seed, so the same arguments give the same places.
 */
#include "bake/kit/arrange.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "bake/kit/numbers.h"
#include "bake/kit/refine.h"
#include "engine/math/random.h"

namespace kitbloom {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

/// `u` and `v` are the weights of the face's second and third corner.
Spot SpotOn(const Shape& shape, const Shape::Face& face, float u, float v) {
  const float w = 1 - u - v;
  return {shape.points[face[0].point] * w + shape.points[face[1].point] * u + shape.points[face[2].point] * v,
          Normalized(face[0].normal * w + face[1].normal * u + face[2].normal * v)};
}

/// Up to `count` spots in the region, as likely on any bit of the surface as on another.
std::vector<Spot> RandomSpots(const Shape& surface, std::size_t count, const Region& region, int seed) {
  // Ends the search when the region holds little or nothing of the surface. Fewer spots than asked
  // for come back then, and Spots turns that into an error.
  constexpr std::size_t kTriesEach = 100;
  std::vector<float> areaUpTo;
  areaUpTo.reserve(surface.faces.size());
  float area = 0;
  for (const Shape::Face& face : surface.faces)
    areaUpTo.push_back(area += glm::length(AreaNormal(surface, face)));

  // Each try draws three numbers, whether or not the region takes the spot, so the region doesn't
  // shift the sequence.
  Random random(seed);
  std::vector<Spot> spots;
  for (std::size_t tries = 0; area > 0 && spots.size() < count && tries < count * kTriesEach; ++tries) {
    // Picks a face in proportion to its share of the running total: with sums of 1 and 4, a draw
    // of 2.5 falls to the second face, which gets three draws in four. The min keeps a draw that
    // was rounded past the total from pointing behind the last face.
    const auto face =
        std::ranges::lower_bound(areaUpTo, std::min(area, random.Between(0, area))) - areaUpTo.begin();
    // The square root evens out the spread. The part of a triangle within half the way from its
    // first corner has a quarter of the area, and a draw below 0.25 gives a reach below 0.5.
    const float reach = std::sqrt(random.Between(0, 1));
    const float share = random.Between(0, 1);
    const Spot spot = SpotOn(surface, surface.faces[face], reach * share, reach * (1 - share));
    if (!region || region(spot.position)) spots.push_back(spot);
  }
  return spots;
}

}  // namespace

Spot Hit(const Shape& surface, Vec3 from, Vec3 direction) {
  constexpr float kSlack = 1e-4f;
  float nearest = kFar;
  Spot spot;
  for (const Shape::Face& face : surface.faces) {
    const Vec3 a = surface.points[face[0].point];
    const Vec3 ab = surface.points[face[1].point] - a, ac = surface.points[face[2].point] - a;
    // Solves from + direction * distance = a + ab * u + ac * v by Cramer's rule. The distance is
    // counted in lengths of `direction`.
    const Vec3 p = glm::cross(direction, ac), q = glm::cross(from - a, ab);
    const float determinant = glm::dot(ab, p);
    // The ray runs along the plane of the face, or the face has no area. Either sign of the
    // determinant passes, so faces are hit from behind as well.
    if (std::abs(determinant) < 1e-10f) continue;
    const float u = glm::dot(from - a, p) / determinant, v = glm::dot(direction, q) / determinant;
    const float distance = glm::dot(ac, q) / determinant;
    // The slack lets a ray through an edge hit one of the faces there instead of slipping between
    // them.
    if (u < -kSlack || v < -kSlack || u + v > 1 + kSlack || distance < 0 || distance >= nearest) continue;
    nearest = distance;
    spot = SpotOn(surface, face, u, v);
  }
  if (nearest == kFar) {
    throw std::runtime_error(
        fmt::format("the ray from ({:.2f}, {:.2f}, {:.2f}) misses its surface", from.x, from.y, from.z));
  }
  return spot;
}

Spot HitTop(const Shape& surface, float x, float z) {
  // Starting one above the highest point keeps the whole surface ahead of the ray.
  return Hit(surface, {x, surface.Top() + 1, z}, -kUp);
}

Spot HitFront(const Shape& surface, float x, float y) {
  return Hit(surface, {x, y, surface.Extents().min.z - 1}, kForward);
}

std::vector<Spot> Spots(const Shape& surface, int count, const Region& region, int seed) {
  constexpr std::size_t kCandidatesEach = 12;
  const std::vector<Spot> candidates = RandomSpots(surface, count * kCandidatesEach, region, seed);
  if (std::ssize(candidates) < count)
    throw std::runtime_error("too little of a surface lies in the region to scatter on");

  // Each spot is the candidate farthest from those before it.
  std::vector<float> clearance(candidates.size(), kFar);
  std::vector<Spot> spots;
  // The first pick is candidate 0, as all clearances are still equal. A picked candidate has
  // clearance 0 from then on, so it isn't taken again while another lies apart. The check above
  // ensures that there are enough.
  while (std::ssize(spots) < count) {
    spots.push_back(candidates[std::ranges::max_element(clearance) - clearance.begin()]);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      clearance[i] = std::min(clearance[i], glm::distance(candidates[i].position, spots.back().position));
    }
  }
  return spots;
}

Shape Scatter(const Shape& detail, const Shape& surface, int count, const Region& region, int seed) {
  const std::vector<Spot> spots = Spots(surface, count, region, seed);
  // Turns the detail while it still stands at the origin, since after At the y axis is no longer
  // its own. The factor of 1000 keeps the angles of neighbouring seeds apart for up to 1000
  // copies.
  return Repeat(count, [&](int i) { return detail.Turn(Vary(seed * 1000 + i, 0, 360)).At(spots[i]); });
}

Shape Repeat(int count, const std::function<Shape(int)>& make) {
  Shape group;
  for (int i = 0; i < count; ++i) group += make(i);
  return group;
}

}  // namespace kitbloom
