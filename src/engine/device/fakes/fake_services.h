// The small services, as lists of what they were asked to do.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/device/services.h"
#include "engine/resources/temp_folder.h"

namespace kitbloom {

// Keeps channels apart from the schedule, so cancelling all notifications leaves the channels
// registered.
class FakeNotifier final : public Notifier {
 public:
  struct Scheduled {
    Notification notification;
    std::string channelId;
  };

  void CancelAll() override { scheduled.clear(); }
  void DeleteChannel(const std::string& id) override { channels.erase(id); }
  void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
  // The channel id is stored as given, whether or not such a channel is registered.
  void Schedule(const Notification& notification, const std::string& channelId) override {
    scheduled.push_back({notification, channelId});
  }

  /// By id.
  std::map<std::string, NotificationChannel> channels;
  std::vector<Scheduled> scheduled;
};

class FakeAnalytics final : public Analytics {
 public:
  struct Entry {
    std::string event;
    Fields fields;
  };

  void Record(const std::string& event, const Fields& fields) override { entries.push_back({event, fields}); }

  int Count(std::string_view event) const {
    // Compares the event's name alone; the fields play no part.
    return static_cast<int>(std::ranges::count(entries, event, &Entry::event));
  }

  std::vector<Entry> entries;
};

class FakeSharing final : public Sharing {
 public:
  struct Saved {
    std::string png;
    std::string album;
    std::string fileName;
  };
  struct Shared {
    std::string path;
    std::string text;
  };

  bool RequestGalleryPermission() override { return permitted; }
  bool SaveToGallery(std::string_view png, const std::string& album, const std::string& fileName) override {
    // Either switch makes the save fail, and a failed save leaves no entry in `saved`.
    if (!permitted || galleryFull) return false;
    // `png` is only a view, so its bytes are copied to outlast the call.
    saved.push_back({std::string(png), album, fileName});
    return true;
  }
  void ShareFile(const std::string& path, const std::string& text) override {
    // Keeps the path, not the file's contents, and pays no heed to `permitted`, which covers the
    // gallery alone.
    shared.push_back({path, text});
  }

  bool permitted = true;
  bool galleryFull = false;
  std::vector<Saved> saved;
  std::vector<Shared> shared;
};

class FakeSystem final : public System {
 public:
  std::string DataFolder() const override { return folder.Path(); }
  std::string Language() const override { return language; }
  bool IsNetworkReachable() const override { return reachable; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

  // Belongs to the device and not to a World, so it stays the same when a test restarts the game.
  TempFolder folder;
  std::string language = "English";
  // Offline until a test says otherwise. FakeHttp doesn't look at this and answers either way.
  bool reachable = false;
  std::vector<std::string> openedUrls;
};

}  // namespace kitbloom
