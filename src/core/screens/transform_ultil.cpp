/*
 * Follows a path one name at a time, searching for each below the node found before.
 */
#include "core/screens/transform_ultil.h"

#include <stdexcept>

#include <fmt/core.h>

namespace kitbloom {

Node& TransformUltil::RequirePath(const Node& parent, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  Node* found = FindTransformRecursive(parent, name);
  if (!found) throw std::runtime_error(fmt::format("there is no \"{}\" below \"{}\"", name, parent.Name()));
  // The first match for a name is final: if the rest isn't below it, no other node of that name is
  // tried.
  return slash == std::string_view::npos ? *found : RequirePath(*found, path.substr(slash + 1));
}

}  // namespace kitbloom
