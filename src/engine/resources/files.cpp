/*
 * Reads and writes files in one piece, and locates the content folder from the running program's
 * own path.
 */
#include "engine/resources/files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace kitbloom {
namespace {

namespace fs = std::filesystem;

struct Closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

}  // namespace

bool FileExists(const std::string& path) {
  // Given an error code, is_regular_file answers false on failure and doesn't throw.
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string ReadWholeFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) throw std::system_error(errno, std::generic_category(), "can't read " + path);
  std::string bytes(fs::file_size(path), '\0');
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    throw std::runtime_error("can't read all of " + path);
  }
  return bytes;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) fs::create_directories(folder);

  const std::string draft = path + ".part";
  const File file(std::fopen(draft.c_str(), "wb"));
  // The order matters: the bytes are flushed and synced to disk before the rename puts them under
  // the real name. Empty input skips fwrite, which returns 0 for a zero size and would look like a
  // failure.
  const bool written = file &&
                       (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                       std::rename(draft.c_str(), path.c_str()) == 0;
  if (written) return;
  // Kept before std::remove can overwrite errno.
  const int cause = errno;
  if (file) std::remove(draft.c_str());
  throw std::system_error(cause, std::generic_category(), "can't write " + path);
}

std::string FindContentFolder() {
  // A program at /opt/kit/bin/app gives the prefix /opt/kit, and so /opt/kit/content if that
  // folder exists.
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path built = prefix / "content";
  return fs::is_directory(built) ? built : prefix / "share" / "kitbloom";
}

}  // namespace kitbloom
