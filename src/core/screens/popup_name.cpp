/*
 * Turns a PopupName into the resource path of its template, with the enum's value as the index
 * into a table.
 */
#include "core/screens/popup_name.h"

#include <iterator>

namespace kitbloom {
namespace {

/// By PopupName. A few are spelled differently from their names.
constexpr const char* kPaths[] = {
    "UI/UIGamePlayV1",
    "UI/UIMainHome",
    "UI/UITabHomeV1",
    "UI/UIMyWorkV1",
    "UI/UIShop",
    "UI/UISetting",
    "UI/UISumaryV1",
    "UI/PopupPause",
    "UI/PopupBuyModel",
    "UI/PopupNotEnoughMoney",
    "UI/PopupUnlockPreCategory",
    "UI/PopupWatchVideoHint",
    "UI/PopupNotEnoughGold",
    "UI/PopupNotEnoughGem",
    "UI/PopupQuit",
    "UI/UIDailyReward",
    "UI/PopupRate",
    "UI/PopupVideoNotAvailable",
    "UI/PopupDownloadModel",
    "UI/PopupTurnOnEasyMode",
    "UI/PopupTurnOnPreview",
    "UI/UITutorial",
    "UI/PopupRewardFree",
    "UI/PopupLuckyspin",
    "UI/PopupNewCategoryUnlocked",
    "UI/UITabHomeV2",
    "UI/UIMyWorkV2",
    "UI/UISumaryV2",
    "UI/UIGamePlayV2",
};
// Compares lengths only: two swapped paths would still compile and open the wrong screens.
// kPopupCount is counted from UIGameplayV2, so a name added after that one must take its place in
// the count.
static_assert(std::size(kPaths) == kPopupCount);

}  // namespace

const char* ResourcePath(PopupName name) {
  return kPaths[static_cast<int>(name)];
}

}  // namespace kitbloom
