// Vectors, rotations and the small shapes built from them. Space is left-handed: x right, y up, z away from
// the camera. Angles are degrees.
#pragma once

#include <cstdint>
#include <span>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace kitbloom {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// The nearest integer; halves go to the even one.
int RoundToInt(float value);
/// The same angle in [0, 360).
float WrapAngle(float degrees);
/// The same angle in (-180, 180].
float SignedAngle(float degrees);
bool IsFinite(Vec3 v);
/// The unit vector along `v`, or zero when `v` has no length.
Vec3 Normalized(Vec3 v);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat Inverse(Quat rotation);
/// Blends at a constant rate, the shortest way.
Quat Slerp(Quat from, Quat to, float t);
/// The smallest turn that takes one rotation to the other, in [0, 180].
float AngleBetween(Quat a, Quat b);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& m, Vec3 p) {
  return Vec3(m[0]) * p.x + Vec3(m[1]) * p.y + Vec3(m[2]) * p.z + Vec3(m[3]);
}

/// An axis-aligned rectangle, y up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Extent() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// Whether all of `r` lies inside, edges included.
  bool Contains(const Rect& r) const { return Contains(r.min) && Contains(r.max); }
  /// Whether the two share some area; touching edges don't.
  bool Overlaps(const Rect& r) const {
    return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
  }
  Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
  Rect Union(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
  /// The rectangle around this one's corners once they are carried by `m`, seen along z.
  [[gnu::always_inline]] Rect Transformed(const Mat4& m) const {
    const Vec2 center = TransformPoint(m, {Center(), 0});
    const Vec2 half = glm::abs(Vec2(m[0]) * (Width() / 2)) + glm::abs(Vec2(m[1]) * (Height() / 2));
    return {center - half, center + half};
  }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  /// The box around the points; of no size and at the origin when there are none.
  static Bounds Around(std::span<const Vec3> points);

  Vec3 Extent() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  /// Bits 0 to 2 of `index` choose the maximum on x, y and z.
  Vec3 Corner(int index) const;
  void Enclose(Vec3 point);
  void Enclose(const Bounds& other);
  /// The box around this one's corners once they are carried by `m`.
  Bounds Transformed(const Mat4& m) const;
  bool operator==(const Bounds&) const = default;
};

/// The points p with dot(normal, p) == offset.
struct Plane {
  Vec3 normal = kUp;
  float offset = 0;

  /// `normal` may have any length.
  static Plane Through(Vec3 point, Vec3 normal);

  /// Positive on the side that the normal points to.
  float Distance(Vec3 point) const { return glm::dot(normal, point) - offset; }
};

}  // namespace kitbloom
