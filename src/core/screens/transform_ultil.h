// Finding nodes and controls by name.
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/scene/node.h"

namespace kitbloom {

struct TransformUltil {
  /// Direct children first, then each child's tree in the same way; inactive nodes too. Null for no match.
  static Node* FindTransformRecursive(const Node& parent, std::string_view name) {
    return parent.FindDescendant(name);
  }

  /// `path` is a name, or several joined by '/', each searched for below the one before. Throws, naming what
  /// is missing.
  static Node& RequirePath(const Node& parent, std::string_view path);
};

/// The node at `path` below `parent`, or its component of type `T`. Throws when either is missing.
template <class T = Node>
T& FindIn(const Node& parent, std::string_view path) {
  Node& node = TransformUltil::RequirePath(parent, path);
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else {
    return node.Require<T>();
  }
}

}  // namespace kitbloom
