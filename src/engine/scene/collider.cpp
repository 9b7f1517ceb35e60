/*
 * Keeps the shown colliders in a list reached through the World, and tests rays against it. Each
 * shape answers in scene terms, though the box and the mesh first bring the ray or direction into
 * their node's local space. Raycast walks the list, shortening its reach to the nearest hit so
 * far.
 */
#include "engine/scene/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace kitbloom {
namespace {

struct ActiveColliders {
  std::vector<const Collider*> list;
};

float SceneRadius(const SphereCollider& sphere) {
  // A mirrored node has negative scale, hence the abs: radius 0.5 under scale (-3, 1, 2) reaches
  // 1.5.
  const Vec3 scale = glm::abs(sphere.GetNode().Scale());
  return sphere.radius * std::max({scale.x, scale.y, scale.z});
}

/// The direction keeps the length that the node's scale gives it, so distances along it stay the scene's.
Ray InSpaceOf(const Node& node, const Ray& ray) {
  const Vec3 origin = node.ToLocal(ray.origin);
  return {origin, node.ToLocal(ray.origin + ray.direction) - origin};
}

/// What orders a node's local points as `direction` orders them in the scene.
Vec3 GradientIn(const Node& node, Vec3 direction) {
  // A vector on the left multiplies by the transpose, and dot(M * p, d) equals dot(p, transpose(M)
  // * d). The translation ends up in the fourth component, which Vec3 drops; it shifts all points
  // alike, so the order holds.
  return Vec3(Vec4(direction, 0) * node.LocalToScene());
}

}  // namespace

const std::vector<const Collider*>& ShownColliders() {
  return World::Current().Static<ActiveColliders>().list;
}

void Collider::OnShown() {
  GetWorld().Static<ActiveColliders>().list.push_back(this);
}

void Collider::OnHidden() {
  std::erase(GetWorld().Static<ActiveColliders>().list, this);
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
  const float reach = SceneRadius(*this);
  const Vec3 toCenter = GetNode().Position() - ray.origin;
  const float along = glm::dot(toCenter, ray.direction);
  const Vec3 aside = toCenter - along * ray.direction;
  const float depthSquared = reach * reach - glm::dot(aside, aside);
  if (depthSquared < 0) return std::nullopt;
  // The nearer of the two crossings: a sphere of radius 1 centred 5 ahead is hit at 4. It is
  // negative when the ray starts inside or past the sphere.
  const float distance = along - std::sqrt(depthSquared);
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Vec3 SphereCollider::Furthest(Vec3 direction) const {
  return GetNode().Position() + Normalized(direction) * SceneRadius(*this);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const auto [origin, direction] = InSpaceOf(GetNode(), ray);
  // The ray is inside the box between its last entry into a pair of faces and its first exit from
  // one. With half 1, origin -5 and direction 1 on an axis, that axis gives 4 to 6.
  float enter = -INFINITY, leave = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    const float half = size[axis] / 2;
    // A parallel ray never crosses these two faces, so it either misses or leaves the interval as
    // it is; dividing would be by zero.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    const float a = (-half - origin[axis]) / direction[axis], b = (half - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

Vec3 BoxCollider::Furthest(Vec3 direction) const {
  // The signs pick a corner. A zero picks the middle of that axis, which is just as far.
  return GetNode().ToScene(glm::sign(GradientIn(GetNode(), direction)) * size / 2.f);
}

std::optional<float> MeshCollider::Intersect(const Ray& ray) const {
  if (!mesh) return std::nullopt;
  const Ray local = InSpaceOf(GetNode(), ray);
  std::optional<float> nearest;
  for (const Indices& indices : mesh->submeshes) {
    // Corners are taken relative to the ray's origin, so the side tests need only the direction.
    // An index outside the positions throws.
    const auto corner = [&](std::size_t i) { return mesh->positions.at(indices[i]) - local.origin; };
    const auto isInside = [&](Vec3 from, Vec3 to) {
      return glm::dot(glm::cross(from, to), local.direction) <= 0;
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2), facing = glm::cross(b - a, c - a);
      const float approach = glm::dot(facing, local.direction);
      // Only a front, whose normal points against the ray, has a negative approach. This also
      // keeps zero out of the division below.
      if (approach >= 0 || !isInside(a, b) || !isInside(b, c) || !isInside(c, a)) continue;
      const float distance = glm::dot(facing, a) / approach;
      if (distance >= 0 && distance < nearest.value_or(INFINITY)) nearest = distance;
    }
  }
  return nearest;
}

Vec3 MeshCollider::Furthest(Vec3 direction) const {
  if (!mesh || mesh->positions.empty()) return GetNode().Position();
  const Vec3 gradient = GradientIn(GetNode(), direction);
  // The furthest point of a convex hull is always reached at a vertex, so no faces need a look.
  return GetNode().ToScene(
      std::ranges::max(mesh->positions, {}, [&](Vec3 p) { return glm::dot(p, gradient); }));
}

Node* Raycast(const Ray& ray, LayerMask mask, float length) {
  Node* nearest = nullptr;
  for (const Collider* collider : ShownColliders()) {
    Node& node = collider->GetNode();
    if (!(mask >> node.Layer() & 1)) continue;
    if (const auto distance = collider->Intersect(ray); distance && *distance <= length) {
      // Later colliders must now be at least this near; at equal distance, the one shown later
      // wins.
      length = *distance;
      nearest = &node;
    }
  }
  return nearest;
}

}  // namespace kitbloom
