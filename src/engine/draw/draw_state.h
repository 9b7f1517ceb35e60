// What a node inherits from its ancestors when it is drawn or touched.
#pragma once

#include "engine/math/math.h"

namespace kitbloom {

/// From back to front. Meshes are drawn between Page and Labels; within a layer, the tree's order holds.
enum class DrawLayer { Page, Labels, Raised, Popup, Effects, Loading, Adverts };

inline constexpr int kDrawLayerCount = static_cast<int>(DrawLayer::Adverts) + 1;

/// Aligned, because it is saved and restored at every node.
struct alignas(16) DrawState {
  static constexpr Rect kNoClip{Vec2(-1e9f), Vec2(1e9f)};

  DrawLayer layer = DrawLayer::Effects;
  /// Quads and touches are cut to it; in scene units.
  Rect clip = kNoClip;
  /// Multiplies the alpha of quads.
  float alpha = 1;
  bool takesTouches = true;
  /// Leaves out this node and everything below it.
  bool skip = false;

  bool operator==(const DrawState&) const = default;
};

}  // namespace kitbloom
