// Keeps a second copy of the game out of a data folder. The lock ends with the process, however that ends.
#pragma once

#include <string>

namespace kitbloom {

class FolderLock {
 public:
  /// Makes the folder when it is missing. Throws std::runtime_error when it can't be opened or is taken.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace kitbloom
