// The two catalogue tabs: a list of coloured bars, each with a white tray of cards below it.

#include <iterator>

#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "home/catalogue/controller_scrollview_cateory.h"
#include "home/catalogue/ui_tab_home_v1.h"
#include "home/catalogue/ui_tab_home_v2.h"
#include "templates/home/home_templates.h"
#include "templates/kit/kit.h"

namespace kitbloom {
namespace {

constexpr float kRowHeight = 188;
constexpr float kBarCorner = 64;
constexpr float kCardGap = 18;
/// Three cards fill a row's width, or two of the larger ones.
constexpr Vec2 kSliceCardSize{308, 366}, kLayeredCardSize{471, 452};

/// Keeps a tap between two cards from reaching the row, which would close.
class TapCatcher final : public Component, public PointerDownListener, public PointerClickListener {
 public:
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerClick(const PointerEvent&) override {}
};

/// Returns the content, which stands at `start` in the view's clipped window.
Node& AddViewport(Node& view, const Place& start, ScrollView::Axes axes) {
  Node& viewport = AddBox(view, "Viewport");
  viewport.Add<Clip>();
  Node& content = AddBox(viewport, "Content", start);
  view.Add<ScrollView>(UiRect::Of(content), axes);
  return content;
}

void AddCardTray(Node& row, Vec2 cardSize) {
  Node& view = Hidden(AddBox(row, "ScrollViewModels", TopBand(kRowHeight, 0).Pivoted(anchor::kTop)));
  AddShape(view, "tray", Fill({.top = -kRowHeight / 2}), kWhite, kBarCorner);
  Node& content = AddViewport(view, {.anchorMax = anchor::kTopLeft, .pivot = anchor::kLeft},
                              ScrollView::Axes::Horizontal);
  // The page counts a gap after the last card as well.
  content.Add<GridLayout>(GridOptions{.cellSize = cardSize,
                                      .spacing = Vec2(kCardGap),
                                      .padding = {kGap, kGap, kGap - kCardGap, kGap - kCardGap},
                                      .constraint = GridOptions::Constraint::Rows});
  view.Add<ControllerScrollviewCateory>();
  view.Add<TapCatcher>();
}

UiRect& AddBar(Node& row, const std::string& sprite) {
  Node& bar = AddBox(row, "img_bar", TopBand(0, kRowHeight));
  bar.Add<Image>(LoadSprite(sprite), kWhite, kBarCorner);
  Node& face = AddBox(bar, "face", Fill({.bottom = kLip}));
  Node& head =
      AddShape(face, "img_head", At(anchor::kLeft, {30, 0}, Vec2(140)), kWhite.WithAlpha(0.6f)).GetNode();
  AddPicture(head, "img_preview", Fill(Insets::All(8)), "logo_mark");
  // The rim sets the flag off from a bar of its own colour.
  Node& flag =
      Hidden(AddShape(head, "Flag_new", Around(anchor::kTopRight, {-2, -8}, {108, 62}), kWhite).GetNode());
  AddPicture(flag, "flag", Fill(Insets::All(5)), "flag_new");

  TextStyle title = text_style::Aligned(text_style::kTitle, anchor::kLeft);
  title.shadowOffset = {0, -3};
  title.shadowColor = palette::kInk.WithAlpha(0.16f);
  AddText(face, "txt_name", Fill({.left = 200, .right = 270}), "", title, kWhite);
  AddText(face, "txt_progress", At(anchor::kRight, {-124, 0}, {140, 80}), "",
          text_style::Aligned(text_style::kLabel, anchor::kRight), kWhite);
  AddIcon(face, "img_arrow", At(anchor::kRight, {-34, 0}, Vec2(72)), "icon_chevron_up", kWhite);

  Node& lock = AddBox(face, "go_lock", At(anchor::kRight, {-124, 0}, Vec2(84)));
  MakeLockBreakable(lock, AddIcon(lock, "badge", Fill(), "icon_lock", kWhite).GetNode(), Centered(Vec2(136)));
  return UiRect::Of(bar);
}

void MakeRow(Node& row, const std::string& barSprite, Vec2 cardSize) {
  Put(row, TopBand(0, kRowHeight, kScreenMargin).Pivoted(anchor::kTop));
  AddCardTray(row, cardSize);
  row.Add<Button>(AddBar(row, barSprite), kLip / 2);
}

/// `firstBar` is where the page starts in the round of colours.
void AddCategoryList(Node& root, int rows, int firstBar, Vec2 cardSize) {
  constexpr const char* kBars[] = {"bar_coral", "bar_teal", "bar_orange", "bar_violet", "bar_sky"};
  Put(root, Fill());
  Node& view = AddBox(root, "ScrollViewCategory", HomeListWindow());
  Node& list = AddViewport(view, TopBand(0, 0).Pivoted(anchor::kTop), ScrollView::Axes::Vertical);
  for (int i = 0; i < rows; ++i) {
    MakeRow(list.AddChild("category " + std::to_string(i)), kBars[(firstBar + i) % std::size(kBars)],
            cardSize);
  }
  list.Add<VerticalLayout>(LineOptions{.spacing = kGap, .padding = {.top = 10}, .alignment = anchor::kTop});
}

}  // namespace

void BuildCategoryRow(Node& root) {
  MakeRow(root, "bar_coral", kSliceCardSize);
}

void BuildSliceCatalogue(Node& root) {
  AddCategoryList(root, 9, 0, kSliceCardSize);
  root.Add<UITabHomeV1>();
}

void BuildLayeredCatalogue(Node& root) {
  AddCategoryList(root, 5, 1, kLayeredCardSize);
  root.Add<UITabHomeV2>();
}

}  // namespace kitbloom
