/*
 * Works out a rectangle's size and its node's position from anchors, pivot, anchored position and
 * size delta. The setters store fields and end in Apply, which moves the node, tells the layouts
 * concerned and passes a changed area down to the children. Extent, AnchoredPosition and LocalRect
 * settle the layout before they answer, while Apply reads Area, which doesn't.
 */
#include "engine/ui/ui_rect.h"

#include <utility>

#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"

namespace kitbloom {

UiRect& UiRect::Of(Node& node) {
  UiRect* own = node.Get<UiRect>();
  return own ? *own : node.Add<UiRect>();
}

UiRect& UiRect::Place(Vec2 point, Vec2 position, Vec2 size) {
  anchorMin_ = anchorMax_ = pivot_ = point;
  sizeDelta_ = size;
  return SetAnchoredPosition(position);
}

UiRect& UiRect::Stretch(Insets insets) {
  anchorMin_ = anchor::kBottomLeft;
  anchorMax_ = anchor::kTopRight;
  return SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  return Apply();
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  return Apply();
}

Vec2 UiRect::AnchoredPosition() const {
  World::Current().SettleLayout();
  return position_;
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
  return SetAnchoredPosition3D({position, position_.z});
}

UiRect& UiRect::SetAnchoredX(float x) {
  return SetAnchoredPosition({x, position_.y});
}

UiRect& UiRect::SetAnchoredY(float y) {
  return SetAnchoredPosition({position_.x, y});
}

UiRect& UiRect::SetAnchoredPosition3D(Vec3 position) {
  position_ = position;
  return Apply();
}

UiRect& UiRect::SetSizeDelta(Vec2 delta) {
  sizeDelta_ = delta;
  return Apply();
}

UiRect& UiRect::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta_ = max - min;
  // Insets of 10 left and right give a delta of -20 and, with the pivot at 0.5, a position of 10 -
  // 10 = 0.
  return SetAnchoredPosition(min + pivot_ * sizeDelta_);
}

Vec2 UiRect::Extent() const {
  World::Current().SettleLayout();
  return extent_;
}

UiRect& UiRect::SetExtent(Vec2 extent) {
  World::Current().SettleLayout();
  // Solves the sum in Apply for the delta: 200 wide, with anchors 0 to 1 in a parent of 300, gives
  // -100.
  return SetSizeDelta(extent - (anchorMax_ - anchorMin_) * ParentArea().Extent());
}

UiRect& UiRect::SetWidth(float width) {
  return SetExtent({width, Height()});
}

UiRect& UiRect::SetHeight(float height) {
  return SetExtent({Width(), height});
}

Rect UiRect::SceneRect() const {
  const Mat4& toScene = GetNode().LocalToScene();
  return Area().Transformed(toScene);
}

bool UiRect::Contains(Vec2 scenePoint) const {
  const Rect box = SceneRect();
  if (box.Width() <= 0 || box.Height() <= 0 || !box.Contains(scenePoint)) return false;
  // The scene box of a turned rectangle is larger than the rectangle, so the point is tested again
  // in local space.
  return Area().Contains(GetNode().ToLocal({scenePoint, GetNode().Position().z}));
}

void UiRect::OnAttached() {
  OnParentChanged();
  // Children attached earlier found no UiRect here and took their parent for a point.
  for (Node* child : GetNode().Children()) {
    if (auto* rect = child->Get<UiRect>()) rect->OnParentChanged();
  }
}

void UiRect::OnMoved(Vec3 localPosition) {
  // The flag keeps the move that Apply itself makes from being taken for a new position.
  if (!applying_) SetAnchoredPosition3D(localPosition - Vec3(Origin(), 0));
}

void UiRect::OnParentChanged() {
  const Node* parent = GetNode().Parent();
  parent_ = parent ? parent->Get<UiRect>() : nullptr;
  Apply();
}

Vec2 UiRect::Origin() const {
  const Rect parent = ParentArea();
  return parent.min + parent.Extent() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

UiRect& UiRect::Apply() {
  Node& node = GetNode();
  extent_ = (anchorMax_ - anchorMin_) * ParentArea().Extent() + sizeDelta_;
  applying_ = true;
  node.SetLocalPosition(position_ + Vec3(Origin(), 0));
  applying_ = false;
  if (parent_ && parent_->layout_) parent_->layout_->Invalidate();

  // Children are placed by this area alone, so a mere move ends here. The exchange stores the new
  // area before any child is applied.
  if (std::exchange(applied_, Area()) == Area()) return *this;
  if (layout_) layout_->Invalidate();
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (auto* child = node.Child(i).Get<UiRect>()) child->Apply();
  }
  return *this;
}

}  // namespace kitbloom
