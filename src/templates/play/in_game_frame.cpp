/*
 * Builds what the in-game screens have in common and gives their root its animator.
 * BuildInGameFrame lays down the background, two boxes as large as the screen, the header and the
 * loading cover, then hands the boxes to the caller, which fills them. Two states drive the tray,
 * the controls and the halo together: the default shows them, and the victory state fades them and
 * drops the tray. The remaining functions are pieces that a caller places itself.
 */
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "play/in_game_screen.h"
#include "templates/play/play_templates.h"

namespace kitbloom {
namespace {

// From the top of one button in a column to the top of the next.
constexpr float kButtonPitch = kIconButtonSize.y + kGap;
constexpr float kHaloSize = 940;
/// Further than any list reaches up the screen.
constexpr float kTrayDrop = 1200;

constexpr Color kNight = Color::Hex(0x241D33);

// Offsets from a top anchor go down as y falls, so each further row subtracts one pitch: row 2
// starts two pitches under row 0.
Place RightButtonPlace(int row) {
  return At(anchor::kTopRight, {-kScreenMargin, -kScreenMargin - row * kButtonPitch}, kIconButtonSize);
}

/// Returns the halo behind the model.
Node& AddBackground(Node& root) {
  AddBackdrop(root, "img_bg", "Backgrounds/peach");
  Node& halo =
      AddPicture(root, "halo", Centered(Vec2(kHaloSize), kModelOffset), "Backgrounds/halo").GetNode();
  TintedByMode(halo, kWhite.WithAlpha(0.4f), kWhite.WithAlpha(0.07f));
  return halo;
}

void AddHeader(Node& controls) {
  // The title keeps 190 free at both sides, where the columns of buttons stand.
  FollowDarkMode(
      AddText(controls, "txt_modelname", TopBand(kScreenMargin, 120, 190), {}, text_style::kTitle));
  AddButton(controls, "bt_pause", LeftButtonPlace(0), {.icon = "icon_pause"});
  Node& hint = AddButton(controls, "bt_hint", RightButtonPlace(0), {.tone = tone::kSun, .icon = "icon_bulb"});
  AddCountBadge(FaceOf(hint), "badge", "txt_hint");
  AddButton(controls, "bt_ads", RightButtonPlace(1), {.tone = tone::kSky, .icon = "icon_video"});

  Node& rotate = AddIcon(controls, "icon_rotate", RightButtonPlace(2), "icon_rotate").GetNode();
  rotate.SetLocalScale(Vec3(0.75f));
  TintedByMode(rotate, palette::kInk.WithAlpha(0.35f), kWhite.WithAlpha(0.45f));
}

// It hides the model's cutting and sorting at the start of every game.
void AddCover(Node& root) {
  Node& cover = AddShape(root, "img_load", Fill(), palette::kCream, 0).GetNode();
  TintedByMode(cover, palette::kCream, kNight);
  cover.Add<UiLayer>(DrawLayer::Raised);
  // The alpha track below acts through this FadeGroup.
  cover.Add<FadeGroup>();
  auto& animator = cover.Add<Animator>();
  animator.defaultState = InGameScreen::stateLoad_hide;
  animator.realTime = true;
  // The cover stays opaque until 0.35 and is gone by 0.6.
  animator.AddState(InGameScreen::stateLoad_hide).Track(cover, property::Alpha, {{0.35f, 1}, {0.6f, 0}});
}

// Has the form of an animated property, so a state can hold it like an alpha: 1 lets the node take
// touches, 0 stops it. The node must already have a FadeGroup.
void TakesTouches(Node& node, float value) {
  node.Require<FadeGroup>().takesTouches = value > 0;
}

// Both states write the same properties of the same nodes, so a return to the default undoes all
// of the victory. Whatever is added to one needs its counterpart in the other.
void AddStates(Node& root, const InGameFrame& frame, Node& halo) {
  auto& animator = root.Add<Animator>();
  AnimationState& playing = animator.AddState(InGameScreen::stateAnimator_default);
  for (Node* box : {&frame.tray, &frame.controls, &halo}) {
    box->Add<FadeGroup>();
    playing.Hold(*box, property::Alpha, 1).Hold(*box, TakesTouches, 1);
  }
  playing.Hold(frame.tray, property::AnchoredY, 0);

  AnimationState& won = animator.AddState(InGameScreen::stateAnimator_hideScrollView);
  for (Node* box : {&frame.tray, &frame.controls, &halo}) {
    // Touches stop at once, while the fade still takes 0.3, so a button that is fading out can't
    // be pressed.
    won.Track(*box, property::Alpha, {{0, 1}, {0.3f, 0}}).Hold(*box, TakesTouches, 0);
  }
  won.Track(frame.tray, property::AnchoredY, {{0, 0}, {0.4f, -kTrayDrop, ease::In}});
}

}  // namespace

InGameFrame BuildInGameFrame(Node& root) {
  Put(root, Fill());
  Node& halo = AddBackground(root);
  // Braces evaluate from left to right, so the tray becomes the earlier child.
  const InGameFrame frame{AddBox(root, "tray"), AddBox(root, "controls")};
  frame.controls.Add<UiLayer>(DrawLayer::Raised);
  AddHeader(frame.controls);
  // Shares the pause button's place but hangs on the root, so the victory's fade of the controls
  // leaves it alone.
  AddButton(root, "bt_back", LeftButtonPlace(0), {.icon = "icon_back"}).Add<UiLayer>(DrawLayer::Raised);
  AddCover(root);
  // Comes after the boxes and the halo exist, since the states refer to those nodes.
  AddStates(root, frame, halo);
  return frame;
}

Place LeftButtonPlace(int row) {
  return At(anchor::kTopLeft, {kScreenMargin, -kScreenMargin - row * kButtonPitch}, kIconButtonSize);
}

Node& AddUndoButton(Node& parent, const Place& place) {
  Node& button = AddButton(parent, "bt_undo", place, {.icon = "icon_undo"});
  button.Add<UiLayer>(DrawLayer::Raised);
  return button;
}

Node& AddAutoAssembleButton(Node& parent, const Place& place, std::string text) {
  Node& button = AddButton(parent, "bt_autoassemble", place,
                           {.tone = tone::kViolet,
                            .textName = "txt_autoassemble",
                            .text = std::move(text),
                            .style = text_style::kLabel});
  button.Add<UiLayer>(DrawLayer::Raised);
  PopInWhenShown(button, button);
  return button;
}

Image& AddTraySheet(Node& parent, const Place& place, float opacity) {
  Image& sheet = AddSheet(parent, "sheet", place, kWhite);
  // The opacity goes into both colours, so a change of mode keeps it.
  TintedByMode(sheet.GetNode(), kWhite.WithAlpha(opacity), kNightSheet.WithAlpha(opacity));
  return sheet;
}

Text& FollowDarkMode(Text& text) {
  // The text's present colour becomes its light one, so set the colour before this call.
  TintedByMode(text.GetNode(), text.GetColor(), palette::kCream);
  return text;
}

}  // namespace kitbloom
