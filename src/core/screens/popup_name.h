// The names by which screens and popups are opened, and the canvases that they go on.
#pragma once

namespace kitbloom {

enum class CanvasType {
  /// The home pages: catalogue tabs, galleries and the shop.
  CanvasMainHome,
  /// The home screen with its tab bar, and the home popups.
  CanvasPopupHome,
  /// The in-game and victory screens.
  CanvasGameplay,
  /// The play popups and the tutorial overlay.
  CanvasPopupGameplay,
};

enum class PopupName {
  UIGameplayV1,
  UIMainHome,
  UITabHomeV1,
  UIMyWorkV1,
  UIShop,
  UISetting,
  UISumaryV1,
  PopupPause,
  PopupBuyModel,
  PopupNotEnoughMoney,
  PopupUnlockPreCategory,
  PopupWatchvideoHint,
  PopupNotEnoughGold,
  PopupNotEnoughGem,
  PopupQuit,
  UIDailyReward,
  PopupRate,
  PopupVideoNotAvailable,
  PopupDownloadModel,
  PopupTurnOnEasyMode,
  PopupTurnOnPreview,
  UITutorial,
  PopupRewardFree,
  PopupLuckySpin,
  PopupNewCategoryUnlocked,
  UITabHomeV2,
  UIMyWorkV2,
  UISumaryV2,
  UIGameplayV2,
};

inline constexpr int kPopupCount = static_cast<int>(PopupName::UIGameplayV2) + 1;

/// The resource path of a screen's template.
const char* ResourcePath(PopupName name);

}  // namespace kitbloom
