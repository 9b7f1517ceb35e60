// The roots of the UI, and what else holds for a whole subtree: its layer, its clip and its fade. Each rules
// the touches as it rules the drawing.
#pragma once

#include "engine/draw/draw_state.h"
#include "engine/ui/ui_rect.h"

namespace kitbloom {

/// Makes a root node fill the camera's view at z = 0, with canvas units for its children.
class Canvas : public UiComponent {
 public:
  explicit Canvas(DrawLayer layer) : layer_(layer) {}

  void OnAttached() override;
  void OnScope(DrawState& state) const override { state.layer = layer_; }

 private:
  DrawLayer layer_;
};

/// Moves its node and all below it to another layer, such as a page's buttons to DrawLayer::Raised.
class UiLayer : public Component {
 public:
  explicit UiLayer(DrawLayer layer) : layer(layer) {}

  void OnScope(DrawState& state) const override { state.layer = layer; }

  DrawLayer layer;
};

/// Cuts the images and texts of its node and below to its rectangle. Meshes aren't cut, but while the whole
/// rectangle is out of sight nothing below it is drawn.
class Clip : public UiComponent {
 public:
  void OnScope(DrawState& state) const override;
};

/// Fades the images and texts of its node and below.
class FadeGroup : public Component {
 public:
  explicit FadeGroup(float alpha = 1, bool takesTouches = true) : alpha(alpha), takesTouches(takesTouches) {}

  void OnScope(DrawState& state) const override {
    state.alpha *= alpha;
    state.takesTouches &= takesTouches;
  }

  float alpha;
  /// When false, touches pass through the whole subtree.
  bool takesTouches;
};

}  // namespace kitbloom
