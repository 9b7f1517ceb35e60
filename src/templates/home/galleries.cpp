// The two galleries: a white folder with a tab for the models in progress and one for the finished ones.

#include "home/gallery/ui_my_work.h"
#include "templates/home/home_templates.h"
#include "templates/kit/kit.h"

namespace kitbloom {
namespace {

// Both galleries leave room for the mode bar, which the home screen lays over the page. That bar
// ends 8 + 124 = 132 units below the header and the tabs start at 124 + 36 = 160, so 28 units stay
// free between them.
constexpr float kTabsTop = kModeBarHeight + 36;
constexpr float kTabsHeight = kTouchSize;

void AddSectionTab(Node& row, std::string name, std::string text) {
  AddTab(row, std::move(name), Fill(),
         {.activeName = "go_active", .textName = "txt_tab", .text = std::move(text)});
}

Node& AddSection(Node& root, std::string name, const std::string& emptyPicture) {
  Node& section = AddBox(root, std::move(name), HomeListWindow(kTabsTop + kTabsHeight + kLip));
  Node& content = AddScrollGrid(section, "ScrollView", Fill(),
                                {.cellSize = {471, 452},
                                 .spacing = Vec2(18),
                                 .padding = {.top = kLip, .bottom = 80},
                                 .alignment = anchor::kTop});
  // Pins the content to a point at the top centre with no size of its own, so its width does not
  // stretch with the window.
  Put(content, At(anchor::kTop, {0, 0}, {0, 0}).Pivoted(anchor::kTop));

  Node& notice =
      AddText(section, "txt_empty", MiddleBand(-120, 150, 120),
              "Nothing here yet.\nPick a model and have fun!", text_style::kBody, palette::kFadedInk)
          .GetNode();
  // The disc hangs on the notice itself, so showing or hiding "txt_empty" takes the picture along.
  Node& disc = AddShape(notice, "disc", Around(anchor::kTop, {0, 210}, Vec2(340)), palette::kCream).GetNode();
  AddPicture(disc, "picture", Centered(Vec2(200)), emptyPicture);
  return section;
}

void AddFolder(Node& root) {
  Put(root, Fill());
  // The row is one unit taller than the tabs need, so it reaches into the sheet that starts at
  // kTabsTop + kTabsHeight and no seam shows between them.
  Node& tabs =
      AddRow(root, "tabs", TopBand(kHomeHeaderHeight + kTabsTop, kTabsHeight + 1, 2 * kScreenMargin + kGap),
             {.spacing = kLip, .sharesLength = true});
  AddSectionTab(tabs, "tab_progress", "In progress");
  AddSectionTab(tabs, "tab_finished", "Finished");
  AddSheet(root, "sheet", Fill({kScreenMargin, kHomeHeaderHeight + kTabsTop + kTabsHeight, kScreenMargin, 0}),
           kWhite, kButtonRadius);
  AddSection(root, "Process", "logo_mark");
  // Only "Process" starts out shown, while AddTab leaves both tabs in their idle look.
  Hidden(AddSection(root, "Finish", "star"));
}

}  // namespace

void BuildSliceGallery(Node& root) {
  AddFolder(root);
  root.Add<UIMyWorkV1>();
}

void BuildLayeredGallery(Node& root) {
  AddFolder(root);
  root.Add<UIMyWorkV2>();
}

}  // namespace kitbloom
