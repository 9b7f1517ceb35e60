/*
 * Tells which screens are up from the node tree alone, by matching the names of active nodes on
 * four canvases with the resource path of each PopupName. TopPopup then reads that list from its
 * end, so its answer rests on the order in which ShownScreens goes through the canvases. The nodes
 * handed out are borrowed from the scene.
 */
#include "player/screens.h"

#include <iterator>

#include "core/screens/popup_mgr.h"

namespace kitbloom {
namespace {

/// By PopupName.
constexpr std::string_view kNames[] = {"UIGameplayV1",
                                       "UIMainHome",
                                       "UITabHomeV1",
                                       "UIMyWorkV1",
                                       "UIShop",
                                       "UISetting",
                                       "UISumaryV1",
                                       "PopupPause",
                                       "PopupBuyModel",
                                       "PopupNotEnoughMoney",
                                       "PopupUnlockPreCategory",
                                       "PopupWatchvideoHint",
                                       "PopupNotEnoughGold",
                                       "PopupNotEnoughGem",
                                       "PopupQuit",
                                       "UIDailyReward",
                                       "PopupRate",
                                       "PopupVideoNotAvailable",
                                       "PopupDownloadModel",
                                       "PopupTurnOnEasyMode",
                                       "PopupTurnOnPreview",
                                       "UITutorial",
                                       "PopupRewardFree",
                                       "PopupLuckySpin",
                                       "PopupNewCategoryUnlocked",
                                       "UITabHomeV2",
                                       "UIMyWorkV2",
                                       "UISumaryV2",
                                       "UIGameplayV2"};
// Checks the count but not the order: a new enumerator needs its name at the same place in the
// table.
static_assert(std::size(kNames) == kPopupCount);

/// The pool names an instance "<template> (<number>)".
bool IsInstanceOf(const Node& node, std::string_view path) {
  // "PopupPause (2)" is cut to "PopupPause", and so is a path that ends in "/PopupPause". Without
  // a space or a slash the whole text is compared, as npos + 1 wraps to 0.
  const std::string_view name = node.Name();
  return name.substr(0, name.find(' ')) == path.substr(path.rfind('/') + 1);
}

}  // namespace

std::string_view NameOf(PopupName name) {
  return kNames[static_cast<int>(name)];
}

std::vector<ShownScreen> ShownScreens() {
  const PopupMgr& popups = Popups();
  std::vector<ShownScreen> shown;
  // This order is what makes the list run from the bottom up: the home canvases before the
  // gameplay ones, and each page canvas before its popups.
  for (const Ref<Node>& canvas : {popups.trCanvasHome, popups.trCanvasPopupHome, popups.trCanvasGameplay,
                                  popups.trCanvasPopupGameplay}) {
    for (Node* node : canvas->Children()) {
      for (int i = 0; node->IsActive() && i < kPopupCount; ++i) {
        const auto name = static_cast<PopupName>(i);
        if (IsInstanceOf(*node, ResourcePath(name))) shown.push_back({name, node});
      }
    }
  }
  return shown;
}

Node* TopPopup() {
  const std::vector<ShownScreen> shown = ShownScreens();
  // With UIGameplayV1, PopupPause and UITutorial up, the overlay is passed over and PopupPause is
  // returned. With a popup below UIGameplayV1, the page ends the search and the result is null.
  for (auto screen = shown.rbegin(); screen != shown.rend(); ++screen) {
    if (NameOf(screen->name).starts_with("Popup") || screen->name == PopupName::UISetting ||
        screen->name == PopupName::UIDailyReward) {
      return screen->node;
    }
    // The overlay takes no touches; whatever else lies under a page is covered by it.
    if (screen->name != PopupName::UITutorial) break;
  }
  return nullptr;
}

}  // namespace kitbloom
