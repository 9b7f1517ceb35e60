/*
 * Runs the parts of the play screen that don't depend on the mode. GetAllComponents finds the
 * controls that the other methods use, SetUIEvents ties the buttons to virtual handlers, and
 * AddDelegateEvent ties game events to updates of the screen. The animator's default state and the
 * one that hides the part list alternate: showing, restarting and the back button play the first,
 * the victory the second.
 */
#include "play/in_game_screen.h"

#include <string>

#include "core/ads/ads_mgr.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/holders/holders.h"
#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "engine/math/random.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kitbloom {

void ShowProgress(Image& img_process, Text& txt_process, int cntPartCorrect, int maxPart) {
  // A total of 0 gives an empty bar instead of a division by zero. With 3 of 12 parts placed, the
  // bar is filled to 0.25 and the text reads "3/12".
  img_process.SetFillAmount(maxPart > 0 ? static_cast<float>(cntPartCorrect) / static_cast<float>(maxPart)
                                        : 0);
  txt_process.SetText(std::to_string(cntPartCorrect) + '/' + std::to_string(maxPart));
}

void InGameScreen::GetAllComponents() {
  m_animator_ = GetNode().Require<Animator>();
  animator_load_ = Find<Animator>("img_load");
  animator_load_->GetNode().SetActive(true);
  icon_rotate_ = Find("icon_rotate");
  bt_hint = Find("bt_hint");
  bt_back_ = Find("bt_back");
  bt_back_->SetActive(false);
}

void InGameScreen::SetUIEvents() {
  BindControl("bt_undo", Control::Undo, [this] { OnClickUndo(); });
  BindControl("bt_view", Control::View, [this] { OnClickView(); });
  BindControl("bt_ads", Control::Reward, OfferHintForVideo);
  // The choice is made at each tap, so the same button spends a hint while there is one and offers
  // the video once the count is 0.
  BindControl("bt_hint", Control::Hint, [this] { HasHint() ? OnClickHint() : OfferHintForVideo(); });
  BindControl("bt_pause", Control::Pause, [] {
    Popups().ShowPopup(PopupName::PopupPause, CanvasType::CanvasPopupGameplay);
    Events().onPauseGame();
  });
  // Bound without a Control, so no lock can keep the player from bringing the part list back.
  Bind("bt_back", [this] { OnClickBack(); });
}

void InGameScreen::BindControl(std::string_view name, Control control, std::function<void()> onClick) {
  // The lock is looked up at the tap and not at binding, so it can change while the screen is in
  // use.
  Bind(name, [this, control, onClick = std::move(onClick)] {
    if (!IsLocked(control)) onClick();
  });
}

void InGameScreen::AddDelegateEvent() {
  PlayScreen::AddDelegateEvent();
  Subscribe(Events().onRestart, &InGameScreen::OnRestartGame);
  Subscribe(Events().onEndGame, &InGameScreen::OnEndgame);
  Subscribe(Events().onDarkmodeChange, &InGameScreen::UpdateUIDarkmode);
  Subscribe(Events().onHintChange, &InGameScreen::UpdateUIHint);
}

void InGameScreen::OnShown() {
  PlayScreen::OnShown();
  m_animator_->Play(stateAnimator_default);
  UpdateUIDarkmode();
  UpdateUIHint();
  ShowBanner();
}

// The screen stays shown through a restart, so OnHidden and OnShown don't run and their work on
// the lists, the animation and the banner is repeated here. The background is left alone, since
// UpdateUIDarkmode might pick another.
void InGameScreen::OnRestartGame() {
  if (!IsShown()) return;
  ResetStateUI();
  m_animator_->Play(stateAnimator_default);
  animator_load_->Play(stateLoad_hide);
  ShowBanner();
}

void InGameScreen::OnEndgame(bool) {
  if (IsShown()) HideForVictory();
}

void InGameScreen::HideForVictory() {
  m_animator_->Play(stateAnimator_hideScrollView);
  Ads().HideBanner();
  icon_rotate_->SetActive(false);
}

void InGameScreen::OnClickBack() {
  m_animator_->Play(stateAnimator_default);
  bt_back_->SetActive(false);
}

bool InGameScreen::HasHint() const {
  return Prefs().Hint() > 0;
}

void InGameScreen::OfferHintForVideo() {
  Events().onPauseGame();
  Popups().ShowPopup(PopupName::PopupWatchvideoHint, CanvasType::CanvasPopupGameplay);
}

// A banner that was loaded before the player bought its removal is never shown again, and needs no room.
bool InGameScreen::IsBannerLoaded() {
  return Ads().CheckAdsLoaded(AdsNetwork::DefaultAds, AdsType::Banner) && !Prefs().RemoveAds();
}

void InGameScreen::ShowBanner() {
  if (IsBannerLoaded()) Ads().ShowAds(AdsNetwork::DefaultAds, AdsType::Banner);
}

// Light mode draws one of several backgrounds at random on each call, so showing the screen again
// may change it. Dark mode has a single one.
void InGameScreen::UpdateUIDarkmode() {
  const SpriteMgr& sprites = *GameMgr::Instance().spriteMgr;
  const bool dark = Prefs().DrakModeOn();
  Find<Image>("img_bg").SetSprite(dark ? sprites.bgGameplayDarkMode
                                       : GetWorld().GetRandom().Pick(sprites.bgGameplayLightMode));
}

void InGameScreen::UpdateUIHint() {
  SetText("txt_hint", std::to_string(Prefs().Hint()));
}

}  // namespace kitbloom
