#include "templates/layer_mode/layer_mode.h"

#include "core/pool/prefabs_mgr.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "home/drag/image_preview_controller.h"
#include "layer_mode/assemble_v2_main_logic.h"
#include "layer_mode/event_part_scroll_view2.h"
#include "layer_mode/layer_model_config.h"
#include "layer_mode/part_model_config.h"
#include "layer_mode/ui_gameplay_v2.h"
#include "layer_mode/ui_sumary_v2.h"
#include "templates/play/play_templates.h"

namespace kitbloom {
namespace {

// Heights above the screen's bottom edge; the screen lifts them all to make room for a banner.
constexpr float kTrayTop = 631;
constexpr float kTabsTop = 737;
constexpr float kButtonRow = 843;
/// The victory's buttons end here.
constexpr float kOrbitBottom = 660;

/// From the screen's edges to what a layer may fill: under the victory's ribbon, and over the tabs
/// even when a banner has lifted them.
constexpr Insets kStage{.left = 30, .top = 244, .right = 30, .bottom = kTabsTop + 114};
/// Closer than this, a layer's facets would show.
constexpr float kMostFraming = 2.4f;

/// The strip of the tray that the progress takes, over the slots.
constexpr float kProgressHeight = kTrayTop - PartList::def_height_scrollview;

void AddTabStrip(Node& tray) {
  Node& strip = AddRow(tray, "tabLayers", BottomBand(kTrayTop, kTabsTop - kTrayTop, kGap),
                       {.spacing = 12, .sharesLength = true});
  Node& tab = AddTab(strip, "tabGroup", Fill(), {.textName = "txt_groupname"});
  TintedByMode(*tab.FindChild("active"), kWhite, kNightSheet);
  TintedByMode(*tab.FindChild("deactive"), palette::kInk.WithAlpha(0.1f), kNightSheet.WithAlpha(0.4f));
  FollowDarkMode(*tab.FindBelow<Text>());
  Node& tick = AddIconBadge(tab, "go_complete", Around(anchor::kTopRight, {-26, -2}, Vec2(56)), "icon_check");
  PopInWhenShown(Hidden(tick), tick);
}

void AddLayerArea(Node& tray) {
  Node& area = AddBox(AddBox(tray, "viewLayers"), "containLayer");
  Node& content = AddScrollRow(area, "ScrollViewPart", BottomBand(0, kTrayTop).Pivoted(anchor::kBottom), {});
  Put(content, At(anchor::kTopLeft, {0, -kProgressHeight}, {0, PartList::def_height_scrollview})
                   .Pivoted(anchor::kLeft));
  AddBox(content, "containPart", Centered(Vec2(0))).Add<EventPartScrollView2>();

  Node& view = *content.Parent();
  AddTraySheet(view, Fill(), 1).SetCornerRadius(kGap);
  // White parts would be lost on the sheet itself.
  Image& well = AddSheet(view, "well", Fill({.top = kProgressHeight + 12}), kWhite, kCardRadius);
  TintedByMode(well.GetNode(), Color::Hex(0xDFD9F0), kWhite.WithAlpha(0.14f));
  Node& progress = AddBox(view, "progress", TopBand(12, kProgressHeight - 12, 60));
  Node& room = AddBox(progress, "room", Fill({.right = 150}));
  Image& fill = AddProgressBar(room, "bar", "imgProcess", MiddleBand(0, kBarHeight));
  TintedByMode(*fill.GetNode().Parent(), palette::kSand, kWhite.WithAlpha(0.16f));
  FollowDarkMode(AddText(progress, "txt_process", At(anchor::kRight, {0, 0}, {140, 60}), {},
                         text_style::Aligned(text_style::kLabel, anchor::kRight)));
  content.MoveToLast();

  AddAutoAssembleButton(area, Around(anchor::kBottom, {0, kButtonRow}, {440, 124}), "Auto assemble");
}

void BuildInGameScreen(Node& root) {
  const InGameFrame frame = BuildInGameFrame(root);
  AddButton(frame.controls, "bt_view", LeftButtonPlace(1), {.icon = "icon_eye"});
  AddLayerArea(frame.tray);
  AddTabStrip(frame.tray);
  AddUndoButton(frame.tray, Around(anchor::kBottomLeft, {kScreenMargin + kIconButtonSize.x / 2, kButtonRow},
                                   kIconButtonSize));
  root.Add<UIGameplayV2>();
}

// A card that the player can push aside.
void BuildPreview(Node& root) {
  Put(root, Centered({500, 512}));
  Node& face = AddSlab(root, "card", Fill(), tone::kCream);
  AddPicture(face, "picture", Fill(Insets::All(16)), "");
  PopInWhenShown(root, *face.Parent());
  root.Add<ImagePreviewController>();
}

void BuildLayerLabel(Node& root) {
  Put(root, Centered(Vec2(0)));
  root.Add<UiLayer>(DrawLayer::Labels);
  // Low in the slot, where it hides none of a small silhouette.
  AddTag(root, "tag", anchor::kCenter, {0, -190}, "icon_lock", "txt_layer", tone::kViolet);
}

void BuildController(Node& root) {
  auto& logic = root.Add<AssembleV2MainLogic>();
  BuildStage(root, logic);
  Node& framing = root.AddChild("framing");
  logic.framing = framing.Add<LayerFraming>(SceneArea(kStage), kMostFraming);
  logic.trContainLayers = framing.AddChild("containLayers");
  AddTurnArea(root, "rangeRotate", kTabsTop);
  logic.rangeRotateComplete = Hidden(AddTurnArea(root, "rangeRotateComplete", kOrbitBottom));
}

}  // namespace

void RegisterLayerMode(Resources& resources) {
  resources.AddComponentReader("LayerModelConfig", LayerModelConfig::Read);
  resources.AddComponentReader("PartModelConfig", PartModelConfig::Read);

  resources.AddTemplate(ResourcePath(PopupName::UIGameplayV2), BuildInGameScreen);
  resources.AddTemplate(ResourcePath(PopupName::UISumaryV2), [](Node& root) {
    BuildVictoryScreen(root);
    root.Add<UISumaryV2>();
  });
  resources.AddTemplate(UIGameplayV2::kPreviewPath, BuildPreview);
  resources.AddTemplate(ResourcePath(PrefabName::TextMeshLayerPrefab), BuildLayerLabel);
  resources.AddTemplate(ResourcePath(PrefabName::LogicGameV2Prefab), BuildController);
}

}  // namespace kitbloom
