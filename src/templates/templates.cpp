#include "templates/templates.h"

#include "engine/scene/world.h"
#include "templates/stage/stage.h"

namespace kitbloom {

void RegisterTemplates(Resources& resources) {
  RegisterScenes(resources);
  RegisterHolders(resources);
  RegisterAudio(resources);
  RegisterEffects(resources);
  RegisterToast(resources);
}

void StartGame(World& world, MakerSettings settings) {
  MakerSettings::Current() = std::move(settings);
  RegisterTemplates(world.GetResources());
  world.LoadSceneAsync("Loading");
}

}  // namespace kitbloom
