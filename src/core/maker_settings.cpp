/*
 * Keeps one MakerSettings for each World, in its static store.
 */
#include "core/maker_settings.h"

#include "engine/scene/world.h"

namespace kitbloom {

MakerSettings& MakerSettings::Current() {
  return World::Current().Static<MakerSettings>();
}

}  // namespace kitbloom
