// Whole files, in and out. Bytes travel as std::string throughout the engine.
#pragma once

#include <string>
#include <string_view>

namespace kitbloom {

bool FileExists(const std::string& path);
/// Throws std::runtime_error when the file can't be read.
std::string ReadWholeFile(const std::string& path);
/// Makes the missing folders, writes beside `path` and renames, so the file is either the old one or the new
/// one, never half of it. Throws std::runtime_error on failure.
void WriteWholeFile(const std::string& path, std::string_view bytes);

/// The baked content: `content/` beside the running program's folder, or `share/kitbloom/` once installed.
std::string FindContentFolder();

}  // namespace kitbloom
