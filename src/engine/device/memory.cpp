/*
 * Asks glibc to give free heap pages back; without glibc, does nothing.
 */
#include "engine/device/memory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kitbloom {

void GiveBackFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace kitbloom
