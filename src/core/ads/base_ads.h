// The base of every ad network's wrapper. By itself it is a network that never has an advert.
#pragma once

#include <functional>

namespace kitbloom {

class BaseAds {
 public:
  using Callback = std::function<void()>;

  virtual ~BaseAds() = default;

  virtual void Init() {}
  virtual void RequestBanner() {}
  virtual void RequestInterstitial() {}
  virtual void RequestRewardvideo() {}
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void ShowInterstitial(const Callback& /*callbackInterClose*/) {}
  virtual void ShowRewardvideo(const Callback& /*callbackrewardDone*/) {}
  virtual bool IsBannerLoaded() const { return false; }
  virtual bool IsInterstitialLoaded() const { return false; }
  virtual bool IsRewardVideoLoaded() const { return false; }

 protected:
  /// Those of the adverts shown last; may be empty.
  Callback callbackRewardvideoDone_;
  Callback callbackInterstitialClose_;
};

}  // namespace kitbloom
