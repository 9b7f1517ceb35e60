// The desktop around the game: its language, its network and its browser.
#pragma once

#include <optional>
#include <string>

#include "engine/device/services.h"

namespace kitbloom {

class Clock;
class Launcher;

class DesktopSystem final : public System {
 public:
  /// `reachable`, when given, overrules what the network interfaces say.
  DesktopSystem(std::string dataFolder, std::optional<bool> reachable, const Clock& clock,
                Launcher& launcher);

  std::string DataFolder() const override { return dataFolder_; }
  /// "Japanese", "English", or "Unknown" for the languages that the game doesn't speak.
  std::string Language() const override;
  bool IsNetworkReachable() const override;
  void OpenUrl(const std::string& url) override;

 private:
  std::string dataFolder_;
  std::optional<bool> forcedReachable_;
  const Clock& clock_;
  Launcher& launcher_;
  mutable bool reachable_ = false;
  mutable std::optional<double> checkedAt_;
};

}  // namespace kitbloom
