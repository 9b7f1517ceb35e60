// The desktop's services that need no window, put together.
#pragma once

#include <optional>
#include <string>

#include "engine/resources/files.h"
#include "host/services/analytics_file.h"
#include "host/services/curl_http.h"
#include "host/services/desktop_sharing.h"
#include "host/services/desktop_system.h"
#include "host/services/launcher.h"
#include "host/services/sqlite_store.h"
#include "host/services/timer_notifier.h"

namespace kitbloom {

struct DesktopServices {
  /// `reachable`, when given, overrules what the network interfaces say. Throws as SqliteStore does.
  DesktopServices(const std::string& dataFolder, std::optional<bool> reachable, const Clock& clock)
      : store(dataFolder),
        notifier(FindContentFolder() + "/Icons", launcher),
        analytics(dataFolder, clock),
        sharing(FindPicturesFolder(), launcher),
        system(dataFolder, reachable, clock, launcher) {}

  ProcessLauncher launcher;
  SqliteStore store;
  CurlHttp http;
  TimerNotifier notifier;
  AnalyticsFile analytics;
  DesktopSharing sharing;
  DesktopSystem system;
};

}  // namespace kitbloom
