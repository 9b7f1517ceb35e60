/*
 * Queues what happens to adverts and tells their listeners later, from Poll. Load and Show put
 * their questions to the subclass through Fetch and Admit, then queue the answer. The service
 * holds its adverts as raw pointers, so an advert enters itself on creation and takes itself out
 * of every place that points to it on destruction.
 */
#include "engine/device/reporting_ads.h"

#include <algorithm>
#include <utility>

#include "engine/device/log.h"

namespace kitbloom {

class ReportingAds::Unit final : public Advert {
 public:
  Unit(ReportingAds& ads, AdFormat format, std::string name, Listener listener)
      : ads_(ads), format_(format), name_(std::move(name)), listener_(std::move(listener)) {
    ads_.units_.push_back(this);
  }

  ~Unit() override {
    std::erase(ads_.units_, this);
    if (ads_.covering_ == this) ads_.covering_ = nullptr;
    for (DueReport& due : ads_.due_) {
      if (due.unit == this) due.unit = nullptr;
    }
  }

  void Load(const AdRequest& request) override {
    if (!ads_.started_) return Report(AdReport::FailedToLoad, "the service isn't started");
    if (ads_.Fetch(format_, name_, request)) return Report(AdReport::Loaded);
    Report(AdReport::FailedToLoad, "no advert is available");
  }

  bool IsLoaded() const override { return loaded_; }

  void Show() override {
    hidden_ = false;
    // A banner reports nothing here: it counts as shown once it is loaded and not hidden, in
    // whichever order those come about.
    if (format_ == AdFormat::Banner) return;
    if (!loaded_) return Report(AdReport::FailedToShow, "the advert is not loaded");
    if (ads_.covering_) return Report(AdReport::FailedToShow, "another advert is showing");
    // Spent even if Admit then refuses, so another try needs another Load.
    loaded_ = false;
    if (!ads_.Admit(format_)) return Report(AdReport::FailedToShow, "the advert can't be played");
    ads_.covering_ = this;
    Report(AdReport::Opened);
  }

  void Hide() override { hidden_ = true; }

  AdFormat Format() const { return format_; }
  bool IsShownBanner() const { return format_ == AdFormat::Banner && loaded_ && !hidden_; }

  void Report(AdReport report, std::string message = {}) {
    ads_.due_.push_back({this, report, std::move(message)});
  }

  void Deliver(AdReport report, const std::string& message) {
    // Set on delivery, not in Load: a Show between Load and the next Poll still reports
    // FailedToShow.
    if (report == AdReport::Loaded) loaded_ = true;
    // A copy, since the listener may destroy this advert.
    if (const Listener listener = listener_) listener(report, message);
  }

 private:
  ReportingAds& ads_;
  AdFormat format_;
  std::string name_;
  Listener listener_;
  bool loaded_ = false;
  bool hidden_ = false;
};

void ReportingAds::Initialize(std::function<void()> ready) {
  started_ = true;
  ready_ = std::move(ready);
}

std::unique_ptr<Advert> ReportingAds::Create(AdFormat format, const std::string& unit, Listener listener) {
  return std::make_unique<Unit>(*this, format, unit, std::move(listener));
}

void ReportingAds::Poll() {
  // What a listener sets off waits for the next call, so retrying a failed load can't spin.
  std::size_t count = due_.size();
  // Emptied before the call, so the callback runs once and may itself set a new one through
  // Initialize.
  if (ready_) Guarded("advert start-up", std::exchange(ready_, nullptr));
  for (; count > 0 && !due_.empty(); --count) {
    const DueReport due = std::move(due_.front());
    // Taken off the queue before delivery, since the listener may add reports or destroy adverts,
    // which changes the queue's entries.
    due_.pop_front();
    if (due.unit) Guarded("advert report", [&] { due.unit->Deliver(due.report, due.message); });
  }
}

bool ReportingAds::IsBannerShown() const {
  return std::ranges::any_of(units_, &Unit::IsShownBanner);
}

std::optional<AdFormat> ReportingAds::Covering() const {
  return covering_ ? std::optional(covering_->Format()) : std::nullopt;
}

void ReportingAds::ReportBanner(AdReport report) {
  for (Unit* unit : units_) {
    // This only queues, so no listener can change units_ during the loop.
    if (unit->IsShownBanner()) unit->Report(report);
  }
}

void ReportingAds::ReportCovering(AdReport report) {
  if (!covering_) return;
  covering_->Report(report);
  // The screen is free at once, while the listener hears of Closed at a later delivery. Another
  // advert may be shown in between.
  if (report == AdReport::Closed) covering_ = nullptr;
}

}  // namespace kitbloom
