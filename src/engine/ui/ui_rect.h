// A rectangle that hangs in its parent's rectangle by anchors, and the base of the components that need one.
// Lengths are canvas units, y up.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace kitbloom {

class LayoutGroup;

/// Points of a rectangle, for anchors, pivots and alignments.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Distances inward from a rectangle's edges.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

/// Its node stands at its pivot: it sets the node's local position, and follows when something else does. It
/// starts as a point in the middle of its parent. A parent without a UiRect counts as a point.
class UiRect final : public Component {
 public:
  /// The node's own, which is added if it has none.
  static UiRect& Of(Node& node);

  /// Puts the anchors and the pivot at one `point`, `position` away from that point of the parent.
  UiRect& Place(Vec2 point, Vec2 position, Vec2 size);
  /// Fills the parent but for the insets.
  UiRect& Stretch(Insets insets = {});

  // Anchors are shares of the parent's rectangle, and the pivot is a share of this one. Setting them keeps
  // the anchored position and the size delta, so the rectangle moves.

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  UiRect& SetAnchors(Vec2 min, Vec2 max);
  UiRect& SetPivot(Vec2 pivot);

  /// From the pivot's place between the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  UiRect& SetAnchoredPosition(Vec2 position);
  UiRect& SetAnchoredX(float x);
  UiRect& SetAnchoredY(float y);
  /// With the node's local z.
  UiRect& SetAnchoredPosition3D(Vec3 position);

  /// How much larger it is than the span of its anchors; its size, where they coincide.
  UiRect& SetSizeDelta(Vec2 delta);
  /// From the minimum anchor to the bottom left corner, and from the maximum anchor to the top right one.
  UiRect& SetOffsets(Vec2 min, Vec2 max);

  /// The actual size, whatever the anchors.
  Vec2 Extent() const;
  float Width() const { return Extent().x; }
  float Height() const { return Extent().y; }
  UiRect& SetExtent(Vec2 extent);
  UiRect& SetWidth(float width);
  UiRect& SetHeight(float height);

  /// In the node's own space.
  Rect LocalRect() const {
    World::Current().SettleLayout();
    return Area();
  }
  /// The box around its corners, in scene units.
  Rect SceneRect() const;
  bool Contains(Vec2 scenePoint) const;

  void OnAttached() override;
  void OnMoved(Vec3 localPosition) override;
  void OnParentChanged() override;

 private:
  friend class LayoutGroup;

  Rect Area() const { return {-pivot_ * extent_, (1.f - pivot_) * extent_}; }
  Rect ParentArea() const { return parent_ ? parent_->Area() : Rect{}; }
  /// Where the node stands when the anchored position is zero.
  Vec2 Origin() const;
  /// Brings the node, the children and the layouts that are concerned up to date with the fields.
  UiRect& Apply();

  // First, beside what every component has, the two that drawing reads: the rest is for layout.
  Vec2 pivot_ = anchor::kCenter;
  Vec2 extent_{0};

  Vec2 anchorMin_ = anchor::kCenter;
  Vec2 anchorMax_ = anchor::kCenter;
  Vec3 position_{0};
  Vec2 sizeDelta_{0};
  /// The area that the children were last placed in.
  Rect applied_;
  bool applying_ = false;
  Ref<UiRect> parent_;
  /// Of this rectangle's children.
  Ref<LayoutGroup> layout_;
};

/// Gives its node a UiRect if it has none.
class UiComponent : public Component {
 public:
  /// The node's own, which it was given with this component if it had none.
  UiRect& GetRect() const { return GetNode().Require<UiRect>(); }

  void OnAttached() override { UiRect::Of(GetNode()); }
};

}  // namespace kitbloom
