// The header and the tab bar that frame the home pages.

#include "engine/ui/button.h"
#include "home/ui_main_home.h"
#include "templates/home/home_templates.h"
#include "templates/kit/kit.h"

namespace kitbloom {
namespace {

void AddBalances(Node& header) {
  constexpr Vec2 kPillSize{350, kTouchSize};
  Node& line = AddBox(header, "balances", TopBand(32, 124, kScreenMargin));
  AddCurrencyPill(line, "currency_gold", At(anchor::kLeft, {0, 0}, kPillSize), {});
  // The second pill starts where the first ends plus one gap, at x = 350 + kGap.
  AddCurrencyPill(line, "currency_gem", At(anchor::kLeft, {kPillSize.x + kGap, 0}, kPillSize),
                  {.sprite = "gem", .textName = "txt_gem"});
  AddButton(line, "bt_setting", At(anchor::kRight, {0, 0}, {116, 124}),
            {.icon = "icon_settings", .iconSize = 76, .radius = kCardRadius});
}

// Returns the face and not the button, so that the dots and badges which AddRewards hangs on it
// sink with it under the finger.
Node& AddRewardButton(Node& row, std::string name, const Tone& tone, std::string icon, std::string key) {
  const ButtonLook look{.tone = tone,
                        .icon = std::move(icon),
                        .textName = "txt_label",
                        .style = text_style::Line(42),
                        .iconSize = 70,
                        .radius = kCardRadius};
  // Localized looks for its text at once, so the label has to exist by now. It then hands the
  // button itself on to FaceOf.
  return FaceOf(Localized(AddButton(row, std::move(name), Fill(), look), std::move(key)));
}

void AddRewards(Node& header) {
  Node& row = AddButtonRow(header, TopBand(178, 122, kScreenMargin));
  AddDot(AddRewardButton(row, "bt_dailyreward", tone::kSky, "icon_calendar", "home_daily"),
         "effectRewardAvailable");
  AddDot(AddRewardButton(row, "bt_spin", tone::kViolet, "icon_wheel", "home_spin"), "reddot");
  AddVideoBadge(AddRewardButton(row, "bt_rewardfree", tone::kSun, "icon_gift", "home_gift"), "video");
}

void AddModeButton(Node& bar, std::string name, const std::string& icon, std::string key) {
  Node& tab = AddTab(bar, std::move(name), Fill(), {.activeName = "go_active", .folder = false});
  Node& caption = AddRow(tab, "caption", Fill({.bottom = 4}), {.spacing = 14});
  AddIcon(caption, "icon", Centered(Vec2(60)), icon);
  Localized(AddSnugText(caption, "txt_mode", "").GetNode(), std::move(key));
}

void AddModeBar(Node& root) {
  // The bar belongs to the root and not to the header, as it lies below it: it spans 316 + 8 = 324
  // to 324 + 124 = 448 units from the top.
  const Place place = TopBand(kHomeHeaderHeight + 8, kModeBarHeight, kScreenMargin);
  Node& bar = Hidden(AddShape(root, "modePlayTabs", place, palette::kSand).GetNode());
  Node& row = AddRow(bar, "modes", Fill(Insets::All(6)), {.sharesLength = true});
  AddModeButton(row, "bt_fixedmode", "icon_layers", "tab_build");
  AddModeButton(row, "bt_slicemode", "icon_slice", "tab_slice");
  // The bar starts hidden, and becoming visible is what sets off its pop, so it needs no call of
  // its own.
  PopInWhenShown(bar, bar);
}

/// A tab's icon over its name, in a box of their own.
Node& AddTabCaption(Node& parent, std::string iconName, std::string textName, const std::string& icon,
                    const std::string& key, Color ink) {
  Node& caption = AddBox(parent, "caption");
  AddIcon(caption, std::move(iconName), Centered(Vec2(84), {0, 28}), icon, ink);
  // The text is created empty, and its follower fills it in when it is shown.
  Localized(
      AddText(caption, std::move(textName), MiddleBand(-46, 50, 8), "", text_style::Line(36), ink).GetNode(),
      key);
  return caption;
}

// `key` serves both as the name of the tab's node and as the key of its localised text. The
// caption is built twice, once in faded ink for the idle look and once in white on the coral slab,
// so changing looks only means swapping two nodes.
void AddMainTab(Node& bar, const std::string& key, const std::string& icon) {
  Node& tab = AddBox(bar, key);
  Node& idle = AddTabCaption(tab, "img_icon_tab", "txt_name", icon, key, palette::kFadedInk);
  // The negative top inset lets the chosen slab rise 18 units above the bar.
  Node& face = AddSlab(tab, "img_selected", Fill({14, -18, 14, 14}), tone::kCoral);
  AddTabCaption(face, "img_icon_selected", "txt_selected", icon, key, kWhite);
  // AddSlab returns the face, whose parent also holds the lip. Hiding the face alone would leave
  // the lip on screen.
  Node& selected = Hidden(*face.Parent());
  tab.Add<Button>();

  // Both states hold both nodes, so whichever one plays leaves exactly one caption visible,
  // whatever was shown before. The caption that appears is also the one that is scaled: the chosen
  // one swells from 0.7 to 1 in 0.25 seconds, the idle one shrinks from 1.15 to 1 in 0.15.
  Animator& animator = tab.Add<Animator>();
  animator.AddState(UIMainHome::StateTabShow)
      .Hold(idle, property::Active, 0)
      .Hold(selected, property::Active, 1)
      .Track(selected, property::Scale, {{0, 0.7f}, {0.25f, 1, ease::OutBack}});
  animator.AddState(UIMainHome::StateTabHide)
      .Hold(idle, property::Active, 1)
      .Hold(selected, property::Active, 0)
      .Track(idle, property::Scale, {{0, 1.15f}, {0.15f, 1, ease::Out}});
}

void AddTabBar(Node& root) {
  // Five units taller and three wider on each side than the white sheet, and added before it, so
  // only a faint rim shows around the bar.
  AddSheet(root, "tab_bar_edge", BottomBand(0, kHomeTabBarHeight + 5, -3), palette::kInk.WithAlpha(0.08f));
  Image& sheet = AddSheet(root, "tab_bar", BottomBand(0, kHomeTabBarHeight), kWhite);
  // The page's list runs on behind the bar, to 184 - 64 = 120 units from the bottom. Without this,
  // a tap between two tabs could reach a card there.
  sheet.takesTouches = true;
  Node& bar = AddRow(sheet.GetNode(), "containTabs", Fill({16, 0, 16, 0}), {.sharesLength = true});
  AddMainTab(bar, "tab_build", "icon_layers");
  AddMainTab(bar, "tab_slice", "icon_slice");
  AddMainTab(bar, "tab_my_work", "icon_star");
  AddMainTab(bar, "tab_shop", "icon_bag");
}

}  // namespace

void BuildHomeScreen(Node& root) {
  Put(root, Fill());
  Node& header = AddBox(root, "header", TopBand(0, kHomeHeaderHeight));
  AddBalances(header);
  AddRewards(header);
  AddModeBar(root);
  AddTabBar(root);
  // The screen's component goes on last, when all the nodes above stand.
  root.Add<UIMainHome>();
}

}  // namespace kitbloom
