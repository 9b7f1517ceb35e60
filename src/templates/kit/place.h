// Where a widget goes in its parent, said in one expression. Lengths are canvas units, y up.
#pragma once

#include <string>

#include "engine/ui/ui_rect.h"

namespace kitbloom {

/// A UiRect's settings. The pivot is in the middle, so a widget scales and turns about its middle and its
/// node's position is where it is seen.
struct Place {
  Vec2 anchorMin{0};
  Vec2 anchorMax{1};
  Vec2 offsetMin{0};
  Vec2 offsetMax{0};
  Vec2 pivot = anchor::kCenter;

  /// The same area with another pivot, for a rectangle that the game moves or resizes.
  Place Pivoted(Vec2 point) const { return {anchorMin, anchorMax, offsetMin, offsetMax, point}; }
  Place Moved(Vec2 by) const { return {anchorMin, anchorMax, offsetMin + by, offsetMax + by, pivot}; }
};

/// Its own `point` lies `offset` away from the same point of the parent: At(anchor::kTopRight, {-36, -36},
/// size).
Place At(Vec2 point, Vec2 offset, Vec2 size);
/// Its middle lies `offset` away from `point` of the parent, as a badge's does on a corner.
Place Around(Vec2 point, Vec2 offset, Vec2 size);
/// In the parent's middle. Also the way to give a size to a child of a row or a column.
Place Centered(Vec2 size, Vec2 offset = Vec2(0));
/// All of the parent but for the insets.
Place Fill(Insets insets = {});
/// Across the parent but for `sides` at either end, `down` from its top or `up` from its bottom.
Place TopBand(float down, float height, float sides = 0);
Place BottomBand(float up, float height, float sides = 0);
/// Across the parent, with its middle `up` from the parent's.
Place MiddleBand(float up, float height, float sides = 0);

/// Gives the node a UiRect if it has none. The root of a screen is put at Fill().
UiRect& Put(Node& node, const Place& place);
/// An empty rectangle, to group other things.
Node& AddBox(Node& parent, std::string name, const Place& place = {});

}  // namespace kitbloom
