/*
 * Splits the baked content in two: some models are recorded as packs for the fake server, and the
 * other files are linked into a temporary folder under their old relative paths.
 */
#include "monkey/served_content.h"

#include <filesystem>
#include <set>

#include "engine/resources/files.h"

namespace kitbloom {

namespace fs = std::filesystem;

constexpr unsigned kOneIn = 4;

ServedContent::ServedContent(unsigned choice) {
  const fs::path baked = fs::absolute(FindContentFolder());
  // Sorted, because directory iteration has no fixed order and the choice depends on it.
  std::set<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(baked)) {
    if (entry.is_regular_file()) files.insert(entry.path());
  }
  for (const fs::path& file : files) {
    const std::string key = file.stem();
    // The counter moves on for models alone. From 6, the third model is left out, as 8 % 4 is 0.
    if (file.extension() == ".glb" && !key.ends_with("_config") && choice++ % kOneIn == 0) {
      packs[key] = file;
      continue;
    }
    const fs::path link = folder.Path() / file.lexically_relative(baked);
    fs::create_directories(link.parent_path());
    fs::create_symlink(file, link);
  }
}

}  // namespace kitbloom
