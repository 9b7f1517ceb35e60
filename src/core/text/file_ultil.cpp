/*
 * Wraps the engine's file calls and the C library's removal.
 */
#include "core/text/file_ultil.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/resources/files.h"

namespace kitbloom {

bool FileUltil::IsFileExists(const std::string& path) {
  return FileExists(path);
}

void FileUltil::DeleteFile(const std::string& path) {
  if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
    // Building the message may change `errno`, so it's saved first. std::system_error is a
    // std::runtime_error, as callers expect.
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), "can't delete " + path);
  }
}

void FileUltil::WriteFile(const std::string& path, std::string_view bytes) {
  WriteWholeFile(path, bytes);
}

}  // namespace kitbloom
