/*
 * Gathers the templates of the whole game into one Resources and starts the game from them.
 * StartGame stores the settings, registers the templates and only then asks for the loading scene,
 * so both are in place before that scene is built.
 */
#include "templates/templates.h"

#include "engine/scene/world.h"
#include "templates/home/home_templates.h"
#include "templates/layer_mode/layer_mode.h"
#include "templates/shop_popups/popup_templates.h"
#include "templates/slice_mode/slice_templates.h"
#include "templates/stage/stage.h"

namespace kitbloom {

void RegisterTemplates(Resources& resources) {
  RegisterScenes(resources);
  RegisterHolders(resources);
  RegisterAudio(resources);
  RegisterEffects(resources);
  RegisterShopAndPopups(resources);
  RegisterToast(resources);
  RegisterHome(resources);
  RegisterLayerMode(resources);
  RegisterSliceMode(resources);
  RegisterTutorial(resources);
}

void StartGame(World& world, MakerSettings settings) {
  MakerSettings::Current() = std::move(settings);
  RegisterTemplates(world.GetResources());
  world.LoadSceneAsync("Loading");
}

}  // namespace kitbloom
