// The daily reward: a page of seven days, of which the next can be taken once a day, doubled for a video.
#pragma once

#include "core/screens/base_ui.h"

namespace kitbloom {

/// The page is filled again only while a reward waits, so the day that was claimed last stays in view.
class UIDailyReward final : public BaseUI {
 public:
  static constexpr int maxDayInView = 7;

  void OnCreated() override;
  void OnShown() override;
  void OnApplicationResume() override { Refresh(); }

 private:
  void SetUIEvents() override;
  void SetlocalizeText() override;

  Node& DayView(int index) const;
  void Refresh();
  void SetDataToView();
  void LabelDays() const;
  void ShowAvailable(bool available) const;
  void Claim(int factor);

  /// The days claimed before this page, over all passes through the table.
  int firstDayInView_ = 0;
  /// Of the day that the next claim takes.
  int indexCurrentDayInview_ = 0;
};

}  // namespace kitbloom
