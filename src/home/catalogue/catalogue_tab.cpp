/*
 * Builds the rows and cards of a catalogue page, opens and closes rows at a tap, and redraws what
 * the catalogue reports as changed. Row, list child and category share one index, and a card is
 * looked up by its model's indexModel, so these orders have to agree. Cards exist from the start,
 * but are filled only when their row is first opened. Opening or closing sets the row's own height
 * first, then that of the whole list.
 */
#include "home/catalogue/catalogue_tab.h"

#include <algorithm>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace kitbloom {

// The bar's sprite is read here, before a lock can replace it. Members are initialised in the
// order of their declaration, so spriteBar has to stay declared after img_bgtab.
CatalogueTab::ViewCategoryUI::ViewCategoryUI(Node& row, CatalogueCategory& category)
    : category(&category),
      rectCategory(row.Require<UiRect>()),
      img_preview(FindIn<Image>(row, "img_preview")),
      img_bgtab(FindIn<Image>(row, "img_bar")),
      img_head(FindIn<Image>(row, "img_head")),
      txt_categoryname(FindIn<Text>(row, "txt_name")),
      txt_progress(FindIn<Text>(row, "txt_progress")),
      go_lock(FindIn(row, "go_lock")),
      go_arrow(FindIn(row, "img_arrow")),
      flag_new(FindIn(row, "Flag_new")),
      rectScrollView(FindIn<UiRect>(row, "ScrollViewModels")),
      rectContent(FindIn<UiRect>(row, "Content")),
      spriteBar(img_bgtab->GetSprite()) {}

Catalogue& CatalogueTab::GetCatalogue() const {
  return GameMgr::Instance().gameDataMgr->CatalogueOf(mode_);
}

void CatalogueTab::OnCreated() {
  Catalogue& catalogue = GetCatalogue();
  // GetAllComponents makes a row for each loaded category, so the data comes first.
  catalogue.LoadData();
  BaseUI::OnCreated();
  SetDefaultContentUI();
  for (int index = 0; index < catalogue.maxCategory; ++index) UpdateUICategory(index);
  Subscribe(catalogue.onModelChange, &CatalogueTab::OnModelChange);
  Subscribe(catalogue.onCategoryChange, &CatalogueTab::OnCategoryChange);
  // Opening the first row also gives the list its first height, as only OnClickCategory calls
  // ResetSizeScrollView.
  OnClickCategory(0);
}

void CatalogueTab::GetAllComponents() {
  Node& list = Find("ScrollViewCategory/Viewport/Content");
  rectContentCategory_ = list.Require<UiRect>();
  spacing_category_ = list.Require<VerticalLayout>().Spacing();
  for (const auto& category : GetCatalogue().dataCategories) {
    viewCategories_.emplace_back(list.Child(static_cast<int>(viewCategories_.size())), *category);
  }

  // The first row's measures serve them all.
  const ViewCategoryUI& first = viewCategories_.at(0);
  const GridOptions& grid = first.rectContent->GetNode().Require<GridLayout>().Options();
  height_category_ = first.rectCategory->Height();
  // With paddings of 10 and 10, cells 200 high, gaps of 20 and a constraintCount of 2, this is 20
  // + 220 * 2 = 460.
  height_contain_model_ = grid.padding.top + grid.padding.bottom +
                          (grid.cellSize.y + grid.spacing.y) * static_cast<float>(grid.constraintCount);
  for (ViewCategoryUI& row : viewCategories_) AddCards(row, grid);
}

void CatalogueTab::AddCards(ViewCategoryUI& row, const GridOptions& grid) const {
  // Two cards stand in a column, and an odd one gets a column to itself: 7 models take (7 + 1) / 2
  // = 4 columns.
  const int columns = (row.category->maxModel + 1) / 2;
  row.rectContent->SetWidth(grid.padding.left + grid.padding.right +
                            (grid.cellSize.x + grid.spacing.x) * static_cast<float>(columns));
  for (const auto& model : row.category->dataModels) {
    row.modelItems.emplace_back(row.rectContent->GetNode(), *model, cardLockName_);
  }
}

void CatalogueTab::SetUIEvents() {
  for (int i = 0; i < std::ssize(viewCategories_); ++i) {
    viewCategories_[i].rectCategory->GetNode().Require<Button>().onClick.Add([this, i] {
      ButtonOnclickDefaultEvent();
      OnClickCategory(i);
    });
    for (const ViewModelUI& card : viewCategories_[i].modelItems) {
      card.OnClick([this, i, k = card.model->indexModel] {
        ButtonOnclickDefaultEvent();
        OnClickItemModel(i, k);
      });
    }
  }
}

void CatalogueTab::SetDefaultContentUI() {
  for (ViewCategoryUI& row : viewCategories_) {
    row.txt_categoryname->SetText(row.category->DisplayName());
    if (!row.modelItems.empty()) row.img_preview->SetSprite(row.modelItems.front().model->Thumbnail());
    SetExpanded(row, false);
  }
}

void CatalogueTab::SetlocalizeText() {
  for (const ViewCategoryUI& row : viewCategories_) {
    row.txt_categoryname->SetText(row.category->DisplayName());
    if (!row.dataLoaded) continue;
    for (const ViewModelUI& card : row.modelItems) card.ShowName();
  }
}

void CatalogueTab::OnClickCategory(int indexCate) {
  ViewCategoryUI& row = viewCategories_[indexCate];
  if (!row.dataLoaded) {
    row.dataLoaded = true;
    // The order matters: the first call puts prices on all the cards, the second hides them again
    // on those that can be played.
    SetDefaultUICategory(indexCate);
    UpdateUICategory(indexCate);
  } else if (!row.isExpand) {
    ShowThumbnails(row);
  }
  SetExpanded(row, !row.isExpand);
  ResetSizeScrollView();
}

// Sizes only the row itself. The list's height is out of date until ResetSizeScrollView runs.
void CatalogueTab::SetExpanded(ViewCategoryUI& row, bool open) const {
  const float cardsHeight = open ? height_contain_model_ : 0;
  row.isExpand = open;
  row.go_arrow->SetLocalRotation(AngleAxis(open ? 0 : 180, kForward));
  row.rectScrollView->GetNode().SetActive(open);
  row.rectScrollView->SetHeight(cardsHeight);
  row.rectCategory->SetHeight(height_category_ + cardsHeight);
}

// A row's height to spare at the end lets the last row be scrolled clear of the tab bar.
void CatalogueTab::ResetSizeScrollView() const {
  const auto rows = static_cast<float>(viewCategories_.size());
  const auto openRows = static_cast<float>(std::ranges::count_if(viewCategories_, &ViewCategoryUI::isExpand));
  // Five rows of 150 with gaps of 10, two of them open by 460, come to 150 + 160 * 5 + 460 * 2 =
  // 1870.
  rectContentCategory_->SetHeight(height_category_ + (height_category_ + spacing_category_) * rows +
                                  height_contain_model_ * openRows);
}

// The event brings no indexes. They are read from Variables(), which must name the changed model
// by then; an index out of range throws.
void CatalogueTab::OnModelChange() {
  UpdateUIModel(viewCategories_.at(Variables().index_category).modelItems.at(Variables().index_model));
}

void CatalogueTab::OnCategoryChange() {
  const int index = Variables().index_category;
  UpdateUICategory(index);
  // The row after the changed one is redrawn too, lock included. The last row has none after it.
  if (index + 1 < std::ssize(viewCategories_)) UpdateUICategory(index + 1);
}

}  // namespace kitbloom
