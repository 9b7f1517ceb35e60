// The plain things that widgets and screens are put together from: shapes, pictures, texts, rows and columns.
// None of them takes touches.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "templates/kit/place.h"
#include "templates/kit/theme.h"

namespace kitbloom {

/// A rectangle of one colour. A radius of kPill makes a pill or a disc.
Image& AddShape(Node& parent, std::string name, const Place& place, Color color, float radius = kPill);
/// The same with only its upper corners round: a tray or a bar that stands on an edge.
Image& AddSheet(Node& parent, std::string name, const Place& place, Color color, float radius = kPanelRadius);
/// A sprite, undistorted. An empty `sprite` leaves it to the screen to set one.
Image& AddPicture(Node& parent, std::string name, const Place& place, const std::string& sprite,
                  Color tint = kWhite);
/// A sprite stretched over all of the parent, such as "Backgrounds/peach".
Image& AddBackdrop(Node& parent, std::string name, const std::string& sprite);
/// A line icon ("icon_...") in `ink`; any other sprite keeps its colours.
Image& AddIcon(Node& parent, std::string name, const Place& place, const std::string& sprite,
               Color ink = palette::kInk);

Text& AddText(Node& parent, std::string name, const Place& place, std::string text,
              const TextStyle& style = text_style::kLabel, Color color = palette::kInk);
/// One line for a row. Its rectangle follows the width of whatever it says, so that it stays
/// centred together with its neighbours.
Text& AddSnugText(Node& row, std::string name, std::string text, const TextStyle& style = text_style::kLabel,
                  Color color = palette::kInk);

/// Boxes that line up their children, skipping hidden ones.
Node& AddRow(Node& parent, std::string name, const Place& place,
             const LineOptions& options = {.spacing = kGap});
Node& AddColumn(Node& parent, std::string name, const Place& place,
                const LineOptions& options = {.spacing = kGap});

/// A picture and a number beside it, centred together: a price, a reward.
struct AmountLook {
  std::string sprite = "coin";
  std::string textName = "txt_amount";
  std::string text;
  /// The picture is a little larger than the text.
  TextStyle style = text_style::kButton;
  Color ink = palette::kInk;
};
/// Its row is as wide as what it holds, around the pivot of `place`, and may itself stand in a row.
Node& AddAmount(Node& parent, std::string name, const Place& place, const AmountLook& look);

/// Switches a widget off, for what a screen shows only later, and passes it on.
Node& Hidden(Node& node);

}  // namespace kitbloom
