// The registry of live screens. Each enters itself when it is created, so a field is absent until then.
#pragma once

#include "engine/scene/ref.h"

namespace kitbloom {

class Gallery;
class HomeScreen;
class PlayScreen;
class PopupBuyModel;
class PopupNewCategoryUnlocked;
class PopupTurnOnEasyMode;
class PopupTurnOnPreview;
class PopupUnlockPreCategory;
class PopupVideoNotAvailable;
class UIGameplayV1;
class UIGameplayV2;
class UIShop;
class UISumaryV1;
class UISumaryV2;
class UITabHomeV1;
class UITabHomeV2;

class UIMgr {
 public:
  Ref<HomeScreen> uIMainHome;
  Ref<UITabHomeV1> uITabHomeV1;
  Ref<Gallery> uIMyWorkV1;
  Ref<UIGameplayV1> uIGameplayV1;
  Ref<UISumaryV1> uISumaryV1;
  Ref<UITabHomeV2> uITabHomeV2;
  Ref<Gallery> uIMyWorkV2;
  Ref<UIGameplayV2> uIGameplayV2;
  Ref<UISumaryV2> uISumaryV2;
  Ref<UIShop> uIShop;
  Ref<PopupBuyModel> popupBuyModel;
  Ref<PopupUnlockPreCategory> popupUnlockPreCategory;
  Ref<PopupVideoNotAvailable> popupVideoNotAvailable;
  Ref<PopupTurnOnEasyMode> popupTurnOnEasyMode;
  Ref<PopupTurnOnPreview> popupTurnOnPreview;
  Ref<PopupNewCategoryUnlocked> popupNewCategoryUnlocked;

  /// Whichever of the two in-game screens was shown last.
  Ref<PlayScreen> playScreen;
};

UIMgr& Screens();

}  // namespace kitbloom
