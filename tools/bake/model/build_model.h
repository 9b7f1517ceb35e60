// From what a recipe says to a model that the game can play. Both builders throw, stating the rule, when the
// recipe breaks one.
#pragma once

#include "bake/kit/recipe.h"
#include "bake/model/built_model.h"

namespace kitbloom {

/// A pitched root, and below it one unrotated node with the whole mesh.
BuiltModel BuildModel(const Listing& listing, const SliceModel& model);

/// A pitched root, "Layers" with the yaw, the layers, and their parts. A layer stands where its copy belongs
/// in the finished model, with its origin in the middle of all that it shows, connected layers included.
BuiltModel BuildModel(const Listing& listing, const Diorama& diorama);

}  // namespace kitbloom
