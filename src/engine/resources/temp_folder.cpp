/*
 * Holds a uniquely named temporary folder for the object's lifetime, then deletes it with its
 * contents.
 */
#include "engine/resources/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kitbloom {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "kitbloom-XXXXXX") {
  // mkdtemp writes the name it chose over the X's in path_ itself.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "can't make " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kitbloom
