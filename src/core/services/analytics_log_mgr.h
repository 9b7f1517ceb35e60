// Named events for the device's analytics service.
#pragma once

#include <string>

#include "engine/device/services.h"

namespace kitbloom {

struct AnalyticsLogMgr {
  static void LogCustomEvent(const std::string& name, const Analytics::Fields& data = {});
};

}  // namespace kitbloom
