// The popups around locked models and categories.

#include "engine/ui/canvas.h"
#include "shop_popups/unlock/popup_buy_model.h"
#include "shop_popups/unlock/popup_new_category_unlocked.h"
#include "shop_popups/unlock/popup_not_enough.h"
#include "shop_popups/unlock/popup_unlock_pre_category.h"
#include "shop_popups/unlock/popup_video_not_available.h"
#include "templates/shop_popups/dialog.h"
#include "templates/shop_popups/popup_templates.h"

namespace kitbloom {
namespace {

void BuildBuyModel(Node& root) {
  const Dialog dialog = AddDialog(
      root, {.titleKey = "popup_buy_title", .plateHeight = 620, .textName = "", .bodyHeight = 2 * kGap});
  // At 580 in a plate 620 high, the preview keeps 20 units free above and below. It gets its name
  // here so that the screen can find it and fill it.
  AddEmblem(dialog.plate, "", {}, 580).SetName("img_preview");
  // The prices go inside the caption, beside the button's own text. Both take the same centred
  // place, so only one can sensibly show at a time.
  Node& caption =
      CaptionOf(AddButton(dialog.buttons, "bt_buy", Fill(), {.tone = tone::kTeal, .textName = "txt"}));
  AddAmount(caption, "priceGold", Centered(Vec2(kTagHeight)), {.textName = "txt_pricegold", .ink = kWhite});
  AddAmount(caption, "priceGem", Centered(Vec2(kTagHeight)),
            {.sprite = "gem", .textName = "txt_pricegem", .ink = kWhite});
}

void BuildVideoNotAvailable(Node& root) {
  // Leaves `closes` at its default, while the shortfall popups turn it off and have to be left
  // through a button.
  const Dialog dialog =
      AddDialog(root, {.titleKey = "popup_no_video_title", .tone = tone::kSky, .textName = "txt_content"});
  AddEmblem(dialog.plate, "video");
  // Offers gold as the other way to pay when no video can be had.
  AddGoldOffer(dialog.buttons, "txt_unlock");
}

// Shared by the three popups for a lack of money, gold or gems. It leaves the button row empty for
// the caller. The Dialog returned refers to nodes that the tree holds, so callers may keep just
// its `buttons`.
Dialog AddShortfall(Node& root, const std::string& picture) {
  const Dialog dialog =
      AddDialog(root, {.titleKey = "popup_short_title", .tone = tone::kSky, .closes = false});
  AddEmblem(dialog.plate, picture, {}, 300);
  return dialog;
}

// Offers a way to the shop, where BuildNotice can only be confirmed.
void BuildNotEnoughMoney(Node& root) {
  Node& buttons = AddShortfall(root, "Pictures/pack_gold_3").buttons;
  AddButton(buttons, "bt_cancel", Fill(), {.textName = "txt_cancel"});
  AddButton(buttons, "bt_goshop", Fill(), {.tone = tone::kTeal, .textName = "txt_goshop"});
}

// `picture` is the one thing that differs between gold and gems, so the registration passes it
// through a lambda.
void BuildNotice(Node& root, const std::string& picture) {
  AddButton(AddShortfall(root, picture).buttons, "bt_ok", Fill(),
            {.tone = tone::kTeal, .textName = "txt_ok"});
}

void BuildLockedCategory(Node& root) {
  const Dialog dialog =
      AddDialog(root, {.titleKey = "popup_locked_title", .closes = false, .textName = "", .bodyHeight = 340});
  AddEmblem(dialog.plate, "lock");
  // In the body of 340 units the description covers 20 to 200 from the top and the well 212 to
  // 300, so they don't touch. A longer text needs a higher body.
  AddText(dialog.body, "txt_description", TopBand(20, 180), "", text_style::kBody);
  Node& well = AddShape(dialog.body, "well", BottomBand(40, 88, 60), palette::kSand).GetNode();
  AddText(well, "txt_currentProcess", Fill({32, 0, 32, 0}), "");
  AddButton(dialog.buttons, "bt_confirm", Fill(), {.tone = tone::kTeal, .textName = "txt_confirm"});
}

/// The picture lies outside all that fades, so that it can fly on alone.
void BuildNewCategory(Node& root) {
  // The rays, the banner and the picture are all centred on this point, which the screen's class
  // owns. Changing it there moves them together.
  constexpr Vec2 kMiddle = PopupNewCategoryUnlocked::def_pos_imgcategory;
  Put(root, Fill());
  Image& dim = AddShape(root, "dim", Fill(), kDeepDim, 0);
  // Keeps touches from reaching the screen below.
  dim.takesTouches = true;
  Node& fading = dim.GetNode();
  // One group on the dim fades everything inside it, rays and banner included, with a single alpha
  // track.
  fading.Add<FadeGroup>();

  Node& rays = AddPicture(fading, "rays", Centered(Vec2(1500), kMiddle), "Backgrounds/rays",
                          palette::kViolet.WithAlpha(0.55f))
                   .GetNode();
  // Has no size and sits at the picture's centre, so scaling it makes the disc, ribbon and
  // confetti grow out of that point. The disc of 580 on the rim of 620 leaves a ring 20 wide.
  Node& banner = AddBox(fading, "banner", Centered(Vec2(0), kMiddle));
  AddShape(banner, "rim", Centered(Vec2(620)), palette::kSun);
  AddShape(banner, "disc", Centered(Vec2(580)), palette::kCream);
  AddRibbon(banner, "txt_unlock", Centered({920, 176}, {0, -420}), "", tone::kCoral, text_style::Line(72));
  AddConfetti(AddBox(banner, "confetti", Centered(Vec2(0))));
  AddPicture(root, "img_category", Centered(Vec2(460), kMiddle), "");

  // The animator sits on the root because its tracks reach several nodes below. No default state
  // is set here. Neither state has a track for `img_category`, so the picture keeps its full alpha
  // while the rest fades.
  Animator& animator = root.Add<Animator>();
  animator.AddState("show")
      .Track(fading, property::Alpha, {{0, 0}, {0.15f, 1, ease::Out}})
      .Track(banner, property::Scale, {{0, 0.6f}, {0.35f, 1, ease::OutBack}})
      .Track(rays, property::Roll, {{0, 0}, {3, -40, ease::Linear}});
  // Starts from full alpha, so playing it before "show" has finished fading in would make the dim
  // jump.
  animator.AddState("hide").Track(fading, property::Alpha, {{0, 1}, {0.25f, 0}});
}

}  // namespace

void RegisterUnlockPopups(Resources& resources) {
  AddScreen<PopupBuyModel>(resources, PopupName::PopupBuyModel, BuildBuyModel);
  AddScreen<PopupVideoNotAvailable>(resources, PopupName::PopupVideoNotAvailable, BuildVideoNotAvailable);
  AddScreen<PopupNotEnoughMoney>(resources, PopupName::PopupNotEnoughMoney, BuildNotEnoughMoney);
  // A builder takes the root alone, so a lambda supplies the picture.
  AddScreen<PopupNotEnoughGold>(resources, PopupName::PopupNotEnoughGold,
                                [](Node& root) { BuildNotice(root, "Pictures/pack_gold_1"); });
  AddScreen<PopupNotEnoughGem>(resources, PopupName::PopupNotEnoughGem,
                               [](Node& root) { BuildNotice(root, "Pictures/pack_gem_1"); });
  AddScreen<PopupUnlockPreCategory>(resources, PopupName::PopupUnlockPreCategory, BuildLockedCategory);
  AddScreen<PopupNewCategoryUnlocked>(resources, PopupName::PopupNewCategoryUnlocked, BuildNewCategory);
}

}  // namespace kitbloom
