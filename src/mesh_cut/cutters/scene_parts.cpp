/*
 * Carries geometry between the scene and the nodes that hold it, and checks that a target can be
 * cut. A source mesh goes out through InScene, is cut there by a plane from PlaneAt, and each part
 * comes back through InSpaceOf before Show puts it on a renderer. The holder must have its final
 * pose before InSpaceOf reads it.
 */
#include "mesh_cut/cutters/scene_parts.h"

#include <algorithm>

#include "engine/scene/skinned_mesh_renderer.h"

namespace kitbloom {

CutPlane PlaneAt(const Node& node, Vec3 direction) {
  return {Normalized(direction), node.Position(), Vec4(node.Rotation() * kRight, 1),
          glm::inverse(node.LocalToScene())};
}

const MeshRenderer& StaticSource(const Node& target, const MeshRenderer* renderer) {
  // A search for a MeshRenderer can also find a skinned one, hence the cast.
  if (!renderer || !renderer->mesh || dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
    throw std::invalid_argument(target.Name() + " has no static mesh to cut");
  }
  return *renderer;
}

Material FirstMaterial(const MeshRenderer& renderer) {
  if (renderer.materials.empty()) throw std::invalid_argument(renderer.GetNode().Name() + " has no material");
  return renderer.materials.front();
}

Mesh InScene(const Mesh& mesh, const Node& node) {
  Mesh placed = mesh;
  const Mat4& toScene = node.LocalToScene();
  for (Vec3& position : placed.positions) position = TransformPoint(toScene, position);
  return placed;
}

Mesh InSpaceOf(const Node& holder, const CutPart& part) {
  Mesh mesh = part.mesh;
  mesh.boneWeights = std::vector<BoneWeight>();
  const Mat4 toScene = holder.LocalToScene(), toLocal = glm::inverse(toScene);
  for (Vec3& position : mesh.positions) position = TransformPoint(toLocal, position);
  // Multiplying from the left by `toScene` applies its transpose, the right carrier for normals:
  // with a holder scaled by (2, 1, 1), (1, 1, 0) becomes (2, 1, 0) before normalizing.
  for (std::size_t i = part.firstOfCaps; i < mesh.normals.size(); ++i) {
    mesh.normals[i] = Normalized(Vec3(Vec4(mesh.normals[i], 0) * toScene));
  }
  return mesh;
}

void Show(MeshRenderer& renderer, Mesh mesh, const Material& material) {
  renderer.materials.resize(std::max(renderer.materials.size(), mesh.submeshes.size()), material);
  renderer.materials.front() = material;
  renderer.mesh = Share(std::move(mesh));
}

}  // namespace kitbloom
