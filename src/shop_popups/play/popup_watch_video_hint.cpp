/*
 * Trades a video for one hint and then lets the game go on. Both closing and a granted hint end in
 * Resume, which raises the event before the popup despawns.
 */
#include "shop_popups/play/popup_watch_video_hint.h"

#include "core/ads/ads_mgr.h"
#include "core/data/currency_type.h"
#include "core/effects/ultil_effect.h"
#include "core/game_events.h"
#include "core/prefs_mgr.h"
#include "core/screens/play_screen.h"
#include "core/screens/ui_mgr.h"
#include "core/services/analytics_log_mgr.h"

namespace kitbloom {
namespace {

/// In the scene.
constexpr Vec2 kHintStart{0, 1.2f};

}  // namespace

void PopupWatchVideoHint::SetUIEvents() {
  Bind("bt_close", [this] { Resume(); });
  Bind("bt_watch", [this] {
    AnalyticsLogMgr::LogCustomEvent("WatchVideoHint");
    // The hint is given in the callback alone. Until that runs the popup stays open and the game
    // paused.
    Ads().OfferRewardVideo(CanvasType::CanvasPopupGameplay, [this] { GrantHint(); });
  });
}

void PopupWatchVideoHint::SetlocalizeText() {
  Localize("txt_description", "popup_hint");
  Localize("txt_watch", "watch");
}

void PopupWatchVideoHint::GrantHint() const {
  // Added before the icon sets out, so the balance doesn't depend on the flight.
  Prefs().AddHint(1);
  // The icon flies to the hint button, so there must be a play screen when the hint is granted.
  UltilEffect::InstantiateCurrencyFly(1, kHintStart, Vec2(Screens().playScreen->HintButtonPosition()),
                                      CurrencyType::Hint, 0);
  Resume();
}

void PopupWatchVideoHint::Resume() const {
  Events().onResumeGame();
  Despawn();
}

}  // namespace kitbloom
