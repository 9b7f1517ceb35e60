/*
 * Reads a layer's authored fields and switches its copy between black and its own materials.
 * OnCreated saves the materials that ActiveLayer later puts back, so it has to run before
 * LockLayer.
 */
#include "layer_mode/layer_model_config.h"

#include <algorithm>

#include "core/game_mgr.h"
#include "core/holders/holders.h"
#include "engine/resources/pack.h"
#include "engine/scene/mesh_renderer.h"

namespace kitbloom {

void LayerModelConfig::Read(Node& node, const ComponentFields& fields) {
  auto& config = node.Add<LayerModelConfig>();
  config.layerName = fields.Text("layerName");
  config.fixedPart = fields.NodeRef("fixedPart");
  config.layerConnect = fields.NodeRefs("layerConnect");
}

void LayerModelConfig::OnCreated() {
  mats_default_.clear();
  for (const MeshRenderer* renderer : GetNode().AllBelow<MeshRenderer>()) {
    mats_default_.push_back(renderer->materials);
  }
}

void LayerModelConfig::LockLayer() {
  for (MeshRenderer* renderer : GetNode().AllBelow<MeshRenderer>()) {
    std::ranges::fill(renderer->materials, GameMgr::Instance().materialMgr->mat_black);
  }
  SetLocked(true);
}

void LayerModelConfig::ActiveLayer() {
  const std::vector<MeshRenderer*> renderers = GetNode().AllBelow<MeshRenderer>();
  // Paired by index alone: renderers added, removed or reordered below the node since OnCreated
  // would get the wrong materials, and one too many makes at() throw.
  for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->materials = mats_default_.at(i);
  SetLocked(false);
}

void LayerModelConfig::SetLocked(bool locked) {
  isLocked = locked;
  // Null until a label is made for a copy, and then it shows only while the copy is locked.
  if (txtmesh_layer) txtmesh_layer->SetActive(locked);
}

}  // namespace kitbloom
