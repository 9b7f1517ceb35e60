#include "bake/output/bake_cache.h"

#include <filesystem>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/resources/files.h"

namespace kitbloom {

BakeCache::BakeCache(std::string folder, const std::string& toolDigest)
    : folder_(std::move(folder)), toolDigest_(std::hash<std::string>{}(toolDigest)) {}

// An entry is the number of files and, for each, its path on a line, its size on a line, and its bytes.
std::optional<BakedFiles> BakeCache::Find(const std::string& name, std::size_t digest) const {
  if (folder_.empty() || !FileExists(PathOf(name, digest))) return std::nullopt;
  std::istringstream entry(ReadWholeFile(PathOf(name, digest)));
  BakedFiles files;
  std::size_t count = 0;
  entry >> count;
  for (std::size_t i = 0; entry && i < count; ++i) {
    std::string path;
    std::size_t size = 0;
    if (!(entry >> path >> size).ignore() || size > entry.view().size()) return std::nullopt;
    std::string& bytes = files[path];
    bytes.resize(size);
    entry.read(bytes.data(), static_cast<std::streamsize>(size));
  }
  return entry ? std::optional(std::move(files)) : std::nullopt;
}

void BakeCache::Keep(const std::string& name, std::size_t digest, const BakedFiles& files) const {
  if (folder_.empty()) return;
  std::string entry = std::to_string(files.size());
  for (const auto& [path, bytes] : files) entry += fmt::format("\n{}\n{}\n", path, bytes.size()) + bytes;
  // Written under a name of this process's own, since another bake may be writing the same entry.
  const std::string path = PathOf(name, digest), draft = fmt::format("{}.{}", path, getpid());
  WriteWholeFile(draft, entry);
  std::filesystem::rename(draft, path);
}

std::string BakeCache::PathOf(const std::string& name, std::size_t digest) const {
  return fmt::format("{}/{:016x}/{}-{:016x}", folder_, toolDigest_, name, digest);
}

void WriteBakedFiles(const std::string& folder, const BakedFiles& files) {
  for (const auto& [name, bytes] : files) {
    const std::string path = fmt::format("{}/{}", folder, name);
    if (!FileExists(path) || ReadWholeFile(path) != bytes) WriteWholeFile(path, bytes);
  }
}

}  // namespace kitbloom
