// Which parts of a layer must be placed before which.
#pragma once

#include <span>
#include <vector>

#include "bake/kit/recipe.h"

namespace kitbloom {

/// For each part, the numbers of those that it needs: the ones that it names or, failing that, the earlier
/// ones that carry it. `fixed` and `shapes`, one for each part, are in scene units. Throws on an unknown
/// name, a cycle, or an order that defies gravity.
std::vector<std::vector<int>> FindRequirements(const DioramaLayer& layer, const Shape& fixed,
                                               std::span<const Shape> shapes);

}  // namespace kitbloom
