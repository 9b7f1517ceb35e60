// The rules that a layered model must keep to be built and finished. A model may come from a pack, so nothing
// about its tree is taken on trust.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>

namespace kitbloom {

class Node;

/// The node whose children are the layers.
inline constexpr char kLayersName[] = "Layers";

/// Throws std::runtime_error, naming the first rule that the template breaks.
void CheckAuthoringRules(const Node& model);

/// Every layer but the last, the main layer, is connected once: a later layer takes its copy as a part, and
/// so it is finished before the game ends. `connections` counts the layers that take each, in the authored
/// order. Throws std::runtime_error, naming the first layer that is connected otherwise. The baker holds its
/// recipes to this rule too.
void CheckConnections(std::span<const int> connections,
                      const std::function<std::string(std::size_t)>& nameOf);

}  // namespace kitbloom
