// The slice-model mode's stage and its two screens.

#include "core/pool/prefabs_mgr.h"
#include "engine/resources/resources.h"
#include "slice_mode/assemble_v1_main_logic.h"
#include "slice_mode/cut_authoring.h"
#include "slice_mode/event_part_scroll_view.h"
#include "slice_mode/sliceable_simple.h"
#include "slice_mode/ui_gameplay_v1.h"
#include "slice_mode/ui_sumary_v1.h"
#include "templates/play/play_templates.h"
#include "templates/slice_mode/slice_templates.h"

namespace kitbloom {
namespace {

constexpr float kListHeight = PartList::def_height_scrollview;

void BuildSliceStage(Node& root) {
  // Added first, because BuildStage and the lines below need the controller to fill in its fields.
  auto& logic = root.Add<AssembleV1MainLogic>();
  BuildStage(root, logic);
  Node& pitch = root.AddChild("pointContainVerticle");
  // The turn is split over two nested nodes: whatever rotates the outer one carries the inner one
  // along, so the two angles stay independent. The outer node sits at the model's centre to make
  // that the pivot.
  pitch.SetLocalPosition(kModelCenter);
  logic.pointContainVerticle = pitch;
  logic.pointContainHorizontal = pitch.AddChild("pointContainHorizontal");
  // The part list is centred on posYDef, so this is its upper edge. With posYDef 300 and a list
  // 240 high, for example, the list would cover 180 to 420 and the turn area begin at 420, which
  // keeps swipes on the list from turning the model.
  AddTurnArea(root, "touchRotate", UIGameplayV1::posYDef + kListHeight / 2);
  root.Add<CutAuthoring>().trPlane = root.AddChild("plane");
}

void AddProgress(Node& controls) {
  Node& progress = AddBox(controls, "go_process", At(anchor::kTop, {0, -160}, {470, 60}));
  Image& fill = AddProgressBar(progress, "track", "imgProcess", At(anchor::kLeft, {0, 0}, {330, kBarHeight}));
  // The tint goes to the fill's parent, the track, not to the fill itself.
  TintedByMode(*fill.GetNode().Parent(), kWhite, kWhite.WithAlpha(0.22f));
  // The text starts one gap after the bar's 330 units.
  FollowDarkMode(AddText(progress, "txt_process", Fill({.left = 330 + kGap}), "",
                         text_style::Aligned(text_style::Line(42), anchor::kLeft)));
}

/// Violet while its aid is on, and marked with a video while that must be paid for.
void AddAidButton(Node& controls, std::string name, int row, const std::string& icon) {
  // Both faces show the same icon; the tone alone marks the aid as on.
  Node& button = AddToggleButton(controls, std::move(name), LeftButtonPlace(row),
                                 {.tone = tone::kViolet, .icon = icon}, {.icon = icon});
  // Starts hidden, so a button shows no video mark until the badge is switched on.
  Hidden(AddVideoBadge(button, "img_ads"));
}

void AddPartList(Node& tray) {
  // The band is given by its lower edge, hence half a height below posYDef, which puts the list's
  // middle there.
  Node& list =
      AddBox(tray, "containScrollview", BottomBand(UIGameplayV1::posYDef - kListHeight / 2, kListHeight));
  // It still reaches the screen's edge when a banner lifts it.
  AddTraySheet(list, Fill({.bottom = -UIGameplayV1::posYBanner}), 0.72f);
  AddScrollRow(list, "ScrollViewPart", Fill(), {.alignment = anchor::kLeft});
  // A hidden square, as wide as the list is high. It lies beside the scroll row, not in it, so it
  // takes up no room among the slots.
  Hidden(AddBox(list, "slotTemplate", Centered(Vec2(kListHeight)))).Add<EventPartScrollView>();

  // Its top is a gap and a button's height above the list, so its lower edge clears the list by
  // one gap.
  AddUndoButton(list, At(anchor::kTopLeft, {kScreenMargin, kGap + kIconButtonSize.y}, kIconButtonSize));
  Hidden(AddAutoAssembleButton(list, Around(anchor::kTop, {0, 10}, {440, 124}), ""));
}

void BuildInGameScreen(Node& root) {
  const InGameFrame frame = BuildInGameFrame(root);
  AddProgress(frame.controls);
  AddAidButton(frame.controls, "bt_view", 1, "icon_eye");
  AddAidButton(frame.controls, "bt_easymode", 2, "icon_wand");
  AddPartList(frame.tray);
  // Added after the whole tree is built, the reverse of the order in AddScreen, so the children
  // are there when the component joins.
  root.Add<UIGameplayV1>();
}

}  // namespace

void RegisterSliceMode(Resources& resources) {
  // The component name is a key for model data; renaming it here would leave models that use the
  // old name without a reader.
  resources.AddComponentReader("SliceableSimple", SliceableSimple::Read);
  resources.AddTemplate(ResourcePath(PrefabName::LogicGameV1Prefab), BuildSliceStage);
  resources.AddTemplate(ResourcePath(PopupName::UIGameplayV1), BuildInGameScreen);
  // The shared victory screen is laid out first, then this mode's own component is added to it.
  resources.AddTemplate(ResourcePath(PopupName::UISumaryV1), [](Node& root) {
    BuildVictoryScreen(root);
    root.Add<UISumaryV1>();
  });
}

}  // namespace kitbloom
