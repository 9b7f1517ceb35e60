// Analytics that never leave the machine: one JSON object a line in `analytics.jsonl` in the data folder.
#pragma once

#include <cstddef>
#include <string>

#include "engine/device/services.h"

namespace kitbloom {

class Clock;

class AnalyticsFile final : public Analytics {
 public:
  /// A file that would outgrow this replaces `analytics.jsonl.old`, and a new one is begun.
  static constexpr std::size_t kMaxBytes = 256 * 1024;

  AnalyticsFile(const std::string& dataFolder, const Clock& clock)
      : path_(dataFolder + "/analytics.jsonl"), clock_(clock) {}

  void Record(const std::string& event, const Fields& fields) override;

 private:
  std::string path_;
  const Clock& clock_;
};

}  // namespace kitbloom
