/*
 * Implements the angle, rotation, box and plane helpers, working in degrees outside and radians
 * within. The angle functions rest on WrapAngle, and whatever needs a direction goes through
 * Normalized, so a zero vector yields zero rather than NaN. Rotations are taken to be unit
 * quaternions.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace kitbloom {

int RoundToInt(float value) {
  return static_cast<int>(std::lrint(value));
}

float WrapAngle(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle such as -1e-6 rounds to 360 itself when a turn is added, so that result
  // becomes 0.
  return wrapped < 360 ? wrapped : 0;
}

float SignedAngle(float degrees) {
  const float wrapped = WrapAngle(degrees);
  // 270 becomes -90, while 180 stays as it is.
  return wrapped > 180 ? wrapped - 360 : wrapped;
}

bool IsFinite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > 0 ? v / length : kZero;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  // Indexed [column][row]. Looking straight up or down, yaw and roll are one turn, which is given to yaw.
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The horizontal length of the turned forward axis, which is the cosine of the pitch. Near zero,
  // the usual arguments for yaw and roll both vanish and their angles would be noise.
  const double level = std::hypot(m[2][0], m[2][2]);
  const bool upright = level > 1e-5;
  const glm::dvec3 radians{std::atan2(-m[2][1], level),
                           upright ? std::atan2(m[2][0], m[2][2]) : std::atan2(-m[0][2], m[0][0]),
                           upright ? std::atan2(m[0][1], m[1][1]) : 0};
  const Vec3 degrees = glm::degrees(radians);
  return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

Quat Inverse(Quat rotation) {
  // The conjugate is the inverse only at unit length.
  return glm::conjugate(rotation);
}

Quat Slerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, t));
}

float AngleBetween(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn. Unlike an arc cosine, atan2 stays accurate for very small turns.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Bounds Bounds::Around(std::span<const Vec3> points) {
  if (points.empty()) return {};
  // Starting at a point, not at zero, keeps the origin out of a box that lies away from it.
  Vec3 low = points[0], high = low;
  for (const Vec3 p : points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  return {low, high};
}

Vec3 Bounds::Corner(int index) const {
  return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
}

// A default box is the point at the origin, so growing one keeps the origin inside.
void Bounds::Enclose(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Enclose(const Bounds& other) {
  Enclose(other.min);
  Enclose(other.max);
}

Bounds Bounds::Transformed(const Mat4& m) const {
  Vec3 corners[8];
  // Once turned, any corner may become the outermost, so the minimum and maximum alone won't do.
  for (int i = 0; i < 8; ++i) corners[i] = TransformPoint(m, Corner(i));
  return Around(corners);
}

Plane Plane::Through(Vec3 point, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  // The offset must use the unit normal for Distance to measure true lengths.
  return {unit, glm::dot(unit, point)};
}

}  // namespace kitbloom
