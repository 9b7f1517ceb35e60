/*
 * Finds the player's pictures folder and writes or opens files for the game. DesktopSharing holds
 * one folder for its whole life: when that is empty, permission is refused and SaveToGallery stops
 * before it writes. A std::runtime_error during a save becomes a warning and a false result, while
 * ShareFile hands over to OpenWithDefaultProgram and reports nothing back.
 */
#include "host/services/desktop_sharing.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL_clipboard.h>

#include "engine/device/log.h"
#include "engine/resources/files.h"
#include "host/services/launcher.h"

namespace kitbloom {
namespace {

// A variable that is set but empty counts as missing, so the fallback replaces it too.
std::string Environment(const char* name, const std::string& fallback = {}) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::string FindPicturesFolder() {
  constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME";

  const std::string home = Environment("HOME");
  if (home.empty()) return {};
  std::ifstream settings(Environment("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs");
  for (std::string line; std::getline(settings, line);) {
    if (!line.starts_with(kSetting)) continue;
    // In XDG_PICTURES_DIR="$HOME/Pics" the prefix takes 18 characters and the last quote is at 28,
    // which leaves the 10 characters of $HOME/Pics.
    std::string folder = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
    if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), home);
    // A folder that is still relative is passed over, and the search goes on with the next line.
    if (folder.starts_with('/')) return folder;
  }
  return home + "/Pictures";
}

bool DesktopSharing::SaveToGallery(std::string_view png, const std::string& album,
                                   const std::string& fileName) {
  if (!RequestGalleryPermission() || !IsPlainName(album) || !IsPlainName(fileName)) return false;
  try {
    WriteWholeFile(fmt::format("{}/{}/{}", picturesFolder_, album, fileName), png);
    return true;
  } catch (const std::runtime_error& error) {
    LogWarning("the picture was not saved: {}", error.what());
    return false;
  }
}

void DesktopSharing::ShareFile(const std::string& path, const std::string& text) {
  if (!text.empty()) SDL_SetClipboardText(text.c_str());
  // An absolute path starts with a slash, so a file called -x isn't refused as an option.
  OpenWithDefaultProgram(launcher_, std::filesystem::absolute(path));
}

}  // namespace kitbloom
