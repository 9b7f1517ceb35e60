// Adverts that need no network: the game's own pictures, shown on a canvas of the current World. What they
// show and how they look is handed in; this class runs them.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/device/reporting_ads.h"
#include "engine/scene/node.h"

namespace kitbloom {

struct HouseCampaign {
  /// Sprite names. With none, no advert loads.
  std::vector<std::string> pictures;
  /// Fills `root`, which has the advert's size, with some of the pictures; they come newly shuffled each
  /// time. These names mean something:
  ///   "bt_ad_close", "bt_ad_continue"   buttons that close an advert that covers the screen
  ///   "bt_ad_link"                      a button that opens `link`; hidden when there is none
  ///   "img_ad_time", "txt_ad_time"      the rewarded clip's progress bar and seconds left; it needs both
  std::function<void(Node& root, AdFormat format, std::span<const std::string> pictures)> layOut;
  std::string link;
};

/// The sprite names of the PNG files in one folder of the content, sorted.
std::vector<std::string> ListPictures(const std::string& contentFolder, const std::string& folder);

class HouseAds final : public ReportingAds {
 public:
  /// Real seconds in the foreground, after which the rewarded clip pays out and closes by itself.
  static constexpr int kClipSeconds = 5;

  explicit HouseAds(HouseCampaign campaign) : campaign_(std::move(campaign)) {}

  void Poll() override;

 private:
  class Stage;

  bool Fetch(AdFormat, const std::string&, const AdRequest&) override { return !campaign_.pictures.empty(); }
  bool Admit(AdFormat) override;

  HouseCampaign campaign_;
  Ref<Node> canvas_;
  /// What is seen of the advert that covers the screen, and of the banner.
  Ref<Node> cover_;
  Ref<Node> banner_;
};

}  // namespace kitbloom
