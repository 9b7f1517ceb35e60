/*
 * Answers the game's questions about the desktop and opens web pages through the launcher. The
 * network answer is either forced by the constructor or taken from the interfaces and kept in
 * reachable_ and checkedAt_, which are mutable because the query is const.
 */
#include "host/services/desktop_system.h"

#include <memory>

#include <SDL_locale.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/device/clock.h"
#include "engine/device/log.h"
#include "host/services/launcher.h"

namespace kitbloom {
namespace {

constexpr double kSecondsBetweenNetworkChecks = 1;

bool IsAnyInterfaceUp() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    // Loopback is part of the mask but not of the wanted value, so an interface with all three
    // flags set doesn't count.
    if ((each->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING)) return true;
  }
  return false;
}

}  // namespace

DesktopSystem::DesktopSystem(std::string dataFolder, std::optional<bool> reachable, const Clock& clock,
                             Launcher& launcher)
    : dataFolder_(std::move(dataFolder)), forcedReachable_(reachable), clock_(clock), launcher_(launcher) {
  while (dataFolder_.size() > 1 && dataFolder_.ends_with('/')) dataFolder_.pop_back();
}

std::string DesktopSystem::Language() const {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  // SDL lists locales by preference and only the first is read; a null list ends as "Unknown".
  const std::string_view code = locales && locales->language ? locales->language : "";
  if (code == "ja") return "Japanese";
  return code == "en" ? "English" : "Unknown";
}

bool DesktopSystem::IsNetworkReachable() const {
  if (forcedReachable_) return *forcedReachable_;
  const double now = clock_.Seconds();
  // The empty checkedAt_ forces a look on the first call. After one at 10.0 seconds, calls before
  // 11.0 get the stored answer.
  if (!checkedAt_ || now - *checkedAt_ >= kSecondsBetweenNetworkChecks) {
    reachable_ = IsAnyInterfaceUp();
    checkedAt_ = now;
  }
  return reachable_;
}

void DesktopSystem::OpenUrl(const std::string& url) {
  if (url.empty()) return LogWarning("there is no page to open: its address is not set");
  OpenWithDefaultProgram(launcher_, url);
}

}  // namespace kitbloom
