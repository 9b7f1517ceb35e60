// Adverts that nobody sees. One that covers the screen stays until the test closes it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/device/reporting_ads.h"

namespace kitbloom {

class FakeAds final : public ReportingAds {
 public:
  struct Load {
    AdFormat format = AdFormat::Banner;
    std::string unit;
    AdRequest request;
  };

  /// Closes the advert that covers the screen, if one does. Only a rewarded one can earn its reward.
  void Close(bool withReward = false) {
    if (withReward && Covering() == AdFormat::Rewarded) ReportCovering(AdReport::RewardEarned);
    ReportCovering(AdReport::Closed);
  }
  /// For reports in any other order.
  using ReportingAds::ReportCovering;

  std::set<AdFormat> failingToLoad;
  std::set<AdFormat> failingToShow;
  /// Every load asked for, oldest first.
  std::vector<Load> loads;
  /// Every advert that has covered the screen, oldest first.
  std::vector<AdFormat> shown;

 private:
  bool Fetch(AdFormat format, const std::string& unit, const AdRequest& request) override {
    loads.push_back({format, unit, request});
    return !failingToLoad.contains(format);
  }
  bool Admit(AdFormat format) override {
    if (failingToShow.contains(format)) return false;
    shown.push_back(format);
    return true;
  }
};

}  // namespace kitbloom
