// The layered in-game screen's tabs and part lists. Lengths are canvas units.
#include <algorithm>

#include "core/game_events.h"
#include "core/general_variables.h"
#include "core/pool/prefabs_mgr.h"
#include "core/text/ultils_funtion.h"
#include "engine/math/random.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "layer_mode/assemble_v2_main_logic.h"
#include "layer_mode/layer_model_config.h"
#include "layer_mode/ui_gameplay_v2.h"

namespace kitbloom {
namespace {

/// A part whose height lies outside these is scaled to the nearer one.
constexpr float min_height_part = 90, max_height_part = 500;
/// Where a part and a locked copy's label lie in their slot.
constexpr Vec3 def_local_pos{0, 0, -500}, kLabelPosition{0, 0, -1000};

/// Above the screen's bottom edge, without a banner.
constexpr float kListHeight = 631, kTabsY = 684, kButtonsY = 843;
// Added to the heights above while a banner is loaded: the tabs go from 684 to 794, and the list
// grows from 631 to 741.
constexpr float kBannerHeight = 110;

// The label has to be stored before LockLayer, which shows it only if txtmesh_layer is set.
// ActiveLayer later hides it through the same field.
void LabelAndLock(LayerModelConfig& copy, Node& slot) {
  Node& label = Prefabs().GetPrefab(PrefabName::TextMeshLayerPrefab).Copy(&slot);
  label.Require<UiRect>().SetAnchoredPosition3D(kLabelPosition);
  label.FindBelow<Text>()->SetText(copy.layerName);
  copy.txtmesh_layer = label;
  copy.LockLayer();
}

// A part without a LayerModelConfig is an ordinary one and can't be locked, so only its required
// parts decide.
bool CanBePlaced(const Node& part) {
  const auto* copy = part.Get<LayerModelConfig>();
  return !(copy && copy->isLocked) && AssembleV2MainLogic::CheckAllRequirePartCorrected(part);
}

}  // namespace

// The layers must come in the order of their indexLayer, because views are appended here and
// looked up by that number. There must be at least one, or selecting tab 0 throws. The alignment
// comes last, as it goes through all the views.
void UIGameplayV2::CreateViewModelUI(const std::vector<GroupLayerModel>& layers) {
  for (const GroupLayerModel& layer : layers) AddLayerView(layer);
  TabViewLayerClickEvent(0);
  AlignViewWithBanner();
}

void UIGameplayV2::AddLayerView(const GroupLayerModel& layer) {
  const int index = layer.indexLayer;
  Node& tab = tabGroup_prefab_->Copy(tabGroup_prefab_->Parent());
  tab.SetActive(true);
  // Captures the number and not the view, since viewLayers_ may move its elements as it grows.
  tab.Require<Button>().onClick.Add([this, index] { TabViewLayerClickEvent(index); });
  FindIn<Text>(tab, "txt_groupname").SetText(layer.layer_name);

  // Unlike the tab, the area isn't switched on: it stays hidden like its prefab until its tab is
  // selected.
  Node& area = containLayerUI_prefab_->Copy(containLayerUI_prefab_->Parent());
  Node& autoAssemble = FindIn(area, "bt_autoassemble");
  autoAssemble.SetActive(false);
  autoAssemble.Require<Button>().onClick.Add([index] { Events().onAutoAssembleV2(index); });

  viewLayers_.push_back({tab, area, autoAssemble, PartList(area, *contain_part_scrollview_prefab_), {}});
  // Looks the view up by index, so it has to follow the push_back.
  UpdateUIProcess(index, layer.PartCorrect(), layer.MaxPart());
}

void UIGameplayV2::TabViewLayerClickEvent(int indexLayer) const {
  const ViewLayerModel& chosen = viewLayers_.at(indexLayer);
  // Pressing the selected tab again raises no second onActiveLayer. The first selection gets past
  // this because new areas are hidden.
  if (chosen.containLayer->IsActiveSelf()) return;
  for (const ViewLayerModel& view : viewLayers_) {
    view.containLayer->SetActive(&view == &chosen);
    FindIn(*view.bt_tab, "active").SetActive(&view == &chosen);
    FindIn(*view.bt_tab, "deactive").SetActive(&view != &chosen);
  }
  // During this event currentLayerModel still holds the layer that is being left, so swapping the
  // two lines would change what handlers read there.
  Events().onActiveLayer(indexLayer);
  Variables().currentLayerModel = indexLayer;
}

void UIGameplayV2::AlignViewWithBanner() const {
  const float lift = IsBannerLoaded() ? kBannerHeight : 0;
  trTabs_->SetAnchoredY(kTabsY + lift);
  Find<UiRect>("bt_undo").SetAnchoredY(kButtonsY + lift);
  for (const ViewLayerModel& view : viewLayers_) {
    view.bt_autoassemble->Require<UiRect>().SetAnchoredY(kButtonsY + lift);
    view.list.View().GetRect().SetHeight(kListHeight + lift);
  }
}

// Slots must be filled in order from 0, since partScales grows by one at each call and is later
// read by slot position.
void UIGameplayV2::SetPartToScrollView(Node& part, int indexLayer, int indexPart, Vec3 mainmodelLocalScale) {
  const float canvasScale = Variables().mainCanvasScale;
  const Vec3 size =
      UltilsFuntion::CalculateBoundGroupModel(part).Extent() / mainmodelLocalScale.x / canvasScale;
  // A height of 50 gives 1.8 and one of 1000 gives 0.5, so they end at 90 and 500; a height of 200
  // keeps 1. A flat part also keeps 1, which avoids dividing by zero.
  const float factor = size.y > 0 ? std::clamp(size.y, min_height_part, max_height_part) / size.y : 1;

  ViewLayerModel& view = viewLayers_.at(indexLayer);
  // The margin on both sides is scaled along with the part.
  UiRect& slot = view.list.SizeSlot(indexPart, (size.x + 2 * PartList::alignPart) * factor);
  view.list.Hold(indexPart, part, def_local_pos, view.partScales.emplace_back(factor / canvasScale));
  // Comes after Hold so that the part stays the slot's first child, where GetRandomIndexPart looks
  // for it, with the label behind it.
  if (auto* copy = part.Get<LayerModelConfig>()) LabelAndLock(*copy, slot.GetNode());
}

// The slot is hidden and not destroyed, so the positions of the others don't shift and
// RevertPartToScrollView can fill it again.
void UIGameplayV2::RemovePartScrollView(int indexLayer, int indexPart) const {
  viewLayers_.at(indexLayer).list.HideSlot(indexPart);
}

void UIGameplayV2::RevertPartToScrollView(Node& part, int indexLayer, int indexPart) const {
  const ViewLayerModel& view = viewLayers_.at(indexLayer);
  view.list.TakeBack(indexPart, part, def_local_pos, view.partScales.at(indexPart));
}

void UIGameplayV2::UpdateUIProcess(int indexLayer, int cntPartCorrect, int maxPart) const {
  const Node& area = *viewLayers_.at(indexLayer).containLayer;
  ShowProgress(FindIn<Image>(area, "imgProcess"), FindIn<Text>(area, "txt_process"), cntPartCorrect, maxPart);
}

// Tells an empty list from one whose parts all have to wait by testing the slots both before and
// after the filter.
int UIGameplayV2::GetRandomIndexPart() const {
  const PartList& list = viewLayers_.at(Variables().currentLayerModel).list;
  std::vector<UiRect*> slots = list.ShownSlots();
  if (slots.empty()) return kNoPartLeft;
  std::erase_if(slots, [](const UiRect* slot) { return !CanBePlaced(slot->GetNode().Child(0)); });
  if (slots.empty()) return kNoPartReady;

  const UiRect& slot = *GetWorld().GetRandom().Pick(slots);
  const float middle = list.ViewWidth() / 2;
  // Puts the slot in the middle of the view, but never moves the content right of 0, which would
  // leave a gap before the first slot. In a view 1000 wide, a slot at 800 gives -300, and one at
  // 200 gives 300, cut to 0.
  list.Content().SetAnchoredX(std::min(middle - slot.AnchoredPosition().x, 0.f));
  // The content holds nothing but slots, hidden ones included, so the sibling index is the slot
  // position.
  return slot.GetNode().SiblingIndex();
}

}  // namespace kitbloom
