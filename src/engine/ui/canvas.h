// The roots of the UI, and what else holds for a whole subtree: its layer, its clip and its fade. Each rules
// the touches as it rules the drawing.
#pragma once

#include "engine/draw/draw_state.h"
#include "engine/ui/ui_rect.h"

namespace kitbloom {

/// Makes a root node fill the camera's view at z = 0, with canvas units for its children.
class Canvas : public UiComponent {
 public:
  static constexpr bool kReportsChanges = true;

  explicit Canvas(DrawLayer layer) : layer_(layer) {}

  void OnAttached() override;
  void OnScope(DrawState& state) const override { state.layer = layer_; }

 private:
  DrawLayer layer_;
};

/// Moves its node and all below it to another layer, such as a page's buttons to DrawLayer::Raised.
class UiLayer : public Component {
 public:
  static constexpr bool kReportsChanges = true;

  explicit UiLayer(DrawLayer layer) : layer_(layer) {}

  void OnScope(DrawState& state) const override { state.layer = layer_; }

  DrawLayer Layer() const { return layer_; }
  void SetLayer(DrawLayer layer);

 private:
  DrawLayer layer_;
};

/// Cuts the images and texts of its node and below to its rectangle. Meshes aren't cut, but while the whole
/// rectangle is out of sight nothing below it is drawn.
class Clip : public UiComponent {
 public:
  /// Its rectangle is its node's, which tells of its changes itself.
  static constexpr bool kReportsChanges = true;

  void OnScope(DrawState& state) const override;
};

/// Fades the images and texts of its node and below.
class FadeGroup : public Component {
 public:
  static constexpr bool kReportsChanges = true;

  explicit FadeGroup(float alpha = 1, bool takesTouches = true) : takesTouches(takesTouches), alpha_(alpha) {}

  void OnScope(DrawState& state) const override {
    state.alpha *= alpha_;
    state.takesTouches &= takesTouches;
  }

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);

  /// When false, touches pass through the whole subtree.
  bool takesTouches;

 private:
  float alpha_;
};

}  // namespace kitbloom
