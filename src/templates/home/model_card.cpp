// A model's card, which fits any cell of a grid, and the breaking of a lock.

#include "engine/ui/canvas.h"
#include "home/catalogue/catalogue_tab.h"
#include "templates/home/home_templates.h"
#include "templates/kit/kit.h"

namespace kitbloom {
namespace {

/// From a card's edge to the marks in its corners.
constexpr float kMarkInset = 14;
/// Seconds into the breaking.
constexpr float kBurstAt = 0.6f, kGoneAt = 1.25f;

// The three tags start hidden. They all carry a zero offset because the column places them, from
// the card's top left corner downwards.
void AddPrices(Node& card) {
  Node& column = AddColumn(card, "prices", Fill(Insets::All(kMarkInset + 4)),
                           {.spacing = 8, .alignment = anchor::kTopLeft});
  Hidden(AddTag(column, "Flag ads", anchor::kTopLeft, {0, 0}, "video", "txt_cntAds"));
  Hidden(AddTag(column, "Flag gold", anchor::kTopLeft, {0, 0}, "coin", "txt_pricegold"));
  Hidden(AddTag(column, "Flag gem", anchor::kTopLeft, {0, 0}, "gem", "txt_pricegem"));
}

/// `side` is -1 for the left half and 1 for the right.
void AddLockHalf(Node& padlock, AnimationState& state, const std::string& sprite, float side) {
  // Both halves fill the same box, so together they look like one whole padlock until kBurstAt.
  // Then the left one, with `side` -1, drifts to x = -70 and rolls to 40 degrees, while the right
  // one mirrors it. Both hop up 26 units by 0.8 seconds and drop to -70 by 1.25.
  Node& half = AddPicture(padlock, "half", Fill(), sprite).GetNode();
  state.Track(half, property::AnchoredX, {{kBurstAt, 0}, {kGoneAt, side * 70, ease::Out}})
      .Track(half, property::AnchoredY,
             {{kBurstAt, 0}, {kBurstAt + 0.2f, 26, ease::Out}, {kGoneAt, -70, ease::In}})
      .Track(half, property::Roll, {{kBurstAt, 0}, {kGoneAt, side * -40, ease::Out}});
}

void AddSparkles(Node& burst, AnimationState& state) {
  constexpr Vec2 kSpots[] = {{-100, 62}, {96, 78}, {-78, -74}, {104, -46}, {-6, 116}};
  Node& sparkles = AddBox(burst, "sparkles");
  for (const Vec2 spot : kSpots)
    AddPicture(sparkles, "sparkle", Centered(Vec2(56), spot), "sparkle", palette::kSun);
  // Scaling the common box both enlarges the sparkles and drives them outwards: the one at {-100,
  // 62} starts in the middle and ends at {-110, 68.2}.
  state.Track(sparkles, property::Scale, {{kBurstAt, 0}, {kBurstAt + 0.35f, 1.1f, ease::Out}});
}

}  // namespace

void MakeLockBreakable(Node& lock, Node& badge, const Place& place) {
  Node& burst = Hidden(AddBox(lock, "burst", place));
  // The alpha track below fades the padlock and the sparkles together through this group.
  burst.Add<FadeGroup>();
  // The animator sits on `lock` and not on `burst`, because `burst` is inactive until this very
  // state turns it on.
  AnimationState& state = lock.Add<Animator>().AddState(CatalogueTab::StateAnimator_BreakLock);
  AddSparkles(burst, state);
  Node& padlock = AddBox(burst, "padlock");
  AddLockHalf(padlock, state, "lock_left", -1);
  AddLockHalf(padlock, state, "lock_right", 1);
  // The padlock pops up until 0.22 seconds, shakes with rolls to alternating sides until kBurstAt,
  // and bursts. The fade runs over the last 0.3 seconds, from 0.95 to 1.25. The badge stays off
  // for the whole state.
  state.Hold(badge, property::Active, 0)
      .Hold(burst, property::Active, 1)
      .Track(burst, property::Alpha, {{kGoneAt - 0.3f, 1}, {kGoneAt, 0}})
      .Track(padlock, property::Scale, {{0, 0.4f}, {0.22f, 1, ease::OutBack}})
      .Track(padlock, property::Roll,
             {{0.22f, 0}, {0.3f, 12}, {0.38f, -14}, {0.46f, 16}, {0.54f, -12}, {kBurstAt, 0}});
}

void BuildModelCard(Node& root) {
  Put(root, Centered({308, 366}));
  // The mark stands in while a thumbnail is being downloaded.
  MakeCard(root, {.picture = "logo_mark"});
  // Lowers the picture's top from MakeCard's 24 to 46 to make room for the progress bar, which
  // starts 18 units from the top. The name searched for is the default one of CardLook, and the
  // result is used unchecked, so the two must stay alike.
  Put(*root.FindChild("img_preview"), Fill({16, 46, 16, 84}));
  AddProgressBar(root, "process", "img_process", TopBand(18, kBarHeight, 40), kWhite);
  AddPrices(root);
  Hidden(AddPicture(root, "Flag special", At(anchor::kBottomLeft, {kMarkInset, 96}, Vec2(72)), "flag_special")
             .GetNode());
  Hidden(AddPicture(root, "Flag_new", At(anchor::kBottomRight, {-kMarkInset, 100}, {113, 60}), "flag_new")
             .GetNode());

  // The resting badge sits in the card's top right corner, but the breaking plays near the middle,
  // 30 units up and much larger.
  Node& lock = AddBox(AddBox(root, "go_lock"), "img_lock");
  Node& badge = AddIconBadge(lock, "badge", At(anchor::kTopRight, Vec2(-kMarkInset), Vec2(72)), "icon_lock",
                             palette::kInk);
  MakeLockBreakable(lock, badge, Centered(Vec2(190), {0, 30}));
}

}  // namespace kitbloom
