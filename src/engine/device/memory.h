// The process's own memory.
#pragma once

namespace kitbloom {

/// Hands the system back the pages of memory that is free, in the holes between what is in use as well as at
/// the end. Left alone, the C library keeps them for the next allocations, and holes left by what went at
/// one screen may never be filled again. Faulting pages in again costs time: call it where one screen gives
/// way to another, not in every frame.
void GiveBackFreeMemory();

}  // namespace kitbloom
