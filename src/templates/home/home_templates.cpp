/*
 * Ties the names under which the game asks for the home screen, its pages, the settings and the
 * list items to the functions that build them. Only the functions are handed over here, so nothing
 * is built until a template is called for. The V1 pages are the slice ones and the V2 pages the
 * layered ones.
 */
#include "templates/home/home_templates.h"

#include "core/pool/prefabs_mgr.h"
#include "core/screens/popup_name.h"
#include "engine/resources/resources.h"

namespace kitbloom {

void RegisterHome(Resources& resources) {
  resources.AddTemplate(ResourcePath(PopupName::UIMainHome), BuildHomeScreen);
  resources.AddTemplate(ResourcePath(PopupName::UISetting), BuildSettings);
  resources.AddTemplate(ResourcePath(PopupName::UITabHomeV1), BuildSliceCatalogue);
  resources.AddTemplate(ResourcePath(PopupName::UITabHomeV2), BuildLayeredCatalogue);
  resources.AddTemplate(ResourcePath(PopupName::UIMyWorkV1), BuildSliceGallery);
  resources.AddTemplate(ResourcePath(PopupName::UIMyWorkV2), BuildLayeredGallery);
  resources.AddTemplate(ResourcePath(PrefabName::ContainModelUIPrefab), BuildModelCard);
  resources.AddTemplate(ResourcePath(PrefabName::CategoryPrefab), BuildCategoryRow);
}

}  // namespace kitbloom
