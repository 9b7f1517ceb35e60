/*
 * Passes a named event with its fields to the analytics of the current world's device.
 */
#include "core/services/analytics_log_mgr.h"

#include "engine/scene/world.h"

namespace kitbloom {

void AnalyticsLogMgr::LogCustomEvent(const std::string& name, const Analytics::Fields& data) {
  World::Current().GetDevice().analytics.Record(name, data);
}

}  // namespace kitbloom
