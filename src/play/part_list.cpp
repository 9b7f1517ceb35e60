/*
 * Keeps loose parts as children of slots, and the slots as children of the scroll view's content.
 * A position is a child index there, which holds only because slots are hidden and never removed.
 * SizeSlot must have made a slot before Hold or TakeBack can fill it. Changes that shift
 * neighbours run inside Glide, which is given the parts to move.
 */
#include "play/part_list.h"

#include "core/screens/transform_ultil.h"
#include "engine/ui/layout_group.h"
#include "play/part_motion.h"

namespace kitbloom {

PartList::PartList(const Node& area, Node& slotTemplate)
    : view_(FindIn<ScrollView>(area, "ScrollViewPart")), slotTemplate_(slotTemplate) {
  FindIn<HorizontalLayout>(area, "Content").SetSpacing(spacing_part);
}

UiRect& PartList::Slot(int position) const {
  return Content().GetNode().Child(position).Require<UiRect>();
}

std::vector<UiRect*> PartList::ShownSlots() const {
  std::vector<UiRect*> shown;
  for (const Node* slot : Content().GetNode().Children()) {
    if (slot->IsActiveSelf()) shown.push_back(&slot->Require<UiRect>());
  }
  return shown;
}

std::vector<Node*> PartList::ShownContents() const {
  std::vector<Node*> contents;
  for (const UiRect* slot : ShownSlots()) {
    for (Node* child : slot->GetNode().Children()) contents.push_back(child);
  }
  return contents;
}

UiRect& PartList::SizeSlot(int position, float width) const {
  Node& content = Content().GetNode();
  // Slots are made one by one, in order: with 3 slots, position 3 adds the fourth, while position
  // 5 adds none and Slot throws.
  if (position == content.ChildCount()) slotTemplate_->Copy(&content).SetLocalPose(kZero);
  return Slot(position).SetSizeDelta({width, def_height_scrollview});
}

void PartList::Hold(int position, Node& part, Vec3 localPosition, float scale) const {
  Node& slot = Slot(position).GetNode();
  slot.SetActive(true);
  part.SetParent(&slot);
  part.SetSiblingIndex(0);
  part.SetLocalPose(localPosition, part.LocalRotation(), Vec3(scale));
  ReetSizeContent();
}

void PartList::TakeBack(int position, Node& part, Vec3 localPosition, float scale) const {
  std::vector<Node*> moved = ShownContents();
  // The returning part isn't in a shown slot yet, so it is added by hand to glide along.
  moved.push_back(&part);
  Glide(moved, [&] { Hold(position, part, localPosition, scale); });
}

void PartList::HideSlot(int position) const {
  Glide(ShownContents(), [&] { Slot(position).GetNode().SetActive(false); });
  ReetSizeContent();
}

void PartList::ReetSizeContent() const {
  float width = 0;
  // Each shown slot counts with its spacing, the last one too: two slots of width 200 make 2 *
  // (200 + 50) = 500.
  for (const UiRect* slot : ShownSlots()) width += slot->Width() + spacing_part;
  Content().SetWidth(width);
}

}  // namespace kitbloom
