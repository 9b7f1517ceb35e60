/*
 * Passes advert calls on to the wrapper of the chosen network and holds back banners and
 * interstitials once their removal has been bought. That purchase is checked at the moment of
 * showing, so it takes effect on adverts that are already loaded. An offer of a video asks first
 * whether one is loaded and then takes exactly one of two paths, showing it or telling the caller
 * that there is none.
 */
#include "core/ads/ads_mgr.h"

#include "core/ads/default_ads.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"

namespace kitbloom {

AdsMgr::AdsMgr(GameMgr& gameMgr) : gameMgr_(gameMgr), defaultAds_(std::make_unique<DefaultAds>(gameMgr)) {}

AdsMgr::~AdsMgr() = default;

BaseAds& AdsMgr::Wrapper(AdsNetwork network) const {
  // Gives a network without a wrapper somewhere to land: requests to it do nothing and its loaded
  // checks are false, so callers need no null check.
  static BaseAds noNetwork;
  return network == AdsNetwork::DefaultAds ? *defaultAds_ : noNetwork;
}

void AdsMgr::InitAds(AdsNetwork network) const {
  Wrapper(network).Init();
}

void AdsMgr::RequestAds(AdsNetwork network, AdsType type) const {
  switch (type) {
    case AdsType::Banner:
      return Wrapper(network).RequestBanner();
    case AdsType::Interstitial:
      return Wrapper(network).RequestInterstitial();
    case AdsType::RewardVideo:
      return Wrapper(network).RequestRewardvideo();
  }
}

bool AdsMgr::CheckAdsLoaded(AdsNetwork network, AdsType type) const {
  switch (type) {
    case AdsType::Banner:
      return Wrapper(network).IsBannerLoaded();
    case AdsType::Interstitial:
      return Wrapper(network).IsInterstitialLoaded();
    case AdsType::RewardVideo:
      return Wrapper(network).IsRewardVideoLoaded();
  }
  return false;
}

void AdsMgr::ShowAds(AdsNetwork network, AdsType type, const Callback& callback) const {
  if (type != AdsType::RewardVideo && gameMgr_.prefsMgr->RemoveAds()) return;
  switch (type) {
    case AdsType::Banner:
      return Wrapper(network).ShowBanner();
    case AdsType::Interstitial:
      return Wrapper(network).ShowInterstitial(callback);
    case AdsType::RewardVideo:
      return Wrapper(network).ShowRewardvideo(callback);
  }
}

void AdsMgr::HideBanner() const {
  defaultAds_->HideBanner();
}

void AdsMgr::OfferRewardVideo(const Callback& onReward, const Callback& onUnavailable) const {
  // The check decides which callback can run. Without it, a video that isn't loaded would leave
  // the player with neither a reward nor a message.
  if (CheckAdsLoaded(AdsNetwork::DefaultAds, AdsType::RewardVideo)) {
    ShowAds(AdsNetwork::DefaultAds, AdsType::RewardVideo, onReward);
  } else {
    onUnavailable();
  }
}

void AdsMgr::OfferRewardVideo(CanvasType toastCanvas, const Callback& onReward) const {
  // Capturing by reference holds here because the other overload calls this function before it
  // returns and doesn't store it.
  OfferRewardVideo(onReward,
                   [&] { Popups().ShowPopupText(Variables().TEXT_VIDEO_NOT_AVAILABLE, toastCanvas); });
}

AdsMgr& Ads() {
  return *GameMgr::Instance().adsMgr;
}

}  // namespace kitbloom
