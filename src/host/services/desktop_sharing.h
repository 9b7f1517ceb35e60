// The gallery and the share sheet on a desktop: an album is a folder among the player's pictures, and sharing
// opens the file with its default program and puts the text on the clipboard.
#pragma once

#include <string>
#include <utility>

#include "engine/device/services.h"

namespace kitbloom {

class Launcher;

/// The folder that the player's desktop names for pictures, else `~/Pictures`. Empty without a home folder.
std::string FindPicturesFolder();

class DesktopSharing final : public Sharing {
 public:
  DesktopSharing(std::string picturesFolder, Launcher& launcher)
      : picturesFolder_(std::move(picturesFolder)), launcher_(launcher) {}

  bool RequestGalleryPermission() override { return !picturesFolder_.empty(); }
  /// Refuses an album or file name that would lead out of its folder.
  bool SaveToGallery(std::string_view png, const std::string& album, const std::string& fileName) override;
  void ShareFile(const std::string& path, const std::string& text) override;

 private:
  std::string picturesFolder_;
  Launcher& launcher_;
};

}  // namespace kitbloom
