// The tutorial's eight pages: a few words in a bubble, and a hand that acts out the gesture or an arrow that
// points at the button.

#include "core/game_mgr.h"
#include "core/screens/ui_mgr.h"
#include "core/tutorial_mgr.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "home/ui_tutorial.h"
#include "slice_mode/assemble_v1_main_logic.h"
#include "slice_mode/ui_gameplay_v1.h"
#include "templates/play/play_templates.h"
#include "templates/slice_mode/slice_templates.h"

namespace kitbloom {
namespace {

/// What the buttons take of either side of the screen.
constexpr float kButtonColumn = kScreenMargin + kIconButtonSize.x + kGap;
constexpr float kBubbleHeight = 200;
constexpr float kArrowSize = 120;
constexpr Vec2 kHandSize{192, 232};
constexpr Vec2 kFingertip{76.f / 192, 1 - 8.f / 232};
/// In scene units: half the length of a swipe, and how far above the finger a dragged part floats.
constexpr float kHalfSwipe = 1.1f;
constexpr Vec3 kLift{0, AssembleLogic::distanceToTouch, 0};

/// A point of the scene. The pieces are cut at random, so where they lie is only known in play.
using Spot = Vec3 (*)();

Vec3 SlotAt(int slot) {
  return Screens().uIGameplayV1->List().Slot(slot).GetNode().Position();
}

Vec3 SlotInView() {
  return SlotAt(Screens().uIGameplayV1->GetCurrentPartInView());
}

Vec3 HintedSlot() {
  return SlotAt(Tutorial().indexPartTut);
}

Vec3 HintedHome() {
  return GameMgr::Instance().logicV1Controller->HomeOf(Tutorial().indexPartTut).Position();
}

/// Keeps its node on the line between two spots.
class Stroke final : public Component {
 public:
  Stroke(Spot from, Spot to) : from_(from), to_(to) {}

  /// For an animator: from 0 at the first spot to 1 at the second.
  static void Along(Node& node, float share) { node.Require<Stroke>().share_ = share; }

  void OnLateFrame() override { GetNode().SetPosition({Vec2(glm::mix(from_(), to_(), share_)), 0}); }

