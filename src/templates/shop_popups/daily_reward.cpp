// The daily reward's page: two rows of three days, and the seventh across the whole width.

#include "shop_popups/rewards/ui_daily_reward.h"
#include "templates/shop_popups/dialog.h"
#include "templates/shop_popups/popup_templates.h"

namespace kitbloom {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kDaySize{264, 300};
// Three days of 264 and two gaps: 792 + 2 * kGap. The last day takes all of it.
constexpr float kPageWidth = kColumns * kDaySize.x + (kColumns - 1) * kGap;
constexpr float kPageHeight = 3 * kDaySize.y + 2 * kGap;
constexpr float kLabelHeight = 68;

// The currency names both nodes: "gold" gives a box "gold" with a text "txt_gold".
void AddGain(Node& row, const std::string& currency, const std::string& sprite) {
  Node& gain = AddBox(row, currency, Centered({200, 210}));
  AddPicture(gain, "icon", At(anchor::kTop, {0, -8}, Vec2(128)), sprite);
  AddText(gain, "txt_" + currency, BottomBand(6, 64), "", text_style::Line(50));
}

/// A sheet's corners need more height than the label has, so the card's colour covers the rest.
void AddHeader(Node& face, Color color, Color cardColor) {
  // The hem ends at kLabelHeight + kCardRadius and has to reach the sheet's end at 2 *
  // kCardRadius, so the radius must not exceed the label's height. It must also be added after the
  // sheet to cover it.
  AddSheet(face, "header", TopBand(0, 2 * kCardRadius), color, kCardRadius);
  AddShape(face, "hem", TopBand(kLabelHeight, kCardRadius), cardColor, 0);
}

void AddDay(Node& page, int index) {
  const bool last = index == UIDailyReward::maxDayInView - 1;
  // Index 4 is column 1 of row 1, one step right and one down. Index 6 is column 0 of row 2, which
  // lets the wide card start at the page's left edge.
  const Vec2 corner = Vec2(index % kColumns, -(index / kColumns)) * (kDaySize + kGap);
  Node& day = AddBox(page, "day", At(anchor::kTopLeft, corner, {last ? kPageWidth : kDaySize.x, kDaySize.y}));

  const Tone card = last ? Tone{Color::Hex(0xEDE6FF), Color::Hex(0xD3C6F5), palette::kInk} : tone::kPlain;
  AddHeader(AddSlab(day, "slab", Fill(), card, kCardRadius, 8), last ? palette::kViolet : palette::kSky,
            card.face);

  // Today's card lies over the plain one, and under what both show.
  constexpr float kRim = 10;
  constexpr Color kLit = Color::Hex(0xFFF3CB);
  Node& light = Hidden(AddBox(day, "highLight"));
  // The radius grows by the same 10 as the rim, so the border stays equally wide around the
  // corners.
  AddShape(light, "rim", Fill(Insets::All(-kRim)), palette::kSun, kCardRadius + kRim);
  AddHeader(AddShape(light, "face", Fill(), kLit, kCardRadius).GetNode(), palette::kCoral, kLit);

  AddText(day, "txt_day", TopBand(0, kLabelHeight, 12), "", text_style::Line(40), kWhite);
  // One gain of 200 fits a day of 264. The last day holds all three at once: 3 * 200 + 2 * 48 =
  // 696.
  Node& gains = AddRow(day, "gains", Fill({.top = kLabelHeight, .bottom = 8}), {.spacing = last ? 48.f : 0});
  AddGain(gains, "gold", "coin");
  AddGain(gains, "gem", "gem");
  AddGain(gains, "hint", "hint");

  // Added last, so it pales the whole card, the highlight included.
  Node& veil =
      Hidden(AddShape(day, "Claimed", Fill(), palette::kCream.WithAlpha(0.5f), kCardRadius).GetNode());
  Node& rim = AddShape(veil, "tick", Around(anchor::kRight, {-62, 6}, Vec2(96)), kWhite).GetNode();
  AddIconBadge(rim, "badge", Fill(Insets::All(8)), "icon_check");
  // Showing the veil pops only the tick; the veil itself appears at once.
  PopInWhenShown(veil, rim);
}

void BuildDailyReward(Node& root) {
  constexpr float kSides = 60;
  Node& panel = AddPopupFrame(root, {.width = kPageWidth + 2 * kSides, .height = kPageHeight + 400});
  Node& page = AddBox(panel, "rewards", TopBand(kPopupHeadroom - 10, kPageHeight, kSides));
  // All days carry the same name, so only their order among the page's children tells them apart.
  for (int i = 0; i < UIDailyReward::maxDayInView; ++i) AddDay(page, i);

  const Place foot = BottomBand(kSides, kButtonHeight, kSides);
  Node& buttons = AddRow(panel, "buttons", foot);
  AddButton(buttons, "bt_x2Reward", Centered({476, kButtonHeight}), VideoButton("txt_x2reward"));
  AddButton(buttons, "bt_collect", Centered({340, kButtonHeight}),
            {.tone = tone::kTeal, .textName = "txt_collect"});

  // Takes the same strip as the buttons and, added later, lies over them.
  Node& notice = AddShape(panel, "go_collected", foot, palette::kSand, kButtonRadius).GetNode();
  AddText(notice, "txt_collected", Fill({32, 0, 32, 0}), "");
}

}  // namespace

void RegisterDailyReward(Resources& resources) {
  AddScreen<UIDailyReward>(resources, PopupName::UIDailyReward, BuildDailyReward);
}

}  // namespace kitbloom
