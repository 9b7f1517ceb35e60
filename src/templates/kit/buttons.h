// Everything that is tapped: slabs that sink, toggles, tabs and cards. Each function returns the node that
// has the name and the Button.
#pragma once

#include <string>

#include "templates/kit/place.h"
#include "templates/kit/theme.h"

namespace kitbloom {

/// An icon, a text, both side by side, or neither.
struct ButtonLook {
  Tone tone = tone::kPlain;
  /// A line icon or a picture, such as "icon_home" or "video".
  std::string icon;
  /// The text's node; with an empty name there is no text.
  std::string textName;
  std::string text;
  TextStyle style = text_style::kButton;
  float iconSize = 80;
  float radius = kButtonRadius;
};

/// A slab with a darker lip, whose face sinks under the finger. One that is placed smaller than kTouchSize
/// looks as small as that, but its node and its touches reach further.
Node& AddButton(Node& parent, std::string name, const Place& place, const ButtonLook& look = {});
/// The part of such a button that sinks, to which more can be added: prices, a badge.
Node& FaceOf(Node& button);
/// The row on that face that holds its icon and its text. What is added to it lines up after them.
Node& CaptionOf(Node& button);
/// A row in which buttons placed at Fill() share the width.
Node& AddButtonRow(Node& parent, const Place& place);

/// A button with two looks, its direct children "on" (hidden at first) and "off".
Node& AddToggleButton(Node& parent, std::string name, const Place& place, const ButtonLook& on,
                      const ButtonLook& off);
/// The round coral cross.
Node& AddCloseButton(Node& parent, std::string name, const Place& place);

struct TabLook {
  /// The direct child that the screen shows while the tab is chosen (hidden at first), and the one below it.
  std::string activeName = "active";
  std::string idleName = "deactive";
  std::string textName = "txt_name";
  std::string text;
  /// A folder's tab stands on a white sheet; the other kind is a pill, for a row on a sand-coloured pill.
  bool folder = true;
};
Node& AddTab(Node& parent, std::string name, const Place& place, const TabLook& look);

struct CardLook {
  std::string backName = "img_bg";
  /// One of the "card_..." sprites.
  std::string back = "card_peach";
  std::string pictureName = "img_preview";
  std::string picture;
  std::string textName = "txt_name";
  std::string text;
};
/// Makes `card`, which may be a template's root, a pastel tile with a picture over a name. Its own Image is
/// its lip.
Node& MakeCard(Node& card, const CardLook& look = {});

}  // namespace kitbloom
