/*
 * Lays out and drives the in-game screen: it gives loose parts their slots, shows the progress,
 * and finds or centres a slot for hints and the tutorial. Parts come in through
 * SetPartToScrollView, leave through RemovePartScrollView and return through
 * RevertPartToScrollView, with the same scale and position in the slot. Drag events stop and
 * restart the scrolling of the list, and the unlocked aids are kept in the shared variables, so
 * they outlast one showing of the screen.
 */
#include "slice_mode/ui_gameplay_v1.h"

#include <algorithm>
#include <cmath>

#include "core/data/game_data_mgr.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/screens/ui_mgr.h"
#include "core/tutorial_mgr.h"
#include "engine/device/log.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kitbloom {
namespace {

/// Of a part in its slot, against the model.
constexpr float part_scale = 0.6f;
/// Of a part in its slot, in canvas units.
constexpr Vec3 def_local_pos{0, 0, -300};

float ScaleInSlot() {
  // Divides out the canvas's own scale: at a canvas scale of 0.01 the part gets 60, which the
  // canvas brings back to 0.6.
  return part_scale / Variables().mainCanvasScale;
}

const CatalogueModel& CurrentModel() {
  return GameMgr::Instance().gameDataMgr->dataCategoryV1.GetCurrentModel();
}

}  // namespace

void UIGameplayV1::OnCreated() {
  InGameScreen::OnCreated();
  Screens().uIGameplayV1 = *this;
}

void UIGameplayV1::GetAllComponents() {
  InGameScreen::GetAllComponents();
  bt_view = Find("bt_view");
  bt_easymode_ = Find("bt_easymode");
  bt_autoassemble = Find("bt_autoassemble");
  list_ = PartList(GetNode(), Find("slotTemplate"));
}

void UIGameplayV1::SetUIEvents() {
  InGameScreen::SetUIEvents();
  BindControl("bt_easymode", Control::EasyMode, [this] { OnClickEasyMode(); });
  Bind("bt_autoassemble", [] { Events().onAutoAssemble(); });
}

void UIGameplayV1::AddDelegateEvent() {
  InGameScreen::AddDelegateEvent();
  Subscribe(Events().onBeginDragPart, &UIGameplayV1::OnBeginDragPart);
  Subscribe(Events().onEndDragPart, &UIGameplayV1::OnEndDragPart);
  Subscribe(Events().onSwitchPreview, &UIGameplayV1::OnSwitchPreview);
  Subscribe(Events().onSwitchEasymode, &UIGameplayV1::OnSwitchEasyMode);
  Subscribe(Events().onRunTutStep, &UIGameplayV1::OnRunTutStep);
}

void UIGameplayV1::SetlocalizeText() {
  Localize("txt_autoassemble", "auto_assemble");
}

void UIGameplayV1::OnShown() {
  InGameScreen::OnShown();
  Screens().uIGameplayV1 = *this;
  // The purchase counts for one visit, so it is forgotten on each showing.
  isPreviewBought_ = false;
  bt_autoassemble->SetActive(false);
  SetText("txt_modelname", CurrentModel().DisplayName());
  SetEasyModeUnlocked(Variables().unlock_easymode);
  // A locked aid must not stay on from an earlier game; an unlocked one keeps the player's last
  // choice.
  if (!Variables().unlock_easymode) OnSwitchEasyMode(false);
  AllowScrolling();
}

void UIGameplayV1::ShowBanner() {
  InGameScreen::ShowBanner();
  Find<UiRect>("containScrollview").SetAnchoredY(IsBannerLoaded() ? posYBanner : posYDef);
}

void UIGameplayV1::ResetStateUI() {
  for (Node* slot : list_.Content().GetNode().Children()) slot->Destroy();
  list_.Content().SetAnchoredX(0);
  icon_rotate_->SetActive(true);
  UpdateUIProcess(0, CurrentModel().PartCount());
}

void UIGameplayV1::UpdateUIProcess(int cntPartCorrect, int maxPart) const {
  ShowProgress(Find<Image>("go_process/imgProcess"), Find<Text>("go_process/txt_process"), cntPartCorrect,
               maxPart);
}

// The slot is as wide as the part's footprint is long, so the part has room however it is turned.
void UIGameplayV1::SetPartToScrollView(Node& part, int slot, Vec3 mainmodelLocalScale) const {
  // Takes x for all three axes, so the model's scale has to be uniform. A footprint of 3 by 4 has
  // a diagonal of 5, which is then scaled for the slot and padded on both sides.
  const Vec3 size = part.FindBelow<MeshRenderer>()->mesh->bounds.Extent() * mainmodelLocalScale.x;
  list_.SizeSlot(slot, std::hypot(size.x, size.z) * ScaleInSlot() + 2 * PartList::alignPart);
  list_.Hold(slot, part, def_local_pos, ScaleInSlot());
}

void UIGameplayV1::RemovePartScrollView(int slot) const {
  LogDebug("remove part");
  list_.HideSlot(slot);
}

void UIGameplayV1::RevertPartToScrollView(Node& part, int slot) const {
  list_.TakeBack(slot, part, def_local_pos, ScaleInSlot());
}

int UIGameplayV1::GetCurrentPartInView() const {
  const std::vector<UiRect*> slots = list_.ShownSlots();
  if (slots.empty()) return 0;
  // The view's middle in the content's coordinates: with a view 1000 wide and the content at -300,
  // it is 800.
  const float middle = list_.ViewWidth() / 2 - list_.Content().AnchoredPosition().x;
  const auto distance = [middle](const UiRect* slot) {
    return std::abs(slot->AnchoredPosition().x - middle);
  };
  // Returns the place among the content's children, not among the shown slots, since callers use
  // it as the slot's number. Of two equally near slots the earlier wins.
  return std::ranges::min(slots, {}, distance)->GetNode().SiblingIndex();
}

int UIGameplayV1::SetViewToCenterPart() const {
  const std::vector<UiRect*> slots = list_.ShownSlots();
  const UiRect& slot = *slots.at(RoundToInt(static_cast<float>(slots.size()) / 2));
  // The reverse of the sum in GetCurrentPartInView: a slot at 800 in a view 1000 wide puts the
  // content at -300.
  list_.Content().SetAnchoredX(list_.ViewWidth() / 2 - slot.AnchoredPosition().x);
  return slot.GetNode().SiblingIndex();
}

void UIGameplayV1::AllowScrolling() const {
  // Depends on the order of TutorialStep: in the steps before Preview the list stays still, so the
  // part that the tutorial points at can't be scrolled away.
  list_.View().horizontal = !Tutorial().isRunningTut || Tutorial().Step() >= TutorialStep::Preview;
}

}  // namespace kitbloom
