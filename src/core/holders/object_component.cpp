/*
 * Copies the material colours in the renderer's order, so entry i belongs to material i; later
 * recolouring doesn't reach them.
 */
#include "core/holders/object_component.h"

#include "engine/scene/mesh_renderer.h"
#include "engine/scene/node.h"

namespace kitbloom {

void ObjectComponent::OnCreated() {
  const auto* renderer = GetNode().Get<MeshRenderer>();
  if (!renderer) return;
  MatDefaultColor.clear();
  for (const Material& material : renderer->materials) MatDefaultColor.push_back(material.color);
}

}  // namespace kitbloom
