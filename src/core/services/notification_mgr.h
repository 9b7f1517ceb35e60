// The one local notification, which invites the player back every evening.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/device/date_time.h"

namespace kitbloom {

class GameMgr;

class NotificationMgr {
 public:
  static constexpr char ID_NOTIFICATION_DAILY[] = "daily_notify";

  explicit NotificationMgr(GameMgr& gameMgr);

  /// Replaces whatever an earlier run has scheduled.
  void SendAllNotification() const { SendAndroidNotification(ID_NOTIFICATION_DAILY); }

 private:
  struct ContentNotification {
    std::string title;
    std::string content;
    /// The local time of day.
    int time_hours = 0;
    int time_minutes = 0;
    int time_seconds = 0;
    /// That time today. It first fires then, plus a whole number of minutes below `rd_minutes`.
    DateTime timePushAndroid;
    int rd_minutes = 0;
    /// Seconds between repeats.
    std::int64_t intervalTime = 0;
  };

  void LoadContentNotify();
  void SendAndroidNotification(const std::string& id) const;
  void RegisterAndroidNotification(const std::string& id) const;

  GameMgr& gameMgr_;
  std::map<std::string, ContentNotification> listnotifies_;
};

}  // namespace kitbloom
