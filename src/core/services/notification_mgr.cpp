/*
 * Schedules one daily reminder at a random minute after a fixed hour. The constructor builds its
 * text and times once, and each send then cancels whatever is pending, renews the channel and
 * schedules that entry under the same id. The first firing date is therefore the day on which the
 * manager was made.
 */
#include "core/services/notification_mgr.h"

#include "core/calendar.h"
#include "core/game_mgr.h"
#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/math/random.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

constexpr std::int64_t kSecondsPerMinute = 60;

}  // namespace

NotificationMgr::NotificationMgr(GameMgr& gameMgr) : gameMgr_(gameMgr) {
  LoadContentNotify();
}

void NotificationMgr::LoadContentNotify() {
  ContentNotification daily{
      .title = "Kitbloom",
      .content = "Building models, open your imagination.",
      .time_hours = 20,
      .rd_minutes = 30,
      .intervalTime = kSecondsPerDay,
  };
  const DateTime today = LocalNow();
  // Of the three clock fields only the hour is set above, so this is 20:00:00 today.
  daily.timePushAndroid = {today.year,       today.month,        today.day,
                           daily.time_hours, daily.time_minutes, daily.time_seconds};
  listnotifies_[ID_NOTIFICATION_DAILY] = std::move(daily);
}

void NotificationMgr::SendAndroidNotification(const std::string& id) const {
  const Device& device = gameMgr_.GetWorld().GetDevice();
  device.notifier.CancelAll();
  RegisterAndroidNotification(id);

  const ContentNotification& entry = listnotifies_.at(id);
  // The upper bound is exclusive: with `rd_minutes` at 30 the delay is 0 to 29 minutes, so the
  // reminder first fires from 20:00 to 20:29.
  const int extraMinutes = device.random.Range(0, entry.rd_minutes);
  const Notification notification{
      .title = entry.title,
      .text = entry.content,
      .smallIcon = "icon_0",
      .largeIcon = "icon_1",
      .fireTime = entry.timePushAndroid.PlusSeconds(extraMinutes * kSecondsPerMinute),
      .repeatSeconds = entry.intervalTime,
  };
  device.notifier.Schedule(notification, id);
}

void NotificationMgr::RegisterAndroidNotification(const std::string& id) const {
  Notifier& notifier = gameMgr_.GetWorld().GetDevice().notifier;
  try {
    notifier.DeleteChannel(id);
    notifier.RegisterChannel({
        .id = id,
        .name = "Daily reminder",
        .description = "An evening invitation to build a model",
        .highImportance = true,
        .bypassesDoNotDisturb = true,
        .showsBadge = true,
        .visibleOnLockScreen = true,
    });
  } catch (const std::exception& error) {
    // A failure here is only logged, so the caller still goes on to schedule.
    LogWarning("the notification channel wasn't renewed: {}", error.what());
  }
}

}  // namespace kitbloom
