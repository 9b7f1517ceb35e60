#include "layer_mode/authoring_rules.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "layer_mode/layer_model_config.h"
#include "layer_mode/part_model_config.h"

namespace kitbloom {
namespace {

/// More tabs than this are too narrow for a finger.
constexpr int kMostLayers = 10;
constexpr float kScaleTolerance = 1e-3f;

void Require(bool kept, const Node& node, const char* fault) {
  if (!kept) throw std::runtime_error(fmt::format("\"{}\" {}", node.Name(), fault));
}

class Inspection {
 public:
  explicit Inspection(const Node& model) {
    const Node* layers = model.FindDescendant(kLayersName);
    Require(layers && layers->ChildCount() > 0, model, "has no node \"Layers\" with a layer in it");
    Require(layers->ChildCount() <= kMostLayers, model, "has too many layers");
    const Vec3 scale = model.LocalScale();
    Require(std::min({scale.x, scale.y, scale.z}) > 0, model, "has no size");
    const std::vector<Node*> layerNodes = layers->Children();
    for (const Node* layer : layerNodes) {
      Require(glm::distance(layer->Scale() / scale, kOne) < kScaleTolerance, *layer,
              "has a scale of its own");
      CheckLayer(*layer);
    }
    std::vector<int> connections;
    std::ranges::transform(layerNodes, std::back_inserter(connections),
                           [this](const Node* layer) { return static_cast<int>(connected_.count(layer)); });
    CheckConnections(connections, [&](std::size_t i) { return layerNodes[i]->Name(); });
    CheckRequirements();
  }

 private:
  void CheckLayer(const Node& layer) {
    const auto* config = layer.Get<LayerModelConfig>();
    Require(config, layer, "has no LayerModelConfig");
    const Node* fixed = config->fixedPart.Get();
    Require(fixed ? fixed->Parent() == &layer : layer.ChildCount() == 0, layer,
            "has no fixed part among its children");
    if (fixed) placed_.insert(fixed);

    std::vector<const Node*> parts;
    for (const Node* part : layer.Children()) {
      Require(!part->FindBelow<LayerModelConfig>(), *part, "is a part, but holds a layer");
      if (part != fixed) parts.push_back(part);
    }
    for (const Ref<Node>& other : config->layerConnect) {
      Require(partsOf_.contains(other.Get()), layer, "connects something that is no earlier layer");
      connected_.insert(other.Get());
      Require(other->Get<PartModelConfig>(), *other, "is connected, but has no PartModelConfig of its own");
      parts.push_back(other.Get());
    }
    Require(!parts.empty(), layer, "has no movable part");

    for (const Node* part : parts) {
      const PartModelConfig& partConfig = PartModelConfig::Of(*part);
      for (float turn : partConfig.markRotation) {
        Require(partConfig.CanStartAt(turn), *part, "has a start turn that is no quarter turn");
      }
      loose_.push_back(part);
    }
    partsOf_[&layer] = std::move(parts);
  }

  // Plays the game in thought: whatever can't be placed in the end waits for itself, or for what is no part.
  void CheckRequirements() {
    const auto place = [this](const Node* part) { return CanPlace(*part) && placed_.insert(part).second; };
    while (!loose_.empty()) {
      const Node& first = *loose_.front();
      Require(std::erase_if(loose_, place) > 0, first, "has requirements that can never be met");
    }
  }

  bool CanPlace(const Node& part) const {
    const auto isPlaced = [this](const Node* node) { return placed_.contains(node); };
    if (partsOf_.contains(&part) && !std::ranges::all_of(partsOf_.at(&part), isPlaced)) return false;
    for (const Ref<Node>& entry : PartModelConfig::Of(part).partsRequire) {
      // The main layer, which nothing connects, has no copy to wait for, and so counts as an empty entry.
      if (!entry || (partsOf_.contains(entry.Get()) && !connected_.contains(entry.Get()))) break;
      if (!isPlaced(entry.Get())) return false;
    }
    return true;
  }

  /// The movable parts of each layer seen so far. A connected layer stands for its copy, here and below.
  std::map<const Node*, std::vector<const Node*>> partsOf_;
  /// Each layer once for every layer that takes it.
  std::multiset<const Node*> connected_;
  std::vector<const Node*> loose_;
  std::set<const Node*> placed_;
};

}  // namespace

void CheckAuthoringRules(const Node& model) {
  const Inspection inspection(model);
}

}  // namespace kitbloom
