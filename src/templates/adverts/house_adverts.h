// How the house adverts look: the game's own toys, on a banner, on a poster and in a parade.
#pragma once

#include <span>
#include <string>

#include "engine/device/ad_service.h"

namespace kitbloom {

class Node;

/// The folder of the content whose pictures the adverts show.
inline constexpr const char* kAdvertPictures = "Thumbnails";

/// Fills `root` with an advert of the first few `pictures`, of which there must be one at least. Its texts
/// are in the language of the moment, so the game must have started.
void LayOutHouseAdvert(Node& root, AdFormat format, std::span<const std::string> pictures);

}  // namespace kitbloom
