/*
 * Switches the main scene between home and play by showing and hiding screens and canvases,
 * changing the music and resetting the time scale. Going into play first checks that the chosen
 * model is on the device, and changes no screen but the offered popup or message when it isn't.
 * Coming home starts a routine that polls the back key and, when it is due, a delayed rate prompt.
 * Their handles are kept so that going into play can end both.
 */
#include "core/scenes/scene_mgr.h"

#include <algorithm>
#include <utility>

#include "core/ads/ads_mgr.h"
#include "core/data/game_data_mgr.h"
#include "core/game_config.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/pool/prefabs_mgr.h"
#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "core/services/audio_mgr.h"
#include "core/text/localize_mgr.h"
#include "engine/device/memory.h"
#include "engine/device/services.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

using enum CanvasType;

// Both versions of a screen are listed here and in kHiddenForHome, whichever was open: HidePopUp
// does nothing for a name that has no instance out.
constexpr PopupName kHiddenForPlay[] = {
    PopupName::UIMainHome,    PopupName::UITabHomeV1,         PopupName::UITabHomeV2,
    PopupName::UIMyWorkV1,    PopupName::UIMyWorkV2,          PopupName::UIShop,
    PopupName::PopupBuyModel, PopupName::PopupNotEnoughMoney, PopupName::PopupQuit};

constexpr PopupName kHiddenForHome[] = {PopupName::UIGameplayV1, PopupName::UIGameplayV2,
                                        PopupName::PopupPause,   PopupName::UISumaryV1,
                                        PopupName::UISumaryV2,   PopupName::PopupWatchvideoHint};

/// The back key closes the first of these that is open.
constexpr PopupName kClosedByBackKey[] = {PopupName::PopupBuyModel,      PopupName::PopupNotEnoughGem,
                                          PopupName::PopupNotEnoughGold, PopupName::PopupUnlockPreCategory,
                                          PopupName::PopupQuit,          PopupName::PopupNotEnoughMoney,
                                          PopupName::UISetting,          PopupName::UIDailyReward};

/// While one of these is open, it doesn't offer to quit either.
constexpr PopupName kDeafToBackKey[] = {PopupName::PopupDownloadModel, PopupName::PopupLuckySpin,
                                        PopupName::PopupRewardFree, PopupName::PopupNewCategoryUnlocked};

/// Seconds of game time after coming home.
constexpr float kRatePromptDelay = 1;

}  // namespace

void SceneMgr::LoadSceneGameplay() {
  // Before the model comes in: what the last game and the screens since left behind is gone by now.
  GiveBackFreeMemory();
  // Leaves before anything is switched, so the home music, canvases and back key go on working
  // under the popup or message.
  if (!IsChosenModelOnDevice()) return OfferDownload();

  gameMgr_.GetWorld().SetTimeScale(1);
  Ads().ShowAds(AdsNetwork::DefaultAds, AdsType::Interstitial);
  Audio().PlayRandomMusicGameplay();
  Audio().StopAllMusicHome();

  OpenPlayMode();
  for (PopupName name : kHiddenForPlay) Popups().HidePopUp(name);
  Popups().ActiveCanvasGameplay();
  Popups().DeactiveCanvasHome();
  // Without this the back key would go on closing home popups, or offering to quit, during play.
  corouCheckInputHome_.Stop();
  PutOffRating();
}

// Without a current catalogue there is no model to ask, so the answer is yes and play goes ahead.
bool SceneMgr::IsChosenModelOnDevice() const {
  const Catalogue* catalogue = gameMgr_.gameDataMgr->CurrentCatalogue();
  return !catalogue || catalogue->GetCurrentModel().IsContentAvailable();
}

void SceneMgr::OfferDownload() const {
  if (gameMgr_.GetWorld().GetDevice().system.IsNetworkReachable()) {
    Popups().ShowPopup(PopupName::PopupDownloadModel, CanvasPopupHome);
  } else if (Variables().playMode == PlayMode::FixedModel) {
    Popups().ShowPopupText("No internet connection. Please check and try again!", CanvasPopupHome);
  } else {
    Popups().ShowPopupText(LocalizeMgr::GetLocalizeString("no_internet"), CanvasPopupHome);
  }
}

