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
  gameMgr_.GetWorld().GetDevice().ads.Initialize([this] {
    gameMgr_.DelayActionUseCoroutine(kFirstRequestDelay, [this] {
      RequestBanner();
      RequestInterstitial();
      RequestRewardvideo();
    });
  });
}

void DefaultAds::RequestBanner() {
  if (gameMgr_.prefsMgr->RemoveAds()) return;
  Request(bannerView_, Banner, MakerSettings::Current().ads.bannerUnit, &DefaultAds::OnBannerReport);
}

void DefaultAds::RequestInterstitial() {
  if (gameMgr_.prefsMgr->RemoveAds()) return;
  Request(interstitial_, Interstitial, MakerSettings::Current().ads.interstitialUnit,
          &DefaultAds::OnInterstitialReport);
}

void DefaultAds::RequestRewardvideo() {
  Request(rewardedAd_, Rewarded, MakerSettings::Current().ads.rewardVideoUnit,
          &DefaultAds::OnRewardVideoReport);
}

void DefaultAds::Request(std::unique_ptr<Advert>& advert, AdFormat format, const std::string& unit,
                         Handler handler) {
  advert.reset();
  advert = gameMgr_.GetWorld().GetDevice().ads.Create(
      format, unit, [this, format, handler](AdReport report, const std::string& message) {
        LogReport(format, report, message);
        (this->*handler)(report);
      });
  advert->Load(CreateAdRequest());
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
    callbackInterstitialClose_ = nullptr;
    RequestInterstitial();
  }
}

void DefaultAds::ShowRewardvideo(const Callback& callbackrewardDone) {
  if (IsRewardVideoLoaded()) {
    callbackRewardvideoDone_ = callbackrewardDone;
    rewardedAd_->Show();
  } else {
    callbackRewardvideoDone_ = nullptr;
    LogDebug("Rewarded ad is not ready yet");
  }
}

// A banner shows as soon as it has loaded, but belongs only in play.
void DefaultAds::OnBannerReport(AdReport report) {
  if (report == Loaded && !std::exchange(isBannerLoaded_, true)) HideBanner();
}

// One that couldn't be shown counts as closed, or the start-up cover would wait for it for ever.
void DefaultAds::OnInterstitialReport(AdReport report) {
  if (report != Closed && report != FailedToShow) return;
  CallIfSet(callbackInterstitialClose_);
  RequestInterstitial();
}

void DefaultAds::OnRewardVideoReport(AdReport report) {
  if (report == RewardEarned) CallIfSet(callbackRewardvideoDone_);
  if (report == Closed) RequestRewardvideo();
}

}  // namespace kitbloom
