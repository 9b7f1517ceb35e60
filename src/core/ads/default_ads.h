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
  static const std::string& GetIdBanner();
  static const std::string& GetIdInterstitial();
  static const std::string& GetIdRewardVideo();
  static AdRequest CreateAdRequest();

  /// Replaces `advert` with a new one, whose reports are logged and then acted on.
  void Request(std::unique_ptr<Advert>& advert, AdFormat format, const std::string& unit);
  void ActOn(AdFormat format, AdReport report);
  void HandleAdLoaded();
  void HandleInterstitialClosed();
  void HandleUserEarnedReward() const;
  void HandleRewardedAdClosed();

  GameMgr& gameMgr_;
  std::unique_ptr<Advert> bannerView_;
  std::unique_ptr<Advert> interstitial_;
  std::unique_ptr<Advert> rewardedAd_;
  bool isBannerLoaded_ = false;
};

}  // namespace kitbloom
