/*
 * Adds the ways out of a pause to the shared options. Closing, resuming and replaying raise an
 * event and then despawn the popup, while the home button announces the leave, loads the home
 * scene and asks for an ad, in that order.
 */
#include "shop_popups/play/popup_pause.h"

#include "core/ads/ads_mgr.h"
#include "core/game_events.h"
#include "core/scenes/scene_mgr.h"

namespace kitbloom {

void PopupPause::SetUIEvents() {
  OptionsScreen::SetUIEvents();
  for (const char* button : {"bt_close", "bt_resume"}) {
    Bind(button, [this] { CloseAfter(Events().onResumeGame); });
  }
  Bind("bt_replay", [this] { CloseAfter(Events().onRestart); });
  Bind("bt_home", [] {
    Events().onLeaveGameplay();
    Scenes().LoadSceneHome();
    Ads().ShowAds(AdsNetwork::DefaultAds, AdsType::Interstitial);
  });
}

void PopupPause::SetlocalizeText() {
  OptionsScreen::SetlocalizeText();
  Localize("txt_title", "pause");
  Localize("txt_resume", "resume");
  Localize("txt_exit", "exit");
}

void PopupPause::OnDarkModeSwitched() {
  Events().onDarkmodeChange();
}

void PopupPause::CloseAfter(const Event<>& event) const {
  // The listeners run while the popup still exists. It is despawned last, as nothing here may use
  // it afterwards.
  event();
  Despawn();
}

}  // namespace kitbloom
