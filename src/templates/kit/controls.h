// Widgets that show or set a value: bars, sliders, switches, dropdowns and the balances' pills.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "templates/kit/place.h"
#include "templates/kit/theme.h"

namespace kitbloom {

inline constexpr float kBarHeight = 24;

/// A track with a fill, empty at first, as its child. Returns the fill.
Image& AddProgressBar(Node& parent, std::string name, std::string fillName, const Place& place,
                      Color track = palette::kSand);

/// From one line of a settings panel to the next.
inline constexpr float kSettingHeight = 140;

/// A line of a settings panel, `down` from its top: an icon and a label, with room for one control on the
/// right. Returns that room, for a control placed at Fill().
Node& AddSetting(Node& panel, float down, const std::string& icon, std::string textName,
                 std::string text = {});

/// These three take touches over all of `place`, and draw themselves along its middle.
Node& AddSlider(Node& parent, std::string name, const Place& place = {});
/// A Button whose direct children "on" (hidden at first) and "off" are its two looks, at the right end.
Node& AddSwitch(Node& parent, std::string name, const Place& place = {});
Node& AddDropdown(Node& parent, std::string name, const Place& place,
                  const std::vector<std::string>& options);

inline constexpr Vec2 kCurrencyPillSize{330, 104};

struct CurrencyLook {
  std::string sprite = "coin";
  std::string textName = "txt_gold";
  std::string iconName = "icon_currency";
  /// The pill is a button of this name, with a plus on it; with an empty name it only shows.
  std::string buttonName = "img_bar";
};
/// A balance. The node that it returns has an Animator with the state "bounce".
Node& AddCurrencyPill(Node& parent, std::string name, const Place& place, const CurrencyLook& look);

}  // namespace kitbloom
