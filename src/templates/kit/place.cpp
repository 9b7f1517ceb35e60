/*
 * Turns short descriptions of a position into anchors and offsets, which Put writes to a node's
 * UiRect. AddBox joins the two for a new child.
 */
#include "templates/kit/place.h"

namespace kitbloom {

Place At(Vec2 point, Vec2 offset, Vec2 size) {
  // `point` runs from 0 to 1 across the widget as across the parent. For the top right point,
  // offset -36 and size 100, the offsets run from -136 to -36.
  const Vec2 corner = offset - point * size;
  return {point, point, corner, corner + size};
}

Place Around(Vec2 point, Vec2 offset, Vec2 size) {
  return {point, point, offset - size / 2.f, offset + size / 2.f};
}

Place Centered(Vec2 size, Vec2 offset) {
  return Around(anchor::kCenter, offset, size);
}

Place Fill(Insets insets) {
  // Offsets count rightwards and upwards, so the right and top insets are negated.
  return {.offsetMin = {insets.left, insets.bottom}, .offsetMax = {-insets.right, -insets.top}};
}

Place TopBand(float down, float height, float sides) {
  return {anchor::kTopLeft, anchor::kTopRight, {sides, -down - height}, {-sides, -down}};
}

Place BottomBand(float up, float height, float sides) {
  // A negative `up` puts the band below the parent, as AddDropdown does with its list.
  return {anchor::kBottomLeft, anchor::kBottomRight, {sides, up}, {-sides, up + height}};
}

Place MiddleBand(float up, float height, float sides) {
  return {anchor::kLeft, anchor::kRight, {sides, up - height / 2}, {-sides, up + height / 2}};
}

UiRect& Put(Node& node, const Place& place) {
  return UiRect::Of(node)
      .SetAnchors(place.anchorMin, place.anchorMax)
      .SetPivot(place.pivot)
      .SetOffsets(place.offsetMin, place.offsetMax);
}

Node& AddBox(Node& parent, std::string name, const Place& place) {
  // A layout group takes over a child's anchors as it arrives, so the rectangle is complete before it is
  // shown.
  Node& node = parent.AddChild(std::move(name));
  node.SetActive(false);
  Put(node, place);
  node.SetActive(true);
  return node;
}

}  // namespace kitbloom
