#include "play/scene_pointer.h"

#include "core/game_mgr.h"
#include "core/holders/holders.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"

namespace kitbloom {

Vec3 PointerInScene() {
  return GameMgr::Instance().MainCamera().ScreenToScene(World::Current().GetInput().PointerPosition());
}

bool IsPointerOverModel() {
  return Raycast({PointerInScene()}, GameMgr::Instance().layermaskMgr->maskTouchRotate) != nullptr;
}

}  // namespace kitbloom
