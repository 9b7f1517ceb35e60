/*
 * Reads the looping reward table at construction and picks the player's entry by a day counter.
 * The counter and the last claim's day are kept by the prefs manager, so claiming changes nothing
 * here.
 */
#include "core/data/daily_reward_mgr.h"

#include <stdexcept>

#include "core/calendar.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "core/text/packaged_text.h"
#include "core/text/xml_serializer.h"

namespace kitbloom {

void DailyRewardMgr::DailyReward::Describe(XmlFields& xml) {
  xml.Records("Day", days);
}

void DailyRewardMgr::LoadData() {
  ReadPackagedText("DailyRewardData", [&](const std::string& text) {
    dailyReward = XMLSerializer::DeserializeXML<DailyReward>(text);
    if (dailyReward.days.empty()) throw std::runtime_error("there is no <Day>");
    maxDayLoop = static_cast<int>(dailyReward.days.size());
  });
}

bool DailyRewardMgr::CheckDailyRewardAvailable() const {
  return IsNewDaySince(gameMgr_.prefsMgr->LastDayClaimDaily());
}

const DailyRewardMgr::DailyRewardData& DailyRewardMgr::GetRewardCurrentDay() const {
  // The counter may run past the table: with 7 days, 9 gives entry 2, the third day.
  return dailyReward.days[gameMgr_.prefsMgr->CurrentDayDailyReward() % maxDayLoop];
}

}  // namespace kitbloom
