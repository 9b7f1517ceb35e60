// The bookkeeping that every ad service needs: which adverts are loaded, which one covers the screen, and the
// reports that wait for the next Poll. A service adds only where adverts come from and how they look.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/ad_service.h"

namespace kitbloom {

/// Must outlive its adverts.
class ReportingAds : public AdService {
 public:
  void Initialize(std::function<void()> ready) override;
  std::unique_ptr<Advert> Create(AdFormat format, const std::string& unit, Listener listener) override;
  bool IsCoveringScreen() const override { return covering_ != nullptr; }
  void Poll() override;

  /// Drops the callback of an Initialize that is still unanswered, when its caller is gone.
  void ForgetStartUp() { ready_ = nullptr; }

  bool IsBannerShown() const;
  /// The format of the advert that covers the screen.
  std::optional<AdFormat> Covering() const;

 protected:
  /// Whether there is an advert to be had.
  virtual bool Fetch(AdFormat format, const std::string& unit, const AdRequest& request) = 0;
  /// Whether a loaded advert may now cover the screen.
  virtual bool Admit(AdFormat format) = 0;

  /// Tells the listener of the advert that covers the screen, if one does. Closed uncovers the screen.
  void ReportCovering(AdReport report);
  void ReportBanner(AdReport report);

 private:
  class Unit;
  struct DueReport {
    /// Null once the advert is gone.
    Unit* unit;
    AdReport report;
    std::string message;
  };

  /// Nothing loads before Initialize, so a game that never sees a network shows no advert.
  bool started_ = false;
  std::function<void()> ready_;
  std::vector<Unit*> units_;
  Unit* covering_ = nullptr;
  std::deque<DueReport> due_;
};

}  // namespace kitbloom
