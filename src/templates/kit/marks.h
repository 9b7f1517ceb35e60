// The small things that sit on other widgets: dots, counts, ticks and tags. Each returns the node with the
// name.
#pragma once

#include <string>

#include "templates/kit/elements.h"

namespace kitbloom {

/// Over the parent's top right corner.
Place OnCorner(float size);

/// A coral dot on the parent's corner: something is waiting.
Node& AddDot(Node& parent, std::string name);
/// A coral number on the parent's corner; it widens for a long one.
Node& AddCountBadge(Node& parent, std::string name, std::string textName);
/// A white line icon on a disc: a teal tick, a lock on ink.
Node& AddIconBadge(Node& parent, std::string name, const Place& place, const std::string& icon,
                   Color color = palette::kTeal);
/// On the parent's corner: it costs a video.
Node& AddVideoBadge(Node& parent, std::string name);

inline constexpr float kTagHeight = 64;

/// A pill as wide as its picture and text, such as a card's price; `sprite` may be empty. Its own `point`
/// stays `offset` away from that point of the parent.
Node& AddTag(Node& parent, std::string name, Vec2 point, Vec2 offset, const std::string& sprite,
             std::string textName, const Tone& tone = tone::kPlain);

}  // namespace kitbloom
