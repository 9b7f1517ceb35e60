/*
 * Turns the pointer's screen position into a place in the scene and tests what lies under it.
 */
#include "play/scene_pointer.h"

#include "core/game_mgr.h"
#include "core/holders/holders.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"

namespace kitbloom {

Vec3 PointerInScene() {
  return GameMgr::Instance().MainCamera().ScreenToScene(World::Current().GetInput().PointerPosition());
}

bool IsPointerOverModel() {
  const World& world = World::Current();
  // The router takes the screen position, the raycast the scene one. A node found here wins over
  // the model behind it.
  if (world.GetPointerRouter().NodeAt(world.GetInput().PointerPosition())) return false;
  return Raycast({PointerInScene()}, GameMgr::Instance().layermaskMgr->maskTouchRotate) != nullptr;
}

}  // namespace kitbloom
