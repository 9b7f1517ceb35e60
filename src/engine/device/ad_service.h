// Adverts: a banner along the bottom edge, and two kinds that cover the screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kitbloom {

enum class AdFormat { Banner, Interstitial, Rewarded };

enum class AdReport { Loaded, FailedToLoad, Opened, FailedToShow, RewardEarned, Closed, LeftApplication };

struct AdRequest {
  std::vector<std::string> keywords;
  std::vector<std::string> testDevices;
};

/// A banner shows from the moment it has loaded until it is hidden; the other formats are good for one
/// showing. Destroying an advert takes it down and ends its reports, and may be done from inside one.
class Advert {
 public:
  virtual ~Advert() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  /// Banners only.
  virtual void Hide() = 0;
};

class AdService {
 public:
  /// `message` says why, for the two failures.
  using Listener = std::function<void(AdReport report, const std::string& message)>;

  /// The banner's height in canvas units.
  static constexpr float kBannerHeight = 150;

  virtual ~AdService() = default;

  virtual void Initialize(std::function<void()> ready) = 0;
  virtual std::unique_ptr<Advert> Create(AdFormat format, const std::string& unit, Listener listener) = 0;
  /// Whether an advert covers the screen; the game then sees no input.
  virtual bool IsCoveringScreen() const = 0;
  /// Delivers the reports that are due; none arrives at any other time. The World calls it every frame.
  virtual void Poll() = 0;
};

}  // namespace kitbloom
