/*
 * Runs the layered in-game screen from creation to victory, passing button presses on as events
 * and showing what the game reports back. GetAllComponents finds the prefabs once, and each game's
 * tabs and areas are copied from them and destroyed again in ResetStateUI. viewLayers_ is indexed
 * by layer, and the handlers look their layer up in it. Undo and hint act on currentLayerModel,
 * the selected layer.
 */
#include "layer_mode/ui_gameplay_v2.h"

#include "core/data/game_data_mgr.h"
#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/screens/popup_mgr.h"
#include "core/screens/ui_mgr.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace kitbloom {
namespace {

/// Where the preview picture lies until the player moves it.
constexpr Vec2 kPreviewPosition{0, 572};

}  // namespace

void UIGameplayV2::OnCreated() {
  InGameScreen::OnCreated();
  Screens().uIGameplayV2 = this;
}

// The tab and area prefabs are found as the first child of their parents, which is where
// AddLayerView later puts the copies, so this has to run before any copy is made.
void UIGameplayV2::GetAllComponents() {
  InGameScreen::GetAllComponents();
  trTabs_ = Find<UiRect>("tabLayers");
  tabGroup_prefab_ = trTabs_->GetNode().Child(0);
  containLayerUI_prefab_ = Find("viewLayers").Child(0);
  contain_part_scrollview_prefab_ = FindIn(*containLayerUI_prefab_, "containPart");
  // A list's content must hold nothing but its slots.
  contain_part_scrollview_prefab_->SetParent(&GetNode());
  for (const Ref<Node>& prefab :
       {tabGroup_prefab_, containLayerUI_prefab_, contain_part_scrollview_prefab_}) {
    prefab->SetActive(false);
  }
  // Copied once under the popup canvas, outside this screen's own node, so hiding the screen
  // doesn't hide it. That is why ResetStateUI and HideForVictory turn it off themselves.
  img_preview_ = GetWorld().GetResources().Template(kPreviewPath).Copy(Popups().trCanvasPopupGameplay.Get());
}

void UIGameplayV2::AddDelegateEvent() {
  InGameScreen::AddDelegateEvent();
  Subscribe(Events().onBeginDragPartV2, &UIGameplayV2::OnBeginDragPart);
  Subscribe(Events().onEndDragPartV2, &UIGameplayV2::OnEndDragPart);
  Subscribe(Events().onLayerComplete, &UIGameplayV2::OnLayerComplete);
  Subscribe(Events().onShowAssembleV2, &UIGameplayV2::OnShowAssemble);
}

void UIGameplayV2::OnShown() {
  InGameScreen::OnShown();
  Screens().uIGameplayV2 = this;

  CatalogueModel& model = GameMgr::Instance().gameDataMgr->dataCategoryV2.GetCurrentModel();
  SetText("txt_modelname", model.DisplayName());
  icon_rotate_->SetActive(model.Info().isShowIconRotate);
  img_preview_->SetActive(false);
  img_preview_->Require<UiRect>().SetAnchoredPosition(kPreviewPosition);
  FindIn<Image>(*img_preview_, "picture").SetSprite(model.Thumbnail());
}

// Destroys only the copies. The hidden prefabs stay for the next game.
void UIGameplayV2::ResetStateUI() {
  for (const ViewLayerModel& view : viewLayers_) {
    view.bt_tab->Destroy();
    view.containLayer->Destroy();
  }
  viewLayers_.clear();
  img_preview_->SetActive(false);
}

void UIGameplayV2::HideForVictory() {
  InGameScreen::HideForVictory();
  img_preview_->SetActive(false);
}

void UIGameplayV2::OnClickUndo() {
  Events().onUndoStepV2(Variables().currentLayerModel);
}

void UIGameplayV2::OnClickHint() {
  // GetRandomIndexPart looks the selected layer up with at(), which throws when there are no
  // views.
  if (viewLayers_.empty()) return;
  const int position = GetRandomIndexPart();
  // Slots remain, but each part is a locked copy or waits for others, so the player gets a text
  // and no hint event is raised.
  if (position == kNoPartReady) {
    Popups().ShowPopupText(GameConfig::TEXT_HINT_FAILED, CanvasType::CanvasPopupGameplay);
  } else {
    Events().onShowHintV2(Variables().currentLayerModel, position);
  }
}

void UIGameplayV2::OnClickView() {
  img_preview_->SetActive(!img_preview_->IsActiveSelf());
}

// Stops the list from scrolling sideways while a part is dragged out of it; OnEndDragPart lets it
// scroll again.
void UIGameplayV2::OnBeginDragPart(int indexLayer, int) {
  viewLayers_.at(indexLayer).list.View().horizontal = false;
}

void UIGameplayV2::OnEndDragPart(int indexLayer, int) {
  viewLayers_.at(indexLayer).list.View().horizontal = true;
}

void UIGameplayV2::OnLayerComplete(int indexLayer, bool isComplete) {
  // A layer that has no tab yet is ignored here, where at() would throw.
  if (indexLayer >= std::ssize(viewLayers_)) return;
  FindIn(*viewLayers_[indexLayer].bt_tab, "go_complete").SetActive(isComplete);
}

void UIGameplayV2::OnShowAssemble(int indexLayer, bool isShow) {
  viewLayers_.at(indexLayer).bt_autoassemble->SetActive(isShow);
}

}  // namespace kitbloom
