// The wrapper of the device's ad service. It holds one advert of each kind, and requests the next
// interstitial or video when one closes.
#pragma once

#include <memory>
#include <string>

#include "core/ads/base_ads.h"
#include "engine/device/ad_service.h"

namespace kitbloom {

class GameMgr;

class DefaultAds final : public BaseAds {
 public:
  explicit DefaultAds(GameMgr& gameMgr) : gameMgr_(gameMgr) {}

  void Init() override;
  void RequestBanner() override;
  void RequestInterstitial() override;
  void RequestRewardvideo() override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowInterstitial(const Callback& callbackInterClose) override;
  void ShowRewardvideo(const Callback& callbackrewardDone) override;
  bool IsBannerLoaded() const override { return isBannerLoaded_; }
  bool IsInterstitialLoaded() const override { return interstitial_ && interstitial_->IsLoaded(); }
  bool IsRewardVideoLoaded() const override { return rewardedAd_ && rewardedAd_->IsLoaded(); }

 private:
  using Handler = void (DefaultAds::*)(AdReport);

  static AdRequest CreateAdRequest();

  /// Replaces `advert` with a new one, whose reports are logged and then given to `handler`.
  void Request(std::unique_ptr<Advert>& advert, AdFormat format, const std::string& unit, Handler handler);
  void OnBannerReport(AdReport report);
  void OnInterstitialReport(AdReport report);
  void OnRewardVideoReport(AdReport report);

  GameMgr& gameMgr_;
  std::unique_ptr<Advert> bannerView_;
  std::unique_ptr<Advert> interstitial_;
  std::unique_ptr<Advert> rewardedAd_;
  bool isBannerLoaded_ = false;
};

}  // namespace kitbloom
