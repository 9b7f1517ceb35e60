// The templates of the home screen, its pages and the settings, and the room that the pages have.
#pragma once

#include <string>

#include "templates/kit/place.h"

namespace kitbloom {

class Resources;

/// What the home screen covers of every page, in canvas units from the top and from the bottom.
inline constexpr float kHomeHeaderHeight = 316;
inline constexpr float kHomeTabBarHeight = 184;
/// Of the choice between the two galleries, which lies right below the header.
inline constexpr float kModeBarHeight = 124;

/// Where a page's list shows, `down` from the header. It ends behind the tab bar, below its round corners.
inline Place HomeListWindow(float down = 0) {
  return Fill({.top = kHomeHeaderHeight + down, .bottom = kHomeTabBarHeight - 64});
}

void RegisterHome(Resources& resources);

void BuildHomeScreen(Node& root);
void BuildSettings(Node& root);
void BuildModelCard(Node& root);
void BuildCategoryRow(Node& root);
void BuildSliceCatalogue(Node& root);
void BuildLayeredCatalogue(Node& root);
void BuildSliceGallery(Node& root);
void BuildLayeredGallery(Node& root);

/// Gives `lock` an animator whose breaking swaps `badge`, its look at rest, for a golden padlock at `place`
/// that shakes and bursts.
void MakeLockBreakable(Node& lock, Node& badge, const Place& place);

}  // namespace kitbloom
