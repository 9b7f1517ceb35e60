// The shop's page: a shelf of three packs for each currency, and the removal of adverts below them. It has a
// card for each row of the shop table.

#include "shop_popups/ui_shop.h"
#include "templates/home/home_templates.h"
#include "templates/shop_popups/dialog.h"
#include "templates/shop_popups/popup_templates.h"

namespace kitbloom {
namespace {

// All that differs between shelves. `currency` is a key for several names: "gold" yields the items
// "gold 1" to "gold 3", the pictures "pack_gold_1" to "pack_gold_3", the tag "currency_gold" and
// its text "txt_gold".
struct Shelf {
  /// What its packs' ids and pictures start with, and what its balance is called.
  std::string currency;
  // Kept apart from `currency` because the two can differ: gold is drawn with "coin".
  std::string sprite;
  std::string titleKey;
  Tone tone;
  std::string card;
  // Last, so that a shelf can leave it out of its initializer; the hints' shelf alone sets it to
  // false.
  bool showsBalance = true;
};

constexpr int kPacksOnShelf = 3;
constexpr float kPadding = 20;
constexpr float kHeadingHeight = 112;
constexpr float kShelfWidth = 1080 - 2 * kScreenMargin;
// Three cards have four gaps around them, so four paddings come off the width before it is
// divided. On a shelf 1020 wide, for example, a card would be (1020 - 80) / 3, about 313.
constexpr Vec2 kCardSize{(kShelfWidth - (kPacksOnShelf + 1) * kPadding) / kPacksOnShelf, 440};
// 112 + 440 + 40 + 8 = 600. The last 8 matches the depth that AddShelf passes for the board.
constexpr float kShelfHeight = kHeadingHeight + kCardSize.y + 2 * kPadding + 8;
constexpr float kRemoveAdsHeight = 260;

// Both prices lie at the same centred place and would overlap if they showed together. The node
// names tell them apart, and they are the same on every card.
void AddBuyButton(Node& item, const Place& place) {
  Node& caption = CaptionOf(AddButton(item, "bt_buy", place, {.tone = tone::kTeal, .radius = 36}));
  const Place price = Centered(Vec2(kTagHeight));
  constexpr TextStyle kStyle = text_style::kLabel;
  AddAmount(caption, "priceGold", price, {.textName = "txt_priceGold", .style = kStyle, .ink = kWhite});
  AddAmount(caption, "priceGem", price,
            {.sprite = "gem", .textName = "txt_priceGem", .style = kStyle, .ink = kWhite});
}

// `down` is the distance from the top of the page to the top of the card. It is negated for the
// corner because y grows upwards.
void AddPack(Node& items, const Shelf& shelf, int index, float down) {
  // Indices count from 0, names from 1: index 0 gives "gold 1" at x 20. The node's name has a
  // space before the number, the picture's an underscore.
  const std::string number = std::to_string(index + 1);
  const Vec2 corner{kPadding + index * (kCardSize.x + kPadding), -down};
  Node& item = AddBox(items, shelf.currency + ' ' + number, At(anchor::kTopLeft, corner, kCardSize));
  item.Add<Image>(LoadSprite(shelf.card), kWhite, kCardRadius);
  Node& stand = AddBox(item, "stand", TopBand(12, 236));
  AddPicture(stand, "glow", Centered(Vec2(300)), "glow");
  AddPicture(stand, "picture", Fill(), "Pictures/pack_" + shelf.currency + '_' + number);
  AddText(item, "txt_reward", BottomBand(132, 72, 12), "", text_style::kButton);
  AddBuyButton(item, BottomBand(16, kTouchSize, 16));
}

void AddShelf(Node& shelves, Node& items, const Shelf& shelf, float down) {
  // The board starts 20 units lower and is 20 shorter, so its bottom still lies at `down +
  // kShelfHeight` while the heading overlaps its top edge.
  AddSlab(shelves, "board", TopBand(down + 20, kShelfHeight - 20), tone::kPlain, kButtonRadius, 8);
  Node& heading = AddSlab(shelves, "heading", TopBand(down, kHeadingHeight), shelf.tone);
  constexpr TextStyle kStyle = text_style::Aligned(text_style::kButton, anchor::kLeft);
  // The wide right inset keeps the title clear of the balance tag.
  Localized(
      AddText(heading, "txt_shelf", Fill({.left = 44, .right = 400}), "", kStyle, shelf.tone.ink).GetNode(),
      shelf.titleKey);
  if (shelf.showsBalance) {
    AddTag(heading, "currency_" + shelf.currency, anchor::kRight, {-20, 0}, shelf.sprite,
           "txt_" + shelf.currency);
  }
  // The cards go into `items`, not onto the board, though their positions are measured from the
  // same page top. They start 132 units below the shelf's top and end at 572, which leaves 28 of
  // its 600 below them.
  for (int i = 0; i < kPacksOnShelf; ++i) AddPack(items, shelf, i, down + kHeadingHeight + kPadding);
}

void AddRemoveAds(Node& items, float down) {
  // Named by the screen's own constant, so that the layout and the code that seeks the pack can't
  // drift apart.
  Node& item = AddBox(items, UIShop::kRemoveAdsPack, TopBand(down, kRemoveAdsHeight));
  Node& face = AddSlab(item, "board", Fill(), tone::kPlain, kButtonRadius, 8);
  Node& stand = AddBox(face, "stand", At(anchor::kLeft, {kPadding, 0}, Vec2(212)));
  stand.Add<Image>(LoadSprite("card_rose"), kWhite, kCardRadius);
  AddPicture(stand, "picture", Fill(Insets::All(6)), "Pictures/pack_no_ads");

  // The left inset of 260 clears the picture's stand, which ends at 20 + 212 = 232; the right one
  // leaves room for the buy button.
  Node& words = AddBox(face, "words", Fill({260, 30, 310, 24}));
  AddText(words, "txt_reward", TopBand(0, 80), "", text_style::Aligned(text_style::kButton, anchor::kLeft));
  TextStyle note = text_style::Aligned(text_style::kBody, anchor::kLeft);
  note.size = 38;
  // A ratio to the text's own size, so it has to be computed after `size` is set. It stops
  // shrinking at kLeastTextSize.
  note.leastScale = kLeastTextSize / note.size;
  Localized(AddText(words, "txt_note", Fill({.top = 80}), "", note, palette::kFadedInk).GetNode(),
            "remove_ads_note");
  AddBuyButton(face, At(anchor::kRight, {-kPadding - 16, 0}, {kCardSize.x - 48, kTouchSize}));
}

void BuildShop(Node& root) {
  const Shelf shelves[] = {
      {"gold", "coin", "shop_gold", tone::kSun, "card_butter"},
      {"gem", "gem", "shop_gems", tone::kViolet, "card_lilac"},
      {"hint", "hint", "shop_hints", tone::kSky, "card_sky", false},
  };
  Put(root, Fill());
  // Takes touches so that they don't pass through to what lies behind the page.
  AddShape(root, "background", Fill(), palette::kCream, 0).takesTouches = true;
  Node& content = AddScrollColumn(root, "list", HomeListWindow(),
                                  {.padding = {.top = 12, .bottom = 110}, .fitsContent = true});
  Node& page = AddBox(content, "page");
  // Boards and headings are kept out of `ContentItems`, whose children are then the packs alone:
  // nine cards and the removal of adverts.
  Node& furniture = AddBox(page, "shelves");
  Node& items = AddBox(page, "ContentItems");

  // Running distance from the page's top. With a gap of 24, for example, the shelves would start
  // at 0, 624 and 1248, and the removal of adverts at 1872.
  float down = 0;
  for (const Shelf& shelf : shelves) {
    AddShelf(furniture, items, shelf, down);
    down += kShelfHeight + kGap;
  }
  AddRemoveAds(items, down);
  // Sized last, since the height is known only once everything is stacked. The scroll column fits
  // itself to its content, so a wrong height here would cut off the scrolling.
  Put(page, Centered({kShelfWidth, down + kRemoveAdsHeight}));
}

}  // namespace

void RegisterShop(Resources& resources) {
  AddScreen<UIShop>(resources, PopupName::UIShop, BuildShop);
}

}  // namespace kitbloom
