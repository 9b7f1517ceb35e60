/*
 * Builds the victory screen out of rays behind a raised panel of rewards and buttons, and animates
 * its entrance. The default state shows everything at rest; the victory state fades the rays in
 * and pops the panel's pieces up one after another. On the way it calls the VictoryScreen
 * component, which the caller has to add to the same root.
 */
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "play/victory_screen.h"
#include "templates/play/play_templates.h"

namespace kitbloom {
namespace {

constexpr Vec2 kVideoButtonSize{680, 164};
/// Heights above the screen's bottom edge.
constexpr float kWayOnRow = 80, kVideoRow = 290, kRewardRow = 500;

Node& AddRays(Node& root) {
  Node& rays = AddPicture(root, "rays", Centered(Vec2(3200), kModelOffset), "Backgrounds/rays").GetNode();
  TintedByMode(rays, kWhite.WithAlpha(0.5f), kWhite.WithAlpha(0.07f));
  // Lets the animator fade the rays apart from the tint, which sets their strength in each mode.
  rays.Add<FadeGroup>();
  return rays;
}

Node& AddReward(Node& panel) {
  Node& reward = AddBox(panel, "reward", At(anchor::kBottom, {0, kRewardRow}, {440, 144}));
  Node& face = AddSlab(reward, "slab", Fill(), tone::kPlain, kPill);
  AddAmount(face, "amount", Fill(), {.textName = "txt_gold", .style = text_style::Line(72)});
  return reward;
}

// Both buttons fill the same box, so they share one spot and pop up as one piece, whichever is
// shown. If both are, the later one lies over the other.
Node& AddVideoButtons(Node& panel) {
  Node& videos = AddBox(panel, "videos", At(anchor::kBottom, {0, kVideoRow}, kVideoButtonSize));
  const ButtonLook look{.tone = tone::kSun, .icon = "icon_video", .iconSize = 84, .radius = 64};

  Node& bonus = CaptionOf(AddButton(videos, "bt_x2Gold", Fill(), look));
  AddText(bonus, "txt_x_reward", Centered({130, 100}), {}, text_style::kTitle);
  AddAmount(bonus, "amount", Centered({300, 100}),
            {.textName = "txt_bonusreward", .style = text_style::kTitle});

  Node& free = CaptionOf(AddButton(videos, "bt_watchfreeGold", Fill(), look));
  AddAmount(free, "amount", Centered({300, 100}), {.textName = "txt_freeGold", .style = text_style::kTitle});
  return videos;
}

// The two buttons and the gap take 156 + 56 + 520 = 732. The row is animated as a whole, so they
// arrive together.
Node& AddWaysOn(Node& panel) {
  Node& row = AddRow(panel, "waysOn", BottomBand(kWayOnRow, 164), {.spacing = 56});
  AddButton(row, "bt_replay", Centered({156, 164}), {.icon = "icon_replay", .iconSize = 84});
  AddButton(row, "bt_next", Centered({520, 164}),
            {.tone = tone::kTeal,
             .textName = "txt_next",
             .text = "Next",
             .style = text_style::kTitle,
             .radius = 64});
  return row;
}

}  // namespace

void BuildVictoryScreen(Node& root) {
  Put(root, Fill());
  Node& rays = AddRays(root);
  Node& panel = AddBox(root, "panel");
  panel.Add<UiLayer>(DrawLayer::Raised);

  Node& ribbon = AddBox(panel, "title", At(anchor::kTop, {0, -70}, {720, 168}));
  AddRibbon(ribbon, "txt_title", Fill(), "Well done!", tone::kCoral, text_style::kDisplay);
  // The order here is the order of appearance, and also the order in which the pieces are created.
  Node* const popping[] = {
      &ribbon,
      &AddReward(panel),
      &AddVideoButtons(panel),
      &AddButton(panel, "bt_download", At(anchor::kBottomLeft, {kScreenMargin, kRewardRow}, kIconButtonSize),
                 {.icon = "icon_download"}),
      &AddButton(panel, "bt_share", At(anchor::kBottomRight, {-kScreenMargin, kRewardRow}, kIconButtonSize),
                 {.icon = "icon_share"}),
      &AddWaysOn(panel),
  };

  auto& animator = root.Add<Animator>();
  AnimationState& still =
      animator.AddState(VictoryScreen::StateAnimator_default).Hold(rays, property::Alpha, 1);
  // Brings every piece back to full size, also after a victory state that was left halfway.
  for (Node* node : popping) still.Hold(*node, property::Scale, 1);

  AnimationState& victory = animator.AddState(VictoryScreen::StateAnimator_victory);
  victory.Track(rays, property::Alpha, {{0, 0}, {0.5f, 1}});
  // Timed to the reward, the second piece, which starts to pop at 0.3. The component is looked up
  // only when the cue fires, so it may be added after this function returns.
  victory.Cue(0.3f, [](Node& screen) { screen.Require<VictoryScreen>().ShowEffectTextReward(); });
  float start = 0.2f;
  for (Node* node : popping) {
    // The ribbon runs from 0.2 to 0.5, each next piece starts 0.1 later, and the last, the row of
    // ways on, ends at 1.0.
    victory.Track(*node, property::Scale, {{start, 0}, {start + 0.3f, 1, ease::OutBack}});
    start += 0.1f;
  }
}

}  // namespace kitbloom
