// What the authors say about one layer of a model, and the lock on the copy of it that another layer takes as
// a part.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/material.h"
#include "engine/scene/node.h"

namespace kitbloom {

class ComponentFields;

class LayerModelConfig : public Component {
 public:
  /// The ComponentReader of "LayerModelConfig".
  static void Read(Node& node, const ComponentFields& fields);

  /// Turns the copy into a labelled silhouette that can't be dragged.
  void LockLayer();
  /// Undoes that.
  void ActiveLayer();

  void OnCreated() override;

  std::string layerName;
  /// The child that is in place from the start.
  Ref<Node> fixedPart;
  /// The earlier layers whose copies are parts of this one.
  std::vector<Ref<Node>> layerConnect;

  /// Once the model is built: this layer's copy, if another layer connects it.
  Ref<Node> linkObjectScrollview;
  /// Of a copy: its label, which the screen makes.
  Ref<Node> txtmesh_layer;
  bool isLocked = false;

 private:
  void SetLocked(bool locked);

  /// By renderer, in the order of Node::AllBelow.
  std::vector<std::vector<Material>> mats_default_;
};

}  // namespace kitbloom
