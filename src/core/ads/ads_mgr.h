// The front of the ad networks, and the gate that every offer of a reward for a video goes through.
#pragma once

#include <functional>
#include <memory>

#include "core/screens/popup_name.h"

namespace kitbloom {

class BaseAds;
class GameMgr;

enum class AdsNetwork { DefaultAds };
enum class AdsType { Banner, Interstitial, RewardVideo };

class AdsMgr {
 public:
  using Callback = std::function<void()>;

  explicit AdsMgr(GameMgr& gameMgr);
  AdsMgr(const AdsMgr&) = delete;
  AdsMgr& operator=(const AdsMgr&) = delete;
  ~AdsMgr();

  /// Until this is called nothing is requested, and so nothing is loaded.
  void InitAds(AdsNetwork network) const;
  void RequestAds(AdsNetwork network, AdsType type) const;
  bool CheckAdsLoaded(AdsNetwork network, AdsType type) const;
  /// `callback` runs when an interstitial closes or a video's reward is earned. It is dropped when nothing is
  /// shown: none is loaded, or the player has bought the removal of banners and interstitials.
  void ShowAds(AdsNetwork network, AdsType type, const Callback& callback = {}) const;
  void HideBanner() const;

  /// Shows a video and calls `onReward` once its reward is earned; with none loaded, calls `onUnavailable`.
  void OfferRewardVideo(const Callback& onReward, const Callback& onUnavailable) const;
  /// The same; with none loaded, says so in a toast on `toastCanvas`.
  void OfferRewardVideo(CanvasType toastCanvas, const Callback& onReward) const;

 private:
  BaseAds& Wrapper(AdsNetwork network) const;

  GameMgr& gameMgr_;
  std::unique_ptr<BaseAds> defaultAds_;
};

AdsMgr& Ads();

}  // namespace kitbloom
