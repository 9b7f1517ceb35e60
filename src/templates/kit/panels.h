// What other things stand on: slabs, a popup's frame, and lists that scroll.
#pragma once

#include <string>

#include "engine/ui/layout_group.h"
#include "templates/kit/place.h"
#include "templates/kit/theme.h"

namespace kitbloom {

/// A rounded plate over a darker lip. Returns its face, whose parent has the name.
Node& AddSlab(Node& parent, std::string name, const Place& place, const Tone& tone = tone::kPlain,
              float radius = kButtonRadius, float lip = kLip);
/// A large cream slab. Returns its face.
Node& AddPanel(Node& parent, std::string name, const Place& place);
/// A slab with a title on it. Returns the text.
Text& AddRibbon(Node& parent, std::string textName, const Place& place, std::string text,
                const Tone& tone = tone::kViolet, const TextStyle& style = text_style::kTitle);

/// From a popup panel's sides and bottom to its contents, and from its top when it has a ribbon.
inline constexpr float kPopupPadding = 68;
inline constexpr float kPopupHeadroom = 130;

struct PopupLook {
  float width = 900;
  float height = 800;
  /// The ribbon's text and its node; with an empty name there is no ribbon.
  std::string titleName = "txt_title";
  std::string title;
  Tone ribbon = tone::kViolet;
  /// With an empty name there is no close button.
  std::string closeName = "bt_close";
};

/// Stretches `root` over its parent, dims and blocks all that is under it, and pops a panel in whenever it is
/// shown, also while the game is paused. Returns the panel's face.
Node& AddPopupFrame(Node& root, const PopupLook& look);
/// The same without a panel: returns an empty box of that size, which pops in over the dimmed screen.
Node& AddPopupStage(Node& root, Vec2 size);

/// Clipped scroll views. Each returns its child "Content", which lays out what is added to it. Whether that
/// grows to fit is up to the options' `fitsContent`: some screens size their lists themselves.
Node& AddScrollRow(Node& parent, std::string name, const Place& place, const LineOptions& options);
Node& AddScrollColumn(Node& parent, std::string name, const Place& place, const LineOptions& options);
/// Scrolls the way that the grid grows.
Node& AddScrollGrid(Node& parent, std::string name, const Place& place, const GridOptions& options);

}  // namespace kitbloom
