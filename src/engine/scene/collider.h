// Shapes that rays can hit, and that triggers can feel.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/scene/component.h"

namespace kitbloom {

/// Bit n stands for the nodes of layer n.
using LayerMask = std::uint32_t;

/// In scene space; `direction` is a unit vector.
struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;
};

class Collider : public Component {
 public:
  /// How far along the ray it enters the shape; nothing when it misses or starts inside.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;
  /// The shape's furthest point in a direction; both are in scene space.
  virtual Vec3 Furthest(Vec3 direction) const = 0;

  void OnShown() override;
  void OnHidden() override;
};

/// Centred on its node. The radius is local, and grows with the node's largest scale.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius) : radius(radius) {}

  std::optional<float> Intersect(const Ray& ray) const override;
  Vec3 Furthest(Vec3 direction) const override;

  float radius;
};

/// Centred on its node; the size is local.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size) : size(size) {}

  std::optional<float> Intersect(const Ray& ray) const override;
  Vec3 Furthest(Vec3 direction) const override;

  Vec3 size;
};

/// Rays hit the fronts of its triangles, and triggers feel their convex hull.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(SharedMesh mesh = nullptr) : mesh(std::move(mesh)) {}

  std::optional<float> Intersect(const Ray& ray) const override;
  Vec3 Furthest(Vec3 direction) const override;

  /// Without one, the collider is a point at its node.
  SharedMesh mesh;
};

/// In the order in which they were shown.
const std::vector<const Collider*>& ShownColliders();

/// The node of the nearest active collider on the mask's layers within `length` scene units, or null.
Node* Raycast(const Ray& ray, LayerMask mask, float length = std::numeric_limits<float>::infinity());

}  // namespace kitbloom
