// Shapes that rays can hit.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/math/math.h"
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

  void OnShown() override;
  void OnHidden() override;
};

/// Centred on its node. The radius is local, and grows with the node's largest scale.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius) : radius(radius) {}

  std::optional<float> Intersect(const Ray& ray) const override;

  float radius;
};

/// Centred on its node; the size is local.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size) : size(size) {}

  std::optional<float> Intersect(const Ray& ray) const override;

  Vec3 size;
};

/// The node of the nearest active collider on the mask's layers within `length` scene units, or null.
Node* Raycast(const Ray& ray, LayerMask mask, float length = std::numeric_limits<float>::infinity());

}  // namespace kitbloom
