/*
 * Joins, places and repeats shapes by working on copies. Turns and scalings go through
 * Transformed, which carries points and normals together, while a plain move leaves normals as
 * they are. Mirrored and repeated copies are joined by `+=`, which renumbers their corners but
 * merges no points, so their shells stay separate.
 */
#include "bake/kit/shape.h"

#include <cmath>

#include <glm/mat3x3.hpp>

#include "bake/kit/refine.h"

namespace kitbloom {
namespace {

Shape Rotated(const Shape& shape, float degrees, Vec3 axis) {
  return shape.Transformed(Compose(kZero, AngleAxis(degrees, axis), kOne));
}

}  // namespace

Shape& Shape::operator+=(const Shape& other) {
  // A vector can't insert its own range into itself.
  if (&other == this) return *this;
  // Corners count points from the start of their own shape: with 10 points here, the other's point
  // 3 becomes 13.
  const auto first = static_cast<std::uint32_t>(points.size());
  points.insert(points.end(), other.points.begin(), other.points.end());
  for (Face face : other.faces) {
    for (Corner& corner : face) corner.point += first;
    faces.push_back(face);
  }
  return *this;
}

Shape operator+(Shape first, const Shape& second) {
  first += second;
  return first;
}

Bounds Shape::Extents() const {
  return Bounds::Around(points);
}

float Shape::Top() const {
  return Extents().max.y;
}

Shape Shape::At(float x, float y, float z) const {
  return At(Vec3(x, y, z));
}

Shape Shape::At(Vec3 offset) const {
  Shape moved = *this;
  for (Vec3& point : moved.points) point += offset;
  return moved;
}

Shape Shape::On(float x, float y, float z) const {
  return At(x, y - Extents().min.y, z);
}

Shape Shape::Turn(float degrees) const {
  return Rotated(*this, degrees, kUp);
}

Shape Shape::Pitch(float degrees) const {
  return Rotated(*this, degrees, kRight);
}

Shape Shape::Roll(float degrees) const {
  return Rotated(*this, degrees, kForward);
}

Shape Shape::Toward(Vec3 direction) const {
  // Both arguments of atan2 grow with the length of `direction`, so it needn't be a unit vector.
  // Straight up or down, the axis vanishes, and x serves for the turn of 0 or 180 degrees.
  const Vec3 axis = glm::cross(kUp, direction);
  const float sine = glm::length(axis);
  return Rotated(*this, glm::degrees(std::atan2(sine, direction.y)), sine > 1e-6f ? axis / sine : kRight);
}

Shape Shape::At(const Spot& spot) const {
  return Toward(spot.normal).At(spot.position);
}

Shape Shape::Scale(float factor) const {
  return Scale(factor, factor, factor);
}

Shape Shape::Scale(float x, float y, float z) const {
  return Transformed(Compose(kZero, kNoRotation, {x, y, z}));
}

Shape Shape::Transformed(const Mat4& matrix) const {
  const glm::mat3 axes(matrix);
  // A reflection would leave faces wound inwards and carried normals reversed, so two corners are
  // swapped and the normals negated.
  const bool reflects = glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0;
  Shape result = *this;
  for (Vec3& point : result.points) point = TransformPoint(matrix, point);
  for (Face& face : result.faces) {
    for (Corner& corner : face) corner.normal = CarryNormal(axes, reflects ? -corner.normal : corner.normal);
    if (reflects) std::swap(face[1], face[2]);
  }
  return result;
}

Shape Shape::MirrorX() const {
  return *this + Scale(-1, 1, 1);
}

Shape Shape::MirrorY() const {
  return *this + Scale(1, -1, 1);
}

Shape Shape::MirrorZ() const {
  return *this + Scale(1, 1, -1);
}

Shape Shape::Ring(int count) const {
  Shape ring;
  for (int i = 0; i < count; ++i) ring += Turn(360.f * i / count);
  return ring;
}

Shape Shape::Row(int count, Vec3 step) const {
  Shape row;
  // Dividing by a float keeps the half for even counts: 4 copies go at -1.5, -0.5, 0.5 and 1.5
  // steps.
  for (int i = 0; i < count; ++i) row += At(step * (i - (count - 1) / 2.f));
  return row;
}

}  // namespace kitbloom
