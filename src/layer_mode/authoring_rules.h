// The rules that a layered model must keep to be built and finished. A model may come from a pack, so nothing
// about its tree is taken on trust.
#pragma once

namespace kitbloom {

class Node;

/// The node whose children are the layers.
inline constexpr char kLayersName[] = "Layers";

/// Throws std::runtime_error, naming the first rule that the template breaks.
void CheckAuthoringRules(const Node& model);

}  // namespace kitbloom
