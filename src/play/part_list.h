// A row of slots that scrolls sideways, each holding one loose part as its first child. Lengths are canvas
// units.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace kitbloom {

/// A view of controls that belong to a screen. A slot keeps its position for the whole game: when its part is
/// placed it is hidden, not removed.
class PartList {
 public:
  static constexpr float def_height_scrollview = 560;
  static constexpr float spacing_part = 50;
  /// The margin on each side of a part.
  static constexpr float alignPart = 35;

  PartList() = default;
  /// Finds "ScrollViewPart" and "Content" below `area`. New slots are copies of `slotTemplate`.
  PartList(const Node& area, Node& slotTemplate);

  ScrollView& View() const { return *view_; }
  UiRect& Content() const { return view_->Content(); }
  /// The width of the window on the list.
  float ViewWidth() const { return view_->GetRect().Width(); }

  /// Throws when there is no such slot.
  UiRect& Slot(int position) const;
  /// In list order.
  std::vector<UiRect*> ShownSlots() const;

  /// Gives the slot that width, making it first when it is the next one.
  UiRect& SizeSlot(int position, float width) const;
  /// Shows the slot and puts the part into it, turned as it is.
  void Hold(int position, Node& part, Vec3 localPosition, float scale) const;
  /// The same for a part that comes back: it glides there, and its neighbours make room.
  void TakeBack(int position, Node& part, Vec3 localPosition, float scale) const;
  /// The parts behind it glide up.
  void HideSlot(int position) const;

 private:
  /// What lies in the shown slots.
  std::vector<Node*> ShownContents() const;
  void ReetSizeContent() const;

  Ref<ScrollView> view_;
  Ref<Node> slotTemplate_;
};

}  // namespace kitbloom
