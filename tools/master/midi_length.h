// How long a piece lasts on paper, which is where its loop must close however long the last notes ring.
#pragma once

#include <string_view>

namespace kitbloom {

/// Seconds to the end of the last bar in which a note begins. The piece must start on a whole bar and keep
/// one tempo and one metre. Throws std::out_of_range for a truncated file.
double SecondsOfWholeBars(std::string_view midi);

}  // namespace kitbloom
