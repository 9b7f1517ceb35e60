// Shows a mesh at its node.
#pragma once

#include <vector>

#include "engine/draw/material.h"
#include "engine/geometry/mesh.h"
#include "engine/scene/component.h"

namespace kitbloom {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(SharedMesh mesh, std::vector<Material> materials)
      : mesh(std::move(mesh)), materials(std::move(materials)) {}

  /// The scene-space box around the mesh's own box; a point at the node when there is no mesh.
  Bounds SceneBounds() const;

  void OnDraw(Painter& painter) override;

  SharedMesh mesh;
  /// One for each submesh; a submesh without one isn't drawn.
  std::vector<Material> materials;
};

}  // namespace kitbloom
