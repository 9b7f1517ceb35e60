// The baked content as a build that leaves some models to a server would have it.
#pragma once

#include <map>
#include <string>

#include "engine/resources/temp_folder.h"

namespace kitbloom {

struct ServedContent {
  /// Leaves out one model in a few of each catalogue; `choice` says which.
  explicit ServedContent(unsigned choice);

  /// Holds links to all the other files.
  TempFolder folder;
  /// The files of the models that are left out, by key.
  std::map<std::string, std::string> packs;
};

}  // namespace kitbloom
