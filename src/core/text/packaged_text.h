// Reads a table or record that the game can't do without.
#pragma once

#include <functional>
#include <string>

namespace kitbloom {

/// Gives `read` the text at a resource path. When there is none, or `read` throws, the package is broken:
/// this fails the World and throws std::runtime_error, both with a line that names the file and the fault.
void ReadPackagedText(const std::string& path, const std::function<void(const std::string& text)>& read);

}  // namespace kitbloom
