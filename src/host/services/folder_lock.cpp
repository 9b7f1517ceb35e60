#include "host/services/folder_lock.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kitbloom {

FolderLock::FolderLock(const std::string& folder) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) throw std::system_error(failure, "can't make the data folder " + folder);
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    throw std::system_error(errno, std::generic_category(), "can't open the data folder " + folder);
  }

  // Any other failure is a file system without locks, which is no reason not to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error("another copy of the game is already running on the data folder " + folder);
  }
}

FolderLock::~FolderLock() {
  close(descriptor_);
}

}  // namespace kitbloom
