// The form that most popups take: a ribbon, a picture on a tinted plate, a sentence and a row of buttons.
#pragma once

#include <string>

#include "templates/kit/kit.h"

namespace kitbloom {

/// In place of the usual dimming, behind what has no panel to stand on.
inline constexpr Color kDeepDim = palette::kDim.WithAlpha(0.86f);

struct DialogLook {
  /// With no key the screen writes the title.
  std::string titleKey;
  /// Of the ribbon, and paler of the plate.
  Tone tone = tone::kViolet;
  bool closes = true;
  float plateHeight = 320;
  /// With an empty name there is no sentence.
  std::string textName = "txt_description";
  /// Between the plate and the buttons.
  float bodyHeight = 200;
};

struct Dialog {
  Node& plate;
  Node& body;
  /// Buttons placed at Fill() share it.
  Node& buttons;
};

Dialog AddDialog(Node& root, const DialogLook& look);
/// A pale plate of that colour, with rays and sparkles around its middle.
Node& AddPlate(Node& panel, const Place& place, Color color);

/// A picture in the middle of a plate, which pops up whenever it is shown. A line icon stands on a disc.
Node& AddEmblem(Node& plate, const std::string& sprite, Color disc = palette::kViolet, float size = 220);

/// Confetti bursts from the node whenever it is shown.
void AddConfetti(Node& node);

/// The sun button that offers something for a video.
ButtonLook VideoButton(std::string textName);
/// "bt_buy", with a text and then a price in gold.
Node& AddGoldOffer(Node& buttons, std::string textName);

}  // namespace kitbloom
