// Notifications on a desktop: one transient systemd user timer that runs notify-send. It lasts until the
// player's session ends, and a first time that is already past waits for the next day.
#pragma once

#include <string>
#include <utility>

#include "engine/device/services.h"

namespace kitbloom {

class Launcher;

class TimerNotifier final : public Notifier {
 public:
  TimerNotifier(std::string iconFolder, Launcher& launcher)
      : iconFolder_(std::move(iconFolder)), launcher_(launcher) {}

  void CancelAll() override;
  /// A desktop has no channels.
  void DeleteChannel(const std::string&) override {}
  void RegisterChannel(const NotificationChannel&) override {}
  /// There is one timer, so an earlier notification must have been cancelled. One that repeats does so daily.
  void Schedule(const Notification& notification, const std::string& channelId) override;

 private:
  std::string iconFolder_;
  Launcher& launcher_;
};

}  // namespace kitbloom
