/*
 * Draws a shared background at random from a designer's list with the World's generator,
 * remembering nothing between calls.
 */
#include "core/holders/holders.h"

#include "engine/math/random.h"
#include "engine/scene/world.h"

namespace kitbloom {

const Sprite& SpriteMgr::GetRandomSpriteBgItemHome() const {
  return GetWorld().GetRandom().Pick(bgItemHome);
}

const Sprite& SpriteMgr::GetRandomBgSave() const {
  return GetWorld().GetRandom().Pick(spriteBgSave);
}

}  // namespace kitbloom