 private:
  Spot from_;
  Spot to_;
  float share_ = 0;
};

/// Takes its node out of the way of the real finger.
class ShyOfTouches final : public Component {
 public:
  void OnLateFrame() override {
    GetNode().Require<FadeGroup>().SetAlpha(GetWorld().GetInput().PointerHeld() ? 0 : 1);
  }
};

AnimationState& AddLoop(Node& node) {
  auto& animator = node.Add<Animator>();
  animator.defaultState = "loop";
  return animator.AddState("loop").Looping();
}

Node& AddPage(Node& steps, const Place& bubblePlace) {
  Node& page = Hidden(AddBox(steps, "step_" + std::to_string(steps.ChildCount() + 1)));
  Node& bubble = *AddSlab(page, "bubble", bubblePlace, tone::kViolet).Parent();
  TextStyle style = text_style::kBody;
  style.size = 44;
  style.lineSpacing = 1.2f;
  style.leastScale = kLeastTextSize / style.size;
  AddText(bubble, "txt_tut", Fill({32, 10, 32, 10 + kLip}), "", style, kWhite);
  PopInWhenShown(bubble, bubble);
  return page;
}

Node& AddGesturePage(Node& steps) {
  return AddPage(steps, TopBand(kScreenMargin, kBubbleHeight, kButtonColumn));
}

/// It comes down, takes `seconds` over its way, rests and lifts again. Returns the node at its fingertip.
Node& AddHand(Node& page, Spot from, Spot to, float seconds) {
  Node& guide = AddBox(page, "guide");
  guide.Add<FadeGroup>();
  guide.Add<ShyOfTouches>();
  Node& tip = AddBox(guide, "fingertip", Centered(Vec2(0)));
  tip.Add<Stroke>(from, to);
  tip.Add<FadeGroup>();
  Node& touch = AddShape(tip, "touch", Centered(Vec2(110)), palette::kViolet.WithAlpha(0.45f)).GetNode();
  Node& hand = AddPicture(tip, "hand",
                          Centered(kHandSize, (0.5f - kFingertip) * kHandSize).Pivoted(kFingertip), "hand")
                   .GetNode();

  const float down = 0.45f, start = down + 0.15f, end = start + seconds, up = end + seconds / 3;
  AddLoop(tip)
      .Track(tip, property::Alpha, {{0, 0}, {0.2f, 1}, {up + 0.3f, 1}, {up + 0.5f, 0}, {up + 0.7f, 0}})
      .Track(tip, Stroke::Along, {{start, 0}, {end, 1}})
      .Track(hand, property::Scale, {{0.2f, 1.15f}, {down, 0.92f}, {up, 0.92f}, {up + 0.2f, 1.15f}})
      .Track(touch, property::Scale, {{down - 0.1f, 0}, {start, 1, ease::OutBack}, {up, 1}, {up + 0.15f, 0}});
  return tip;
}

// A dragged part floats above the finger, so a dot stands in for it and comes to rest in a ring on its home.
void AddDragPage(Node& steps) {
  Node& page = AddGesturePage(steps);
  Node& target = AddBox(page, "target", Centered(Vec2(0)));
  target.Add<Stroke>(HintedHome, HintedHome);
  AddPicture(target, "rim", Centered(Vec2(132)), "target");
  AddLoop(target).Track(target, property::Scale, {{0, 0.9f}, {0.6f, 1.1f}, {1.2f, 0.9f}});

  Node& tip = AddHand(
      page, HintedSlot, [] { return HintedHome() - kLift; }, 1.1f);
  constexpr int kBeads = 6;
  for (int bead = 1; bead <= kBeads; ++bead) {
    const Vec2 place = Vec2(kLift) / kCanvasScale * (static_cast<float>(bead) / kBeads);
    Node& rim = AddShape(tip, "bead", Centered(Vec2(bead == kBeads ? 60 : 26), place), kWhite).GetNode();
    AddShape(rim, "dot", Fill(Insets::All(5)), palette::kViolet);
  }
}

/// `side` is -1 for a button of the left column and 1 for one of the right.
void AddButtonPage(Node& steps, float side, int row) {
  const Vec2 corner = side < 0 ? anchor::kTopLeft : anchor::kTopRight;
  const float top = LeftButtonPlace(row).offsetMax.y, y = top - kIconButtonSize.y / 2;
  const float arrowX = kButtonColumn + kGap + kArrowSize / 2;
  const Vec2 size{kCanvasWidth - 2 * kButtonColumn - kGap - kArrowSize, kBubbleHeight};

  // From the second row on, the bubble stays clear of the progress bar.
  const Vec2 offset{-side * (arrowX + kArrowSize / 2), row == 0 ? top : top - kGap};
  Node& page = AddPage(steps, At(corner, offset, size));
  Node& holder = AddBox(page, "guide", Around(corner, {-side * arrowX, y}, Vec2(0)));
  Node& arrow = AddPicture(holder, "arrow", Centered(Vec2(kArrowSize)), "arrow").GetNode();
  property::Roll(arrow, 90 * side);
  AddLoop(arrow).Track(arrow, property::AnchoredX, {{0, 0}, {0.4f, 36 * side}, {0.8f, 0}});
}

void BuildTutorial(Node& root) {
  Put(root, Fill());
  Node& steps = AddBox(root, "steps");
  AddDragPage(steps);
  AddHand(
      AddGesturePage(steps), [] { return kModelCenter + kRight * kHalfSwipe; },
      [] { return kModelCenter - kRight * kHalfSwipe; }, 0.6f);
  AddHand(
      AddGesturePage(steps), [] { return kModelCenter + kUp * kHalfSwipe; },
      [] { return kModelCenter - kUp * kHalfSwipe; }, 0.6f);
  AddHand(AddGesturePage(steps), SlotInView, SlotInView, 0.03f);
  AddDragPage(steps);
  AddButtonPage(steps, -1, 1);
  AddButtonPage(steps, 1, 0);
  AddButtonPage(steps, -1, 2);
  root.Add<UITutorial>();
}

}  // namespace

void RegisterTutorial(Resources& resources) {
  resources.AddTemplate(ResourcePath(PopupName::UITutorial), BuildTutorial);
}

}  // namespace kitbloom
