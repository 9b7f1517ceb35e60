/*
 * Reshapes by passing points through a function. Most methods here only supply that function to
 * Deform, which first adds points where straight edges would cut across the curve, then moves them
 * and tilts the normals to suit. Faces share points and each point moves once, so closed shells
 * stay closed.
 */
#include <algorithm>
#include <cmath>

#include "bake/kit/numbers.h"
#include "bake/kit/refine.h"
#include "bake/kit/shape.h"

namespace kitbloom {

Shape Shape::Deform(const std::function<Vec3(Vec3)>& move) const {
  constexpr int kPasses = 4;
  constexpr float kStep = 0.01f;
  const float tolerance = 4 * Detail::Tolerance();

  Shape result = *this;
  Refine(result, kPasses, [&](Vec3 a, Vec3 b) {
    if (glm::distance(a, b) < 5 * tolerance) return false;
    const Vec3 from = move(a), to = move(b), along = Normalized(to - from);
    // The middle alone could miss an S-shaped curve, which may cross the straight line there.
    return std::ranges::any_of(std::array{0.3f, 0.6f}, [&](float t) {
      return glm::length(glm::cross(move(glm::mix(a, b, t)) - from, along)) > tolerance;
    });
  });

  std::vector<glm::mat3> axes;
  for (Vec3& point : result.points) {
    // Must be measured before the point moves. The difference spans two steps but is divided by
    // one; this doubles all three axes alike, and CarryNormal normalises it away.
    const auto slope = [&](Vec3 axis) {
      return (move(point + axis * kStep) - move(point - axis * kStep)) / kStep;
    };
    axes.emplace_back(slope(kRight), slope(kUp), slope(kForward));
    point = move(point);
  }
  for (Face& face : result.faces) {
    for (Corner& corner : face) {
      const Vec3 normal = CarryNormal(axes[corner.point], corner.normal);
      // Keeps the old normal where the surface is squeezed to nothing, as at the tip of Taper(0).
      if (normal != kZero) corner.normal = normal;
    }
  }
  return result;
}

Shape Shape::Bend(float degreesPerUnit) const {
  // Towards 0 the radius grows without end; at 0.1 it is already 573.
  if (std::abs(degreesPerUnit) < 0.1f) return *this;
  const float radius = 1 / glm::radians(degreesPerUnit);
  return Deform([=](Vec3 p) {
    const float angle = p.y * degreesPerUnit;
    // At 90 degrees per unit the radius is 0.64, and (0, 1, 0) goes to (0.64, 0.64, 0). The shape
    // mustn't reach past the centre of the curl, at x = radius, beyond which the move reflects.
    return Vec3(radius - (radius - p.x) * Cos(angle), (radius - p.x) * Sin(angle), p.z);
  });
}

Shape Shape::Twist(float degreesPerUnit) const {
  return Deform([=](Vec3 p) { return Around(Bearing(p) + p.y * degreesPerUnit, Radial(p), p.y); });
}

Shape Shape::Taper(float topScale) const {
  const Bounds box = Extents();
  return Deform([=](Vec3 p) {
    const float scale = Lerp(1, topScale, (p.y - box.min.y) / box.Extent().y);
    return Vec3(p.x * scale, p.y, p.z * scale);
  });
}

Shape Shape::Ribbed(int count, float depth) const {
  // Facets as wide as a rib would hide it from Deform.
  Shape fine = *this;
  const Vec3 extent = Extents().Extent();
  // Halves edges wider than about a third of a rib: with 8 ribs of 45 degrees, those over 15.6.
  // Near the axis, bearings differ widely over tiny distances, so edges there are left alone.
  Refine(fine, 3, [&](Vec3 a, Vec3 b) {
    return std::min(Radial(a), Radial(b)) > 0.15f * extent.x &&
           std::abs(SignedAngle(Bearing(a) - Bearing(b))) * count > 125;
  });
  return fine.Deform([=](Vec3 p) {
    // Squaring it below makes ribs broad and grooves narrow: at depth 0.2 the scale is 1 on the
    // rib, 0.95 halfway down and 0.8 in the groove.
    const float groove = (1 - Cos(Bearing(p) * count)) / 2;
    const float scale = 1 - depth * groove * groove;
    return Vec3(p.x * scale, p.y, p.z * scale);
  });
}

Shape Shape::Lumpy(float amount, float size, int seed) const {
  return Deform([=](Vec3 p) {
    const Vec3 at = p / size;
    // Separate seeds and shifted places let the three axes vary independently. Seed 0 uses 0 to 2
    // and seed 1 uses 3 to 5, so no two share one.
    return p + Vec3(Noise(at, 3 * seed), Noise(at + 0.37f, 3 * seed + 1), Noise(at + 0.71f, 3 * seed + 2)) *
                   amount;
  });
}

Shape Shape::Faceted() const {
  Shape result = *this;
  for (Face& face : result.faces) {
    const Vec3 normal = Normalized(AreaNormal(result, face));
    if (normal == kZero) continue;
    for (Corner& corner : face) corner.normal = normal;
  }
  return result;
}

}  // namespace kitbloom