void SceneMgr::OpenPlayMode() const {
  switch (Variables().playMode) {
    case PlayMode::FixedModel:
      Popups().ShowPopup(PopupName::UIGameplayV2, CanvasGameplay);
      Prefabs().Spawn(PrefabName::LogicGameV2Prefab);
      break;
    case PlayMode::SliceModel:
      Popups().ShowPopup(PopupName::UIGameplayV1, CanvasGameplay);
      Prefabs().Spawn(PrefabName::LogicGameV1Prefab);
      gameMgr_.gameDataMgr->dataCategoryV1.SetCurrentModelPlayed();
      break;
    case PlayMode::None:
      break;
  }
}

// ShowPopup adds an instance at each call, so a second call without play in between would leave
// two UIMainHome screens out. LoadSceneGameplay hides that screen through kHiddenForPlay, which
// makes room for the next return.
void SceneMgr::LoadSceneHome() {
  // Once the game that was left has gone, at the end of this frame.
  gameMgr_.GetWorld().AfterRealSeconds(0, GiveBackFreeMemory);
  gameMgr_.GetWorld().SetTimeScale(1);
  Audio().PlayRandomMusicHome();
  Audio().StopAllMuiscGameplay();

  Popups().ShowPopup(PopupName::UIMainHome, CanvasPopupHome);
  for (PopupName name : kHiddenForHome) Popups().HidePopUp(name);
  Popups().ActiveCanvasHome();
  Popups().DeactiveCanvasGameplay();
  Ads().HideBanner();

  Variables().unlock_easymode = false;
  Variables().unlock_showpreview = false;
  corouCheckInputHome_ = gameMgr_.StartRoutine(ieCheckInputHome());
  AskForRatingWhenDue();
}

// Asks when the game isn't rated yet, no prompt is pending or answered in this run, and
// cntWinLevel is at least MAXLEVELWIN_SHOWRATE. The flag is set when the prompt is scheduled and
// not when it appears, so another return home can't schedule a second one. PutOffRating takes the
// flag back if play begins too early.
void SceneMgr::AskForRatingWhenDue() {
  GeneralVariables& run = Variables();
  if (Prefs().IsRateGame() || run.isShowDialogRate || run.cntWinLevel < GameConfig::MAXLEVELWIN_SHOWRATE)
    return;
  run.isShowDialogRate = true;
  corouShowRate_ = gameMgr_.DelayActionUseCoroutine(kRatePromptDelay, [this] {
    // Emptied as the wait ends, so that a set handle means a prompt still to come and
    // CheckPopupActive tells of one that is already up.
    corouShowRate_ = {};
    Popups().ShowPopup(PopupName::PopupRate, CanvasPopupHome);
  });
}

void SceneMgr::PutOffRating() {
  // It came up over a download that then went straight into play: a prompt never answered is asked again.
  const bool asking = Popups().CheckPopupActive(PopupName::PopupRate);
  // Neither waiting nor open means that the prompt was answered or never due. The flag then keeps
  // its value, and an answered prompt isn't asked again in this run.
  if (!corouShowRate_ && !asking) return;
  std::exchange(corouShowRate_, {}).Stop();
  if (asking) Popups().HidePopUp(PopupName::PopupRate);
  Variables().isShowDialogRate = false;
}

// Looks at the key once a frame and has no end of its own; it runs until its handle is stopped.
Routine SceneMgr::ieCheckInputHome() const {
  for (;;) {
    if (gameMgr_.GetWorld().GetInput().KeyPressed(Key::Back)) OnBackKey();
    co_await NextFrame{};
  }
}

// One press closes one popup at most, and the order of kClosedByBackKey decides which. With
// PopupBuyModel and UISetting both open, the first press closes PopupBuyModel and the second
// UISetting. With nothing open, a press shows PopupQuit, and as that is in the list too, the next
// press closes it again.
void SceneMgr::OnBackKey() const {
  const auto isOpen = [](PopupName name) { return Popups().CheckPopupActive(name); };
  if (const PopupName* open = std::ranges::find_if(kClosedByBackKey, isOpen);
      open != std::end(kClosedByBackKey)) {
    Popups().HidePopUp(*open);
  } else if (std::ranges::none_of(kDeafToBackKey, isOpen)) {
    Popups().ShowPopup(PopupName::PopupQuit, CanvasPopupHome);
  }
}

SceneMgr& Scenes() {
  return *GameMgr::Instance().sceneMgr;
}

}  // namespace kitbloom
