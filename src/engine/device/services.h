// The device's small services: notifications, analytics, sharing pictures, and the system around the game.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/device/date_time.h"

namespace kitbloom {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  bool highImportance = false;
  bool bypassesDoNotDisturb = false;
  bool showsBadge = false;
  bool lights = false;
  bool vibrates = false;
  bool visibleOnLockScreen = false;
};

struct Notification {
  std::string title;
  std::string text;
  /// Names of pictures in the content's "Icons" folder.
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;
  std::int64_t repeatSeconds = 0;
};

class Notifier {
 public:
  virtual ~Notifier() = default;

  /// Cancels every notification of the game, shown or scheduled.
  virtual void CancelAll() = 0;
  virtual void DeleteChannel(const std::string& id) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
};

class Analytics {
 public:
  using Fields = std::map<std::string, std::string>;

  virtual ~Analytics() = default;

  virtual void Record(const std::string& event, const Fields& fields) = 0;
};

class Sharing {
 public:
  virtual ~Sharing() = default;

  /// Whether the game may write to the gallery; asks the player where the device does so.
  virtual bool RequestGalleryPermission() = 0;
  /// Whether the picture was saved.
  virtual bool SaveToGallery(std::string_view png, const std::string& album, const std::string& fileName) = 0;
  virtual void ShareFile(const std::string& path, const std::string& text) = 0;
};

class System {
 public:
  virtual ~System() = default;

  /// Where the game may keep files, without a trailing '/'.
  virtual std::string DataFolder() const = 0;
  /// The English name of the device's language, such as "Japanese".
  virtual std::string Language() const = 0;
  /// Cheap enough to ask every frame.
  virtual bool IsNetworkReachable() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace kitbloom
