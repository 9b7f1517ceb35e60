// The buttons of the slice-model mode's aids: when they answer, and what they cost.
#include "core/ads/ads_mgr.h"
#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "core/tutorial_mgr.h"
#include "shop_popups/play/popup_turn_on.h"
#include "slice_mode/assemble_v1_main_logic.h"
#include "slice_mode/ui_gameplay_v1.h"

namespace kitbloom {
namespace {

// The button holds a picture for both states, and one of them is active at a time.
void ShowSwitch(const Node& button, bool turnon) {
  FindIn(button, "on").SetActive(turnon);
  FindIn(button, "off").SetActive(!turnon);
}

/// For a video, or for gold when there is none to show.
void SellAid(PopupName offer, int priceGold, const std::function<void()>& grant) {
  // The fallback captures by value, so `grant` and the price are still there if it runs after
  // SellAid has returned.
  Ads().OfferRewardVideo(grant, [=] {
    Popups()
        .ShowPopup(offer, CanvasType::CanvasPopupGameplay)
        .Require<AidOffer>()
        .SetCallback(grant, priceGold);
  });
}

}  // namespace

bool UIGameplayV1::IsLocked(Control control) const {
  // While the tutorial runs, a control answers just in the step that asks for it, and even Pause
  // is locked. In the Hint step, for instance, Control::Hint is open and Control::View is not.
  if (Tutorial().isRunningTut) {
    const TutorialStep step = Tutorial().Step();
    const bool isAskedFor = (step == TutorialStep::Preview && control == Control::View) ||
                            (step == TutorialStep::Hint && control == Control::Hint) ||
                            (step == TutorialStep::EasyMode && control == Control::EasyMode);
    return !isAskedFor;
  }
  // Nothing is spent on a game that isn't there yet.
  return control != Control::Pause && !GameMgr::Instance().logicV1Controller->IsReady();
}

// The tutorial can't go on without a hint, so it gives one to a player who has none.
bool UIGameplayV1::HasHint() const {
  return InGameScreen::HasHint() || Tutorial().isRunningTut;
}

void UIGameplayV1::OnClickHint() {
  Events().onShowHint(GetCurrentPartInView());
  // A hint given by the tutorial to a player with none leaves the count at 0 instead of taking it
  // below.
  if (Prefs().Hint() > 0) Prefs().SetHint(Prefs().Hint() - 1);
  Tutorial().Achieve(TutorialStep::Hint);
}

void UIGameplayV1::OnClickUndo() {
  Events().onUndoStep();
}

void UIGameplayV1::OnClickBack() {
  InGameScreen::OnClickBack();
  Events().onShowPreview(false);
}

void UIGameplayV1::OnClickView() {
  if (Variables().unlock_showpreview) {
    Tutorial().Achieve(TutorialStep::Preview);
    // The flag isn't changed here. The event comes back to OnSwitchPreview, which stores the new
    // state and updates the button, so a switch from elsewhere has the same effect.
    return Events().onSwitchPreview(!Variables().isOnPreview);
  }
  SellAid(PopupName::PopupTurnOnPreview, GameConfig::PriceGoldTurnonPreview, [this] {
    // Set apart from the unlock, because the tutorial also unlocks the preview without a purchase.
    isPreviewBought_ = true;
    SetPreviewUnlocked(true);
    Events().onSwitchPreview(true);
  });
}

void UIGameplayV1::OnClickEasyMode() {
  if (Variables().unlock_easymode) {
    Tutorial().Achieve(TutorialStep::EasyMode);
    return Events().onSwitchEasymode(!Variables().isOnEasymode);
  }
  SellAid(PopupName::PopupTurnOnEasyMode, GameConfig::PriceGoldTurnonEasyMode, [this] {
    // Unlocked before it is switched on, so the mark is gone and the next tap toggles the aid
    // instead of offering it again.
    SetEasyModeUnlocked(true);
    Events().onSwitchEasymode(true);
  });
}

void UIGameplayV1::SetPreviewUnlocked(bool unlocked) const {
  Variables().unlock_showpreview = unlocked;
  FindIn(*bt_view, "img_ads").SetActive(!unlocked);
}

void UIGameplayV1::SetEasyModeUnlocked(bool unlocked) const {
  Variables().unlock_easymode = unlocked;
  FindIn(*bt_easymode_, "img_ads").SetActive(!unlocked);
}

void UIGameplayV1::OnSwitchPreview(bool turnon) {
  Variables().isOnPreview = turnon;
  ShowSwitch(*bt_view, turnon);
}

void UIGameplayV1::OnSwitchEasyMode(bool turnon) {
  Variables().isOnEasymode = turnon;
  ShowSwitch(*bt_easymode_, turnon);
}

void UIGameplayV1::OnRunTutStep(int step) {
  // The new step may free the list or hold it, so this comes before the switch.
  AllowScrolling();
  switch (static_cast<TutorialStep>(step)) {
    case TutorialStep::PlaceFirstPart:
      // Scrolls first, then records the slot as the tutorial's part. EventPartScrollView ignores
      // presses on other slots, so the hint and the part that can be picked up agree.
      return Events().onShowHint(Tutorial().indexPartTut = SetViewToCenterPart());
    case TutorialStep::PlaceSecondPart:
      // Doesn't scroll, but takes the slot that is now nearest the middle.
      return Events().onShowHint(Tutorial().indexPartTut = GetCurrentPartInView());
    case TutorialStep::Preview:
      // Unlocked for free and then set to off, so the tap that the step asks for turns the preview
      // on. OnSwitchPreview is called directly, which changes the flag and the button without
      // raising the event.
      SetPreviewUnlocked(true);
      return OnSwitchPreview(false);
    // Here too the unlock is free, so the tap toggles the aid and achieves the step instead of
    // opening an offer.
    case TutorialStep::EasyMode:
      return SetEasyModeUnlocked(true);
    default:
      return;
  }
}

}  // namespace kitbloom
