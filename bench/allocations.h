// Counts allocations, by replacing the whole program's operator new.
#pragma once

#include <cstddef>

namespace kitbloom {

/// By the calling thread, since it began.
std::size_t AllocationsSoFar();

}  // namespace kitbloom
