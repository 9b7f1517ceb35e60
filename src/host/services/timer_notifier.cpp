/*
 * Schedules and cancels the reminder by running systemd's command-line tools through the launcher.
 * Both operations name the same unit and run in turn, so a stop that was started first has ended
 * before systemd-run claims the name again. Neither does anything unless all three programs are
 * installed, and only Schedule logs that.
 */
#include "host/services/timer_notifier.h"

#include "engine/device/log.h"
#include "host/services/launcher.h"

namespace kitbloom {
namespace {

constexpr const char* kUnit = "kitbloom-reminder";

const char* FirstMissingProgram(const Launcher& launcher) {
  for (const char* program : {"systemctl", "systemd-run", "notify-send"}) {
    if (!launcher.IsInstalled(program)) return program;
  }
  return nullptr;
}

std::string CalendarEvent(const Notification& notification) {
  const DateTime& at = notification.fireTime;
  // A repeating notification at 9:05 gives "*-*-* 09:05:00", where the stars match any day;
  // otherwise the date is spelled out.
  const std::string date =
      notification.repeatSeconds > 0 ? "*-*-*" : fmt::format("{:04}-{:02}-{:02}", at.year, at.month, at.day);
  return fmt::format("{} {:02}:{:02}:{:02}", date, at.hour, at.minute, at.second);
}

}  // namespace

void TimerNotifier::CancelAll() {
  if (FirstMissingProgram(launcher_)) return;
  // With no timer to stop, systemctl complains; that is dropped, as reportsErrors stays false.
  launcher_.Start(
      {.arguments = {"systemctl", "--user", "stop", fmt::format("{}.timer", kUnit)}, .inTurn = true});
}

void TimerNotifier::Schedule(const Notification& notification, const std::string&) {
  if (const char* missing = FirstMissingProgram(launcher_)) {
    return LogWarning("no notification is scheduled: {} is not installed", missing);
  }
  // Without --collect, a notification that once failed would keep the unit's name taken.
  std::vector<std::string> arguments{"systemd-run", "--user", "--quiet", "--collect"};
  arguments.insert(arguments.end(),
                   {fmt::format("--unit={}", kUnit), "--on-calendar=" + CalendarEvent(notification)});
  // From notify-send on, the arguments belong to the command that the timer runs. The "--" ends
  // its options, so a title that starts with a dash is still shown as text.
  arguments.insert(arguments.end(), {"notify-send", "--app-name=" + notification.title,
                                     fmt::format("--icon={}/{}.png", iconFolder_, notification.largeIcon),
                                     "--", notification.title, notification.text});
  launcher_.Start({.arguments = std::move(arguments), .inTurn = true, .reportsErrors = true});
}

}  // namespace kitbloom
