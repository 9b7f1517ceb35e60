// Finished files, kept under a digest of all that they were made from. Any number of bakes may share a
// folder.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace kitbloom {

/// Bytes by path, from the content folder.
using BakedFiles = std::map<std::string, std::string>;

class BakeCache {
 public:
  /// With no folder it keeps nothing. `toolDigest` is any text that changes with the code that bakes.
  BakeCache(std::string folder, const std::string& toolDigest);

  /// An entry that is missing or damaged is not found.
  std::optional<BakedFiles> Find(const std::string& name, std::size_t digest) const;
  void Keep(const std::string& name, std::size_t digest, const BakedFiles& files) const;

 private:
  std::string PathOf(const std::string& name, std::size_t digest) const;

  std::string folder_;
  std::size_t toolDigest_;
};

/// Leaves a file that already has these bytes untouched.
void WriteBakedFiles(const std::string& folder, const BakedFiles& files);

}  // namespace kitbloom
