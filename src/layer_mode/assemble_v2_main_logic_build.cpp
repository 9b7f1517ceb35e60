// Takes a copy of the model apart into layers that can be shown and turned one at a time.
#include "core/game_config.h"
#include "layer_mode/assemble_v2_main_logic.h"
#include "layer_mode/authoring_rules.h"
#include "layer_mode/layer_model_config.h"
#include "layer_mode/part_model_config.h"

namespace kitbloom {
namespace {

/// An unturned parent in the part's place. The game moves, turns and tags that, and leaves the authored pose
/// alone.
Node& WrapInHolder(Node& part) {
  Node& holder = part.Parent()->AddChild(part.Name());
  holder.SetLocalPosition(part.LocalPosition());
  holder.SetSiblingIndex(part.SiblingIndex());
  part.SetParent(&holder);
  return holder;
}

Node& CopyAsPart(const Node& connected, Node& layerObject) {
  Node& copy = connected.Copy(&layerObject);
  copy.SetLocalPose(layerObject.ToLocal(connected.Position()));
  // One that requires a part of its own must wait for the real part, since the one inside it is never placed.
  copy.Require<PartModelConfig>().partsRequire = connected.Require<PartModelConfig>().partsRequire;
  connected.Require<LayerModelConfig>().linkObjectScrollview = copy;
  return copy;
}

}  // namespace

void AssembleV2MainLogic::BuildLayers(const Node& prefab) {
  defEulerAngleModel_ = ToEuler(prefab.Rotation());
  localScaleModel_ = prefab.LocalScale();
  trContainLayers->SetLocalScale(localScaleModel_);

  Node& model = prefab.Copy();
  const std::vector<Node*> layerObjects = model.FindDescendant(kLayersName)->Children();
  GetCatalogue().GetCurrentModel().baseInfo.maxLayer = static_cast<int>(layerObjects.size());
  for (Node* layerObject : layerObjects) AddLayer(*layerObject);

  // Only now that every copy is made do the layers move, and get the homes that no copy may have.
  for (GroupLayerModel& layer : layersModel_) {
    Node& layerObject = *layerObjects[layer.indexLayer];
    layerObject.SetParent(layer.pointContainHorizontal.Get());
    layerObject.SetLocalPosition(kZero);
    framing->AddLayer(*layer.pointContainHorizontal);
    for (const Ref<Node>& part : layer.partObjects) {
      const char* name = part->Get<LayerModelConfig>() ? "collider layer" : "collider part";
      layer.colliderParts.emplace_back(AddHomeCollider(layerObject, name, part->Position()));
    }
  }
  layersModel_.back().isLayerMain = true;
  LinkRequirements();
  model.Destroy();
}

void AssembleV2MainLogic::AddLayer(Node& layerObject) {
  const auto& config = layerObject.Require<LayerModelConfig>();
  GroupLayerModel& layer = layersModel_.emplace_back();
  layer.indexLayer = static_cast<int>(layersModel_.size()) - 1;
  layer.layer_name = config.layerName;
  layer.pointContainVerticle = trContainLayers->AddChild("trVertical");
  layer.pointContainVerticle->SetLocalRotation(layerObject.Rotation());
  layer.pointContainHorizontal = layer.pointContainVerticle->AddChild("trHorizontal");

  for (Node* part : layerObject.Children()) {
    Node& holder = WrapInHolder(*part);
    if (part == config.fixedPart.Get()) {
      holder.SetTag(Tags::PartCorrect);
    } else {
      layer.partObjects.emplace_back(holder);
    }
  }
  for (const Ref<Node>& connected : config.layerConnect) {
    layer.partObjects.emplace_back(CopyAsPart(*connected, layerObject));
  }
}

void AssembleV2MainLogic::LinkRequirements() const {
  for (const GroupLayerModel& layer : layersModel_) {
    for (const Ref<Node>& part : layer.partObjects) {
      for (Ref<Node>& entry : PartModelConfig::Of(*part).partsRequire) {
        if (!entry) continue;
        const auto* required = entry->Get<LayerModelConfig>();
        entry = required ? required->linkObjectScrollview : Ref(entry->Parent());
      }
    }
  }
}

}  // namespace kitbloom
