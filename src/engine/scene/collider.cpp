#include "engine/scene/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace kitbloom {
namespace {

struct ActiveColliders {
  std::vector<const Collider*> list;
};

}  // namespace

void Collider::OnShown() {
  GetWorld().Static<ActiveColliders>().list.push_back(this);
}

void Collider::OnHidden() {
  std::erase(GetWorld().Static<ActiveColliders>().list, this);
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
  const Vec3 scale = glm::abs(GetNode().Scale());
  const float reach = radius * std::max({scale.x, scale.y, scale.z});
  const Vec3 toCenter = GetNode().Position() - ray.origin;
  const float along = glm::dot(toCenter, ray.direction);
  const Vec3 aside = toCenter - along * ray.direction;
  const float depthSquared = reach * reach - glm::dot(aside, aside);
  if (depthSquared < 0) return std::nullopt;
  const float distance = along - std::sqrt(depthSquared);
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

// In local space the direction keeps the length that the node's scale gives it, so distances stay the
// scene's.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const Vec3 origin = GetNode().ToLocal(ray.origin);
  const Vec3 direction = GetNode().ToLocal(ray.origin + ray.direction) - origin;
  float enter = -INFINITY, leave = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    const float half = size[axis] / 2;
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

Node* Raycast(const Ray& ray, LayerMask mask, float length) {
  Node* nearest = nullptr;
  for (const Collider* collider : World::Current().Static<ActiveColliders>().list) {
    Node& node = collider->GetNode();
    if (!(mask >> node.Layer() & 1)) continue;
    if (const auto distance = collider->Intersect(ray); distance && *distance <= length) {
      length = *distance;
      nearest = &node;
    }
  }
  return nearest;
}

}  // namespace kitbloom
