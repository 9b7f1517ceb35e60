/*
 * Computes where a group's children go and writes that into their rectangles, one axis at a time.
 * OnLayout gathers the children and calls the subclass's Arrange, which adds up the lengths, may
 * resize the group to fit them, and then calls Put for each child. Starts are measured from the
 * top left corner; only AlignedStart and Put turn y around.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <vector>

namespace kitbloom {
namespace {

// Layout counts from the top left corner, so on y it runs against the canvas.

float PaddingAlong(const Insets& padding, int axis) {
  return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

/// Where something of `length` starts in a group of `room`.
float AlignedStart(int axis, float length, float room, const Insets& padding, Vec2 alignment) {
  // With a room of 100, paddings of 10 and a length of 40, the spare 40 is split by the alignment:
  // 0.5 on x starts at 30. Spare is negative when the content is too long, and a centred line then
  // sticks out evenly at both ends of the padded room.
  const float spare = room - PaddingAlong(padding, axis) - length;
  return axis == 0 ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

// An empty group has no gaps, rather than minus one.
float Gaps(int count, float spacing) {
  return static_cast<float>(std::max(count - 1, 0)) * spacing;
}

}  // namespace

void LayoutGroup::OnAttached() {
  UiComponent::OnAttached();
  GetRect().layout_ = this;
  Invalidate();
}

void LayoutGroup::OnLayout() {
  std::vector<UiRect*> children;
  // The child's own switch counts, not its ancestors', so a group inside a hidden node is still
  // laid out in full.
  for (const Node* child : GetNode().Children()) {
    auto* rect = child->Get<UiRect>();
    if (rect && child->IsActiveSelf()) children.push_back(rect);
  }
  // Arrange may change the group's own size and its children. While this is set, Invalidate
  // ignores such changes instead of requesting another layout.
  arranging_ = true;
  Arrange(children);
  arranging_ = false;
}

void LayoutGroup::Invalidate() {
  if (!arranging_) RequestLayout();
}

void LayoutGroup::Put(UiRect& child, int axis, float start, float length) {
  child.anchorMin_[axis] = child.anchorMax_[axis] = anchor::kTopLeft[axis];
  child.sizeDelta_[axis] = length;
  // The pivot's place, with y pointing up. Start 10, length 40 and pivot 0.5 give 30 on x and -30
  // on y. As both anchors coincide, the size delta is the length itself.
  child.position_[axis] = (axis == 0 ? start : -start - length) + child.pivot_[axis] * length;
  child.Apply();
}

void LayoutGroup::Resize(int axis, float length) {
  Vec2 extent = GetRect().Extent();
  if (extent[axis] == length) return;
  extent[axis] = length;
  GetRect().SetExtent(extent);
}

void LineLayout::SetSpacing(float spacing) {
  options_.spacing = spacing;
  Invalidate();
}

void LineLayout::Arrange(std::span<UiRect* const> children) {
  const auto& [spacing, padding, alignment, fitsContent, sharesLength] = options_;
  const int count = static_cast<int>(children.size()), across = 1 - axis_;
  // What the children cannot use. A length of 360 with two gaps of 20 and paddings of 10 leaves
  // 300, so three children get 100 each.
  const float unused = Gaps(count, spacing) + PaddingAlong(padding, axis_);
  const float share = (GetRect().Extent()[axis_] - unused) / static_cast<float>(std::max(count, 1));

  std::vector<float> lengths;
  float total = Gaps(count, spacing);
  for (UiRect* child : children) total += lengths.emplace_back(sharesLength ? share : child->Extent()[axis_]);
  if (fitsContent) Resize(axis_, total + PaddingAlong(padding, axis_));

  // Read only now, since Resize may have changed the extent.
  const Vec2 room = GetRect().Extent();
  float start = AlignedStart(axis_, total, room[axis_], padding, alignment);
  for (int i = 0; i < count; ++i) {
    UiRect& child = *children[i];
    Put(child, axis_, start, lengths[i]);
    start += lengths[i] + spacing;
    // Apart anchors mean that the child stretches across the line, and Put would collapse them
    // into one.
    if (child.AnchorMin()[across] != child.AnchorMax()[across]) continue;
    const float breadth = child.Extent()[across];
    Put(child, across, AlignedStart(across, breadth, room[across], padding, alignment), breadth);
  }
}

void GridLayout::Arrange(std::span<UiRect* const> children) {
  // At least 1, because the places below are found by dividing by it.
  const int count = static_cast<int>(children.size()), perLine = std::max(options_.constraintCount, 1);
  const int fixed = options_.constraint == GridOptions::Constraint::Columns ? 0 : 1, growing = 1 - fixed;

  for (int axis : {growing, fixed}) {
    // Along the fixed axis a full line is counted even if there are fewer children, so alignment
    // doesn't shift with their number. Along the other, lines are rounded up: 7 children at 3 per
    // line make 3.
    const int cells = axis == fixed ? perLine : (count + perLine - 1) / perLine;
    const float cell = options_.cellSize[axis], spacing = options_.spacing[axis];
    const float total = static_cast<float>(cells) * cell + Gaps(cells, spacing);
    if (options_.fitsContent && axis == growing) Resize(axis, total + PaddingAlong(options_.padding, axis));

    const float start =
        AlignedStart(axis, total, GetRect().Extent()[axis], options_.padding, options_.alignment);
    for (int i = 0; i < count; ++i) {
      // With 3 columns, the fifth child has i = 4 and lands in column 1 of row 1, counted from 0.
      const int place = axis == fixed ? i % perLine : i / perLine;
      Put(*children[i], axis, start + static_cast<float>(place) * (cell + spacing), cell);
    }
  }
}

}  // namespace kitbloom
