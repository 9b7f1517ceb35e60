/*
 * Builds the game's own adverts in three formats from a list of toy pictures and translated texts.
 * LayOutHouseAdvert picks the layout: a banner strip, a poster whose toys pop in, or a clip in
 * which toys parade above a countdown panel. The layouts share the helpers for the ad mark, the
 * spotlight and the corners. Animations are declared as timed tracks when the nodes are made, so
 * nothing here has to update them later.
 */
#include "templates/adverts/house_adverts.h"

#include "core/text/localize_mgr.h"
#include "engine/motion/animator.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "templates/kit/kit.h"

namespace kitbloom {
namespace {

using Pictures = std::span<const std::string>;

constexpr int kParadeLength = 4;
// Four toys at 1.3 seconds make a parade of 5.2 seconds.
constexpr float kSecondsInParade = 1.3f;

const std::string& Say(std::string_view key) {
  return LocalizeMgr::GetLocalizeString(key);
}

const std::string& Nth(Pictures pictures, std::size_t index) {
  // Wraps round, so a short list repeats: with three pictures, index 4 gives picture 1. The list
  // must not be empty, or this divides by zero.
  return pictures[index % pictures.size()];
}

/// Plays whenever `node` is shown, also while the game is paused.
AnimationState& AddMotion(Node& node) {
  Animator& animator = node.Add<Animator>();
  animator.realTime = true;
  animator.defaultState = "play";
  return animator.AddState("play");
}

void PopIn(Node& node, float delay) {
  // Full size is reached 0.3 seconds after `delay`; OutBack overshoots a little before it settles.
  AddMotion(node).Track(node, property::Scale, {{delay, 0}, {delay + 0.3f, 1, ease::OutBack}});
}

void AddAdMark(Node& parent, Vec2 point, Vec2 offset) {
  Node& mark = AddTag(parent, "ad_mark", point, offset, "", "txt_ad_mark", tone::kSun);
  mark.FindBelow<Text>()->SetText(Say("ad_mark"));
}

/// The wash, and a sunburst around a disc for a toy to stand in. Returns the disc.
Node& AddSpotlight(Node& root, const std::string& wash, float up, float size) {
  // Added from back to front: the wash, the rays, then the disc that the toy stands on.
  AddBackdrop(root, "backdrop", wash);
  AddPicture(root, "rays", Centered(Vec2(2400), {0, up}), "Backgrounds/rays", kWhite.WithAlpha(0.55f));
  return AddPicture(root, "spotlight", Centered(Vec2(size), {0, up}), "Backgrounds/halo",
                    kWhite.WithAlpha(0.6f))
      .GetNode();
}

/// The mark and the cross, in the upper corners.
void AddCorners(Node& root) {
  AddAdMark(root, anchor::kTopLeft, {kScreenMargin, -kScreenMargin - kGap});
  AddCloseButton(root, "bt_ad_close",
                 At(anchor::kTopRight, Vec2(-kScreenMargin), {kTouchSize, kTouchSize + kLip}));
}

void LayOutBanner(Node& root, Pictures pictures) {
  constexpr float kToySize = 124;
  constexpr int kToyCount = 3;
  AddSheet(root, "sheet", Fill(), palette::kViolet, kCardRadius);
  AddAdMark(root, anchor::kLeft, {kGap, 0});
  // The right inset covers three toys of 124 plus 12 between them, 408 in all, and one more gap,
  // so the slogan never runs under them. It follows kToyCount and kToySize.
  AddText(root, "txt_ad_slogan", Fill({160, 0, kToyCount * (kToySize + 12) + kGap, 0}), Say("ad_banner"),
          text_style::Line(42), kWhite);
  for (int i = 0; i < kToyCount; ++i) {
    // Counts from the right edge: the first toy is the rightmost, and each next one stands 136
    // further left.
    const Place place = At(anchor::kRight, {-kGap - i * (kToySize + 12), 0}, Vec2(kToySize));
    Node& disc = AddShape(root, "toy", place, palette::kCream).GetNode();
    AddPicture(disc, "picture", Fill(Insets::All(8)), Nth(pictures, i));
  }
  // A bare box with a button, added last so that none of the shapes before it lies on top.
  AddBox(root, "bt_ad_link").Add<Button>();
}

void LayOutPoster(Node& root, Pictures pictures) {
  Node& spotlight = AddSpotlight(root, "Backgrounds/peach", 130, 640);
  PopIn(AddPicture(spotlight, "toy", Fill(), Nth(pictures, 0)).GetNode(), 0);
  AddPicture(root, "logo", Centered({500, 361}, {0, 700}), "Pictures/logo");
  AddRibbon(root, "txt_ad_slogan", Centered({920, kButtonHeight}, {0, -250}), Say("ad_poster"));

  constexpr const char* kBacks[] = {"card_sky", "card_mint", "card_lilac"};
  for (int i = 0; i < 3; ++i) {
    // The centres are at -316, 0 and 316; with cards 288 wide that leaves 28 between them.
    Node& face = AddSlab(root, "card", Centered({288, 300}, {316.f * (i - 1), -514}));
    AddBox(face, "back", Fill(Insets::All(12))).Add<Image>(LoadSprite(kBacks[i]), kWhite, kButtonRadius - 12);
    // Starts at picture 1, because picture 0 already stands in the spotlight.
    AddPicture(face, "toy", Fill(Insets::All(kGap)), Nth(pictures, i + 1));
    // Scales the face's parent, so the whole slab pops in and not just its face. The delays of
    // 0.08, 0.16 and 0.24 seconds bring the cards in from left to right.
    PopIn(*face.Parent(), 0.08f * (i + 1));
  }

  Node& buttons = AddButtonRow(root, BottomBand(80, kButtonHeight, 80));
  AddButton(buttons, "bt_ad_link", Fill(),
            {.icon = "icon_star", .textName = "txt_ad_link", .text = Say("ad_link")});
  AddButton(buttons, "bt_ad_continue", Fill(),
            {.tone = tone::kTeal, .textName = "txt_ad_continue", .text = Say("ad_continue")});
  AddCorners(root);
}

/// The toys take the spotlight in turn, and each leaves its picture in a row below.
void AddParade(Node& root, Pictures pictures) {
  Node& spotlight = AddSpotlight(root, "Backgrounds/lilac", 130, 800);
  // The rays, the toys and the kept pictures all have their tracks in this one state, so they run
  // on one clock and can't drift apart.
  AnimationState& motion = AddMotion(root);
  motion.Track(*root.FindChild("rays"), property::Roll,
               {{0, 0}, {kParadeLength * kSecondsInParade, -40, ease::Linear}});
  for (int i = 0; i < kParadeLength; ++i) {
    // Toy 2, for example, has the spotlight from 2.6 to 3.9 seconds.
    const float from = i * kSecondsInParade;
    const float until = from + kSecondsInParade;
    Node& toy = AddPicture(spotlight, "toy", Fill(Insets::All(64)), Nth(pictures, i)).GetNode();
    // Grows in 0.35 seconds, holds, and shrinks away in the last 0.15. It reaches 0 just as the
    // next toy starts, so two never share the spotlight.
    motion.Track(toy, property::Scale,
                 {{from, 0}, {from + 0.35f, 1, ease::OutBack}, {until - 0.15f, 1}, {until, 0, ease::In}});
    motion.Track(toy, property::Roll, {{from, 14}, {from + 0.45f, -4}, {until, 3}});

    // Centres the row whatever its length: four wells stand at -348, -116, 116 and 348, and being
    // 200 wide they leave 32 between them.
    const Vec2 offset{232 * (i - (kParadeLength - 1) / 2.f), -420};
    Node& well = AddShape(root, "well", Centered(Vec2(200), offset), kWhite.WithAlpha(0.7f)).GetNode();
    Node& kept = AddPicture(well, "toy", Fill(Insets::All(16)), Nth(pictures, i)).GetNode();
    // The small copy appears 0.3 to 0.6 seconds into the toy's turn, while the big one is still in
    // the spotlight.
    motion.Track(kept, property::Scale, {{from + 0.3f, 0}, {from + 0.6f, 1, ease::OutBack}});
  }
}

void LayOutClip(Node& root, Pictures pictures) {
  // Goes first, since it lays the full backdrop that the ribbon, the panel and the corners have to
  // be drawn over.
  AddParade(root, pictures);
  AddRibbon(root, "txt_ad_slogan", Centered({800, 168}, {0, 670}), Say("ad_parade"), tone::kCoral,
            text_style::kDisplay);

  Node& panel = AddSlab(root, "countdown", BottomBand(80, 232, 80), tone::kPlain, kPanelRadius);
  AddPicture(panel, "gift", At(anchor::kLeft, {36, 0}, Vec2(140)), "gift");
  AddText(panel, "txt_ad_reward", Fill({190, 30, 190, 100}), Say("ad_reward"));
  AddProgressBar(panel, "bar", "img_ad_time", BottomBand(56, kBarHeight + 8, 200));
  Node& disc = AddShape(panel, "disc", At(anchor::kRight, {-40, 0}, Vec2(128)), palette::kSun).GetNode();
  AddText(disc, "txt_ad_time", Fill(), "", text_style::kDisplay);
  AddCorners(root);
}

}  // namespace

void LayOutHouseAdvert(Node& root, AdFormat format, Pictures pictures) {
  // There is no default case, so a new AdFormat needs its own case here, or its advert stays
  // blank.
  switch (format) {
    case AdFormat::Banner:
      return LayOutBanner(root, pictures);
    case AdFormat::Interstitial:
      return LayOutPoster(root, pictures);
    case AdFormat::Rewarded:
      return LayOutClip(root, pictures);
  }
}

}  // namespace kitbloom
