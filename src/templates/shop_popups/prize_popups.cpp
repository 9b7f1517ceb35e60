// The lucky wheel, a fairground stand under a sign with lamps, and the free reward.

#include <cmath>

#include "shop_popups/rewards/lamp_row.h"
#include "shop_popups/rewards/popup_luckyspin.h"
#include "shop_popups/rewards/popup_reward_free.h"
#include "templates/shop_popups/dialog.h"
#include "templates/shop_popups/popup_templates.h"

namespace kitbloom {
namespace {

// Canvas units. The face and the circle of lamps derive from this size, so changing it rescales
// them together. It is a float, so the ratios below don't truncate.
constexpr float kRimSize = 940;
/// The pictures' own proportions.
constexpr float kFaceSize = kRimSize * 720 / 840;
// About 428.6: 940 * 383 / 840.
constexpr float kLampRadius = kRimSize * 383 / 840;
constexpr int kRimLamps = 24;

// The wheel's top edge and the close button's place are computed from this size too, so a taller
// sign pushes the wheel down.
constexpr Vec2 kSignSize{780, 232};
constexpr int kSignLampsAcross = 10;

// Has the shape that an animator's track calls: a node and a value. It replaces the alpha alone
// and keeps the tint, and the node must carry an Image.
void LightAlpha(Node& light, float alpha) {
  Image& image = light.Require<Image>();
  image.SetColor(image.GetColor().WithAlpha(alpha));
}

// A dim disc that is there throughout, with a glow three times its size laid over it at alpha 0.
// The blink state holds the glow at full for 0.2 s and fades it out by 0.6 s. Each lamp has its
// own animator, so lamps can blink at different moments.
void AddLamp(Node& row, Vec2 position, float size, Color unlit) {
  Node& lamp = AddShape(row, "lamp", Centered(Vec2(size), position), unlit).GetNode();
  Image& light = AddPicture(lamp, "img_light", Centered(Vec2(3 * size)), "lamp_light", kWhite.WithAlpha(0));
  lamp.Add<Animator>()
      .AddState(LampRow::stateBlink)
      .Track(light.GetNode(), LightAlpha, {{0, 1}, {0.2f, 1}, {0.6f, 0}});
}

/// Its lamps run clockwise: along the top, and back along the bottom.
void AddSign(Node& stage) {
  // Flush with the stage's top edge.
  Node& sign = AddSlab(stage, "sign", At(anchor::kTop, {0, 0}, kSignSize), tone::kCoral, kPanelRadius);
  Localized(AddText(sign, "txt_title", Fill({48, 0, 48, 0}), "", text_style::Line(76), kWhite).GetNode(),
            "popup_spin_title");
  Node& lamps = AddBox(sign, "lightHead");
  lamps.Add<LampRow>();
  // Multiplying the whole vector by `side` mirrors both axes. With side 1, x runs from -324 to 324
  // at y 80; with side -1 it runs from 324 back to -324 at y -80. That keeps the twenty lamps in
  // clockwise order as children.
  for (float side : {1.f, -1.f}) {
    for (int i = 0; i < kSignLampsAcross; ++i) {
      const float across = 2.f * i / (kSignLampsAcross - 1) - 1;
      AddLamp(lamps, side * Vec2(across * (kSignSize.x / 2 - 66), 80), 24, Color::Hex(0xFFB3A3));
    }
  }
}

void AddWheel(Node& stage, const Place& place) {
  // The frame stands still. Just `main_wheel` and the segments inside it turn; the rim, lamps and
  // pointer are its siblings and keep their place.
  Node& frame = AddBox(stage, "wheel", place);
  Node& wheel = AddPicture(frame, "main_wheel", Centered(Vec2(kFaceSize)), "Pictures/wheel_face").GetNode();
  for (int i = 0; i < PopupLuckyspin::maxPart; ++i) {
    // A box of no size at the hub, so that rolling it swings its text and icon round the wheel's
    // centre, at 312 and 212 units from it.
    Node& segment = AddBox(wheel, "segment", Centered(Vec2(0)));
    // The float literal keeps the step from being truncated. With eight parts, for instance,
    // segment 2 would be rolled by 90 degrees.
    property::Roll(segment, 360.f / PopupLuckyspin::maxPart * i);
    AddText(segment, "txt_reward", Centered({220, 70}, {0, 312}), "", text_style::Line(56));
    AddPicture(segment, "icon_reward", Centered(Vec2(116), {0, 212}), "");
  }
  AddPicture(frame, "rim", Fill(), "Pictures/wheel_rim");

  Node& lamps = AddBox(frame, "lightBody");
  lamps.Add<LampRow>();
  for (int i = 0; i < kRimLamps; ++i) {
    // Sine gives x and cosine gives y, so the angle is measured clockwise from the top. Lamp 0 is
    // at the top, lamp 6, at 90 degrees, at the right.
    const float angle = glm::radians(360.f / kRimLamps * i);
    AddLamp(lamps, kLampRadius * Vec2(std::sin(angle), std::cos(angle)), 28, Color::Hex(0xC3B1FF));
  }
  AddPicture(frame, "pointer", Around(anchor::kTop, {0, -30}, {112, 144}), "wheel_pointer");
}

// The post rises from 280 to 480 units above the stage's bottom, past the wheel's lower edge at
// 356, so the wheel seems to rest on it.
void AddStand(Node& stage) {
  AddShape(stage, "post", At(anchor::kBottom, {0, 280}, {240, 200}), tone::kViolet.lip, 0);
  Node& foot =
      AddSlab(stage, "foot", At(anchor::kBottom, {0, 100}, {720, 244}), tone::kCream, kPanelRadius, 20);
  Node& button = AddToggleButton(foot, "bt_spin", Fill(Insets::All(36)), VideoButton("txt_spinads"),
                                 {.tone = tone::kTeal, .textName = "txt_spinfree"});
  // The toggle's two faces are made as "on" and "off". Once renamed they must be looked up as
  // "ads" and "free".
  button.FindChild("on")->SetName("ads");
  button.FindChild("off")->SetName("free");
  AddText(stage, "txt_comeback", BottomBand(0, 80), "",
          text_style::Outlined(text_style::kLabel, palette::kInk), kWhite);
}

/// A prize's picture over its amount.
Dialog AddPrizeDialog(Node& root, std::string titleKey, std::string pictureName) {
  // The frame that both prize popups share. The callers add the buttons, since those differ.
  // `pictureName` becomes the name of the picture's node, not of a sprite.
  const Dialog dialog = AddDialog(root, {.titleKey = std::move(titleKey),
                                         .tone = tone::kCoral,
                                         .closes = false,
                                         .plateHeight = 360,
                                         .textName = "",
                                         .bodyHeight = 180});
  AddEmblem(dialog.plate, "", {}, 250).SetName(std::move(pictureName));
  AddText(dialog.body, "txt_reward", Fill(), "", text_style::Line(104));
  AddConfetti(dialog.plate);
  return dialog;
}

void AddPrizePanel(Node& root) {
  // Built together with the wheel but hidden, so a prize can be shown without opening a second
  // popup.
  Node& panel = Hidden(AddBox(root, "popupReward"));
  // Dialog's members are references to nodes, so `buttons` stays valid after the temporary Dialog
  // is gone.
  Node& buttons = AddPrizeDialog(panel, "popup_prize_title", "icon_reward").buttons;
  // The wheel's close button stays in reach.
  panel.FindChild("dim")->Require<Image>().takesTouches = false;
  // Smaller text and icon than the stock video button has, as this row holds more than one button.
  ButtonLook video = VideoButton("txt_x2reward");
  video.style = text_style::Line(42);
  video.iconSize = 60;
  AddButton(buttons, "bt_x2reward", Fill(), video);
  // This button and the next differ in their node names alone. Both hold a `txt_collect`, so look
  // that text up from its button, not from the panel.
  AddButton(buttons, "bt_skip", Fill(), {.tone = tone::kTeal, .textName = "txt_collect"});
  AddButton(buttons, "bt_collect", Fill(), {.tone = tone::kTeal, .textName = "txt_collect"});
}

void BuildLuckyWheel(Node& root) {
  Node& stage = AddPopupStage(root, {1000, 1600});
  // The dim is the stage's parent, which must carry an Image.
  stage.Parent()->Require<Image>().SetColor(kDeepDim);
  // The wheel starts 232 + 72 = 304 units below the stage's top and ends at 1244 of 1600. The rays
  // use the same place, which centres them on the hub.
  const Place wheel = At(anchor::kTop, {0, -kSignSize.y - 72}, Vec2(kRimSize));
  AddPicture(AddBox(stage, "light", wheel), "rays", Centered(Vec2(1800)), "Backgrounds/rays",
             palette::kViolet.WithAlpha(0.45f));
  // The stand goes in before the wheel and the sign after it, so that the wheel covers the post.
  AddStand(stage);
  AddWheel(stage, wheel);
  AddSign(stage);
  // Placed 390 + 10 = 400 units right of the middle, at the sign's top right corner.
  AddCloseButton(stage, "bt_close",
                 Around(anchor::kTop, {kSignSize.x / 2 + 10, 0}, {kTouchSize, kTouchSize + kLip}));
  // Goes on the root, beside the stage and after it, so that it covers the whole wheel.
  AddPrizePanel(root);
}

void BuildFreeReward(Node& root) {
  AddButton(AddPrizeDialog(root, "popup_free_title", "img_reward").buttons, "bt_claim", Fill(),
            {.tone = tone::kTeal, .textName = "txt_claim"});
}

}  // namespace

void RegisterPrizePopups(Resources& resources) {
  // AddScreen adds the screen's component before the layout runs, so the component finds no
  // children yet at the moment it is added.
  AddScreen<PopupLuckyspin>(resources, PopupName::PopupLuckySpin, BuildLuckyWheel);
  AddScreen<PopupRewardFree>(resources, PopupName::PopupRewardFree, BuildFreeReward);
}

}  // namespace kitbloom
