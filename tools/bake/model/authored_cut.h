// Turns a recipe's cuts into the form that the game stores, by making them as the game will.
#pragma once

#include <span>
#include <string>

#include "bake/kit/recipe.h"
#include "engine/geometry/mesh.h"

namespace kitbloom {

struct AuthoredCut {
  /// The FixedSliceData document.
  std::string text;
  /// In the game's order and the mesh's space.
  std::vector<SharedMesh> pieces;
};

/// The cuts are in the mesh's space. Throws when one of them cuts nothing.
AuthoredCut PlanCut(const SharedMesh& mesh, std::span<const SliceModel::PlannedCut> cuts);

}  // namespace kitbloom
