/*
 * Keeps one banner, one interstitial and one rewarded video in step with the device's ad service.
 * Once the service is ready, a short delay leads to the first requests. From then on the service
 * drives the flow by reports: Request ties each advert to a handler that logs the report and
 * passes it to ActOn, which runs the stored callback or requests a successor. The callbacks live
 * in the base class between the call that shows an advert and the report that answers it.
 */
#include "core/ads/default_ads.h"

#include "core/game_mgr.h"
#include "core/maker_settings.h"
#include "core/prefs_mgr.h"
#include "engine/device/log.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

/// Seconds of game time from the service's being ready to the first requests.
constexpr float kFirstRequestDelay = 0.3f;

struct LoggedReport {
  AdFormat format;
  AdReport report;
  const char* name;
};

using enum AdFormat;
using enum AdReport;

// A pair that isn't listed is acted on without a line in the log, as happens with a rewarded
// video's RewardEarned.
constexpr LoggedReport kLoggedReports[] = {
    {Banner, Loaded, "HandleAdLoaded"},
    {Banner, FailedToLoad, "HandleFailedToReceiveAd"},
    {Banner, Opened, "HandleAdOpened"},
    {Banner, Closed, "HandleAdClosed"},
    {Banner, LeftApplication, "HandleAdLeftApplication"},
    {Interstitial, Loaded, "HandleInterstitialLoaded"},
    {Interstitial, FailedToLoad, "HandleInterstitialFailedToLoad"},
    {Interstitial, Opened, "HandleInterstitialOpened"},
    {Interstitial, FailedToShow, "HandleInterstitialFailedToShow"},
    {Interstitial, Closed, "HandleInterstitialClosed"},
    {Interstitial, LeftApplication, "HandleInterstitialLeftApplication"},
    {Rewarded, Loaded, "HandleRewardedAdLoaded"},
    {Rewarded, FailedToLoad, "HandleRewardedAdFailedToLoad"},
    {Rewarded, Opened, "HandleRewardedAdOpening"},
    {Rewarded, FailedToShow, "HandleRewardedAdFailedToShow"},
    {Rewarded, Closed, "HandleRewardedAdClosed"},
};

void LogReport(AdFormat format, AdReport report, const std::string& message) {
  const bool failure = report == FailedToLoad || report == FailedToShow;
  for (const LoggedReport& logged : kLoggedReports) {
    if (logged.format != format || logged.report != report) continue;
    LogDebug("{} event received{}", logged.name, failure ? " with message: " + message : "");
  }
}

/// By way of a copy, since a callback may show the next advert and so replace itself.
void CallIfSet(const BaseAds::Callback& callback) {
  if (callback) BaseAds::Callback{callback}();
}

}  // namespace

void DefaultAds::Init() {
  // Both functions hold a bare pointer to this wrapper, so it must still exist when the service
  // reports ready and when the delay runs out.
  gameMgr_.GetWorld().GetDevice().ads.Initialize([this] {
    gameMgr_.DelayActionUseCoroutine(kFirstRequestDelay, [this] {
      RequestBanner();
      RequestInterstitial();
      RequestRewardvideo();
    });
  });
}

void DefaultAds::RequestBanner() {
  if (!gameMgr_.prefsMgr->RemoveAds()) Request(bannerView_, Banner, GetIdBanner());
}

void DefaultAds::RequestInterstitial() {
  // Closing an interstitial also leads here, so after the removal is bought the chain of requests
  // ends by itself.
  if (!gameMgr_.prefsMgr->RemoveAds()) Request(interstitial_, Interstitial, GetIdInterstitial());
}

// There is no check for the bought removal, since a video is watched for its reward and stays on
// offer.
void DefaultAds::RequestRewardvideo() {
  Request(rewardedAd_, Rewarded, GetIdRewardVideo());
}

void DefaultAds::Request(std::unique_ptr<Advert>& advert, AdFormat format, const std::string& unit) {
  // The old advert is destroyed before its successor is created, so the two don't exist side by
  // side.
  advert.reset();
  advert = gameMgr_.GetWorld().GetDevice().ads.Create(
      format, unit, [this, format](AdReport report, const std::string& message) {
        LogReport(format, report, message);
        ActOn(format, report);
      });
  advert->Load(CreateAdRequest());
}

const std::string& DefaultAds::GetIdBanner() {
  return MakerSettings::Current().ads.bannerUnit;
}

const std::string& DefaultAds::GetIdInterstitial() {
  return MakerSettings::Current().ads.interstitialUnit;
}

const std::string& DefaultAds::GetIdRewardVideo() {
  return MakerSettings::Current().ads.rewardVideoUnit;
}

AdRequest DefaultAds::CreateAdRequest() {
  AdRequest request;
  request.keywords = {"game"};
  if (const std::string& device = MakerSettings::Current().ads.testDevice; !device.empty()) {
    request.testDevices = {device};
  }
  return request;
}

void DefaultAds::ShowBanner() {
  if (bannerView_) bannerView_->Show();
}

void DefaultAds::HideBanner() {
  if (bannerView_) bannerView_->Hide();
}

void DefaultAds::ShowInterstitial(const Callback& callbackInterClose) {
  if (IsInterstitialLoaded()) {
    callbackInterstitialClose_ = callbackInterClose;
    interstitial_->Show();
  } else {
    // The callback of an earlier interstitial must not run on a report that has nothing to do with
    // it.
    callbackInterstitialClose_ = nullptr;
    // ActOn does nothing when a load fails, so this is where an interstitial that failed to load
    // gets another try.
    RequestInterstitial();
  }
}

void DefaultAds::ShowRewardvideo(const Callback& callbackrewardDone) {
  if (IsRewardVideoLoaded()) {
    // Stored before Show, so that a report that arrives during that call already finds the right
    // callback.
    callbackRewardvideoDone_ = callbackrewardDone;
    rewardedAd_->Show();
  } else {
    callbackRewardvideoDone_ = nullptr;
    LogDebug("Rewarded ad is not ready yet");
  }
}

void DefaultAds::ActOn(AdFormat format, AdReport report) {
  if (format == Banner && report == Loaded) HandleAdLoaded();
  // One that couldn't be shown counts as closed, or the start-up cover would wait for it for ever.
  if (format == Interstitial && (report == Closed || report == FailedToShow)) HandleInterstitialClosed();
  // The reward and the close are separate reports. A video that is closed without a reward runs no
  // callback but is still replaced by a new one.
  if (format == Rewarded && report == RewardEarned) HandleUserEarnedReward();
  if (format == Rewarded && report == Closed) HandleRewardedAdClosed();
}

// A banner shows as soon as it has loaded, but belongs only in play.
void DefaultAds::HandleAdLoaded() {
  // The exchange returns the old flag, so the hiding is done for the first banner that loads and
  // isn't repeated.
  if (!std::exchange(isBannerLoaded_, true)) HideBanner();
}

void DefaultAds::HandleInterstitialClosed() {
  // Since a failure to show also ends here, the callback means that the interstitial is out of the
  // way, not that the player saw it.
  CallIfSet(callbackInterstitialClose_);
  RequestInterstitial();
}

void DefaultAds::HandleUserEarnedReward() const {
  CallIfSet(callbackRewardvideoDone_);
}

void DefaultAds::HandleRewardedAdClosed() {
  RequestRewardvideo();
}

}  // namespace kitbloom
