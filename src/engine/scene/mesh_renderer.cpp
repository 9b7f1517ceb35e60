/*
 * Hands its mesh and materials to the painter in scene space, and draws nothing while there is no
 * mesh.
 */
#include "engine/scene/mesh_renderer.h"

#include "engine/draw/painter.h"
#include "engine/scene/node.h"

namespace kitbloom {

Bounds MeshRenderer::SceneBounds() const {
  return (mesh ? mesh->bounds : Bounds{}).Transformed(GetNode().LocalToScene());
}

void MeshRenderer::OnDraw(Painter& painter) {
  if (mesh) painter.AddMesh(mesh, materials, GetNode().LocalToScene());
}

}  // namespace kitbloom
