// What the game's maker, not its player, decides: addresses and accounts. Whoever starts the game gives them.
#pragma once

#include <string>

namespace kitbloom {

/// The identifiers of the maker's advertising account on this platform.
struct AdsConfig {
  std::string bannerUnit = "banner";
  std::string interstitialUnit = "interstitial";
  std::string rewardVideoUnit = "rewarded";
  /// A device that is only ever sent test adverts; may be empty.
  std::string testDevice;
};

struct MakerSettings {
  /// Those of the current World.
  static MakerSettings& Current();

  /// The server that holds the folder "kitbloom/" of model packs, such as "http://example.org:8080".
  std::string contentServer;
  std::string storePage;
  AdsConfig ads;
};

}  // namespace kitbloom
