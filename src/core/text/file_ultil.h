// Files on the device. A failure of the file system is thrown as std::runtime_error.
#pragma once

#include <string>
#include <string_view>

namespace kitbloom {

struct FileUltil {
  static bool IsFileExists(const std::string& path);
  /// A file that isn't there is no failure.
  static void DeleteFile(const std::string& path);
  /// Makes the missing folders. An older file is replaced in one step, and stays whole when the write fails.
  static void WriteFile(const std::string& path, std::string_view bytes);
};

}  // namespace kitbloom
