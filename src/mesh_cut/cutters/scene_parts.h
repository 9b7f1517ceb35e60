// What the cutters take from the scene, and how their parts get back into it.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/mesh_renderer.h"
#include "engine/scene/node.h"
#include "mesh_cut/steps/multi_part_cut.h"

namespace kitbloom {

/// The plane through a node, with its normal along `direction`.
CutPlane PlaneAt(const Node& node, Vec3 direction);

/// `renderer` was looked for in `target`. Throws std::invalid_argument unless it was found, and has a mesh
/// that isn't skinned.
const MeshRenderer& StaticSource(const Node& target, const MeshRenderer* renderer);
/// Throws std::invalid_argument when the renderer has none.
Material FirstMaterial(const MeshRenderer& renderer);
/// A copy with its positions carried from a node's space into the scene's.
Mesh InScene(const Mesh& mesh, const Node& node);

/// Throws, saying why, unless there is a template and its root has each of the components.
template <class... Components>
const Node& RequireTemplate(const Ref<Node>& prefab) {
  if (!prefab) throw std::invalid_argument("the cutter has no template for its pieces");
  (prefab->Require<Components>(), ...);
  return *prefab;
}

/// The part as a mesh in the space of `holder`, to be shown where it was cut.
Mesh InSpaceOf(const Node& holder, const CutPart& part);
/// Shows the mesh with `material` first. Later submeshes keep the renderer's own, or else get `material` too.
void Show(MeshRenderer& renderer, Mesh mesh, const Material& material);

}  // namespace kitbloom
