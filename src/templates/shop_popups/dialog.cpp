/*
 * Assembles popups from a shared form and supplies the pieces that go into it. AddDialog stacks a
 * plate, a body and a row of buttons from top to bottom, derives the panel's height from them, and
 * returns the three for the caller to fill. The emblem and the confetti play by themselves,
 * without a call from the screen.
 */
#include "templates/shop_popups/dialog.h"

#include "engine/motion/particles.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"

namespace kitbloom {
namespace {

/// Of the panel's frame, the lip included.
constexpr float kFootroom = 80;

// The position is measured from the plate's middle, and the size is the side of a square.
struct Sparkle {
  Vec2 position;
  float size;
};

constexpr Sparkle kSparkles[] = {{{-270, 80}, 64}, {{-205, -85}, 40}, {{275, -60}, 60}, {{215, 95}, 38}};

}  // namespace

// With the default look, the plate starts at kPopupHeadroom - 20, the body 320 lower and the
// buttons another 200 below that. A taller plate or body thus pushes down what follows and
// lengthens the panel.
Dialog AddDialog(Node& root, const DialogLook& look) {
  const float bodyTop = kPopupHeadroom - 20 + look.plateHeight;
  const float buttonsTop = bodyTop + look.bodyHeight;
  Node& panel = AddPopupFrame(root, {.height = buttonsTop + kButtonHeight + kFootroom,
                                     .ribbon = look.tone,
                                     .closeName = look.closes ? "bt_close" : ""});
  // Needs the finished frame, whose ribbon holds the title.
  if (!look.titleKey.empty()) Localized(*root.FindDescendant("txt_title"), look.titleKey);

  Node& plate =
      AddPlate(panel, TopBand(bodyTop - look.plateHeight, look.plateHeight, kPopupPadding), look.tone.face);
  Node& body = AddBox(panel, "body", TopBand(bodyTop, look.bodyHeight, kPopupPadding));
  if (!look.textName.empty()) AddText(body, look.textName, Fill({0, 20, 0, 20}), "", text_style::kBody);
  return {plate, body, AddButtonRow(panel, TopBand(buttonsTop, kButtonHeight, kPopupPadding))};
}

Node& AddPlate(Node& panel, const Place& place, Color color) {
  Node& plate = AddShape(panel, "plate", place, Mix(color, kWhite, 0.74f), kButtonRadius).GetNode();
  // Clear of the round corners, which a clip can't follow.
  Node& window = AddBox(plate, "window", Fill({kButtonRadius / 3, 0, kButtonRadius / 3, 0}));
  // The rays and the glow are larger than a plate of the usual height, and would spill over the
  // panel without this clip. The sparkles hang on the plate itself and aren't clipped.
  window.Add<Clip>();
  AddPicture(window, "rays", Centered(Vec2(860)), "Backgrounds/rays", kWhite.WithAlpha(0.55f));
  AddPicture(window, "glow", Centered(Vec2(560)), "glow", kWhite.WithAlpha(0.9f));
  for (const Sparkle& sparkle : kSparkles) {
    AddPicture(plate, "sparkle", Centered(Vec2(sparkle.size), sparkle.position), "sparkle");
  }
  return plate;
}

Node& AddEmblem(Node& plate, const std::string& sprite, Color disc, float size) {
  const Place place = Centered(Vec2(size));
  // The name's prefix decides: "icon_eye" gets a disc, while "Pictures/pack_hint_1" stands alone
  // and ignores the disc's colour.
  Node& emblem = sprite.starts_with("icon_") ? AddIconBadge(plate, "emblem", place, sprite, disc)
                                             : AddPicture(plate, "emblem", place, sprite).GetNode();
  Animator& animator = emblem.Add<Animator>();
  // The pop runs on real time, not on the game's clock.
  animator.realTime = true;
  animator.defaultState = "pop";
  // Starts at half size and tilted by 14, and is upright at full size by 0.36. Both tracks share
  // their times so that they land together.
  animator.AddState("pop")
      .Track(emblem, property::Scale, {{0.05f, 0.5f}, {0.36f, 1, ease::OutBack}})
      .Track(emblem, property::Roll, {{0.05f, -14}, {0.36f, 0, ease::OutBack}});
  return emblem;
}

void AddConfetti(Node& node) {
  // The directions span nearly the whole upper half, from 10 to 170.
  node.Add<ParticleSystem>(ParticleSystem::Settings{
      .sprite = LoadSprite("confetti"),
      .colors = {palette::kCoral, palette::kTeal, palette::kSun, palette::kViolet, palette::kSky},
      .count = 44,
      .startLifetime = 1.4f,
      .direction = {10, 170},
      .speed = {4, 11},
      .size = {0.14f, 0.24f},
      .spin = {-240, 240},
      .flutter = {0.6f, 2},
      .gravity = 7,
      .drag = 2.4f,
  });
}

ButtonLook VideoButton(std::string textName) {
  return {.tone = tone::kSun, .icon = "icon_video", .textName = std::move(textName)};
}

Node& AddGoldOffer(Node& buttons, std::string textName) {
  Node& button =
      AddButton(buttons, "bt_buy", Fill(),
                {.tone = tone::kTeal, .textName = std::move(textName), .style = text_style::kLabel});
  // Goes into the caption after the button's own text, so the price follows the words.
  AddAmount(CaptionOf(button), "priceGold", Centered(Vec2(kTagHeight)),
            {.textName = "txt_pricegold", .ink = kWhite});
  return button;
}

}  // namespace kitbloom
