/*
 * Keeps the cards of two sections in step with the catalogue's working and complete lists. A
 * section is told by the address of its list. The first cards are made in the order of the lists,
 * while later ones are put in front, so the catalogue has to add at the front too. Each addition
 * or move then updates the notes for empty sections and the content heights. Choosing a tab only
 * shows one section and hides the other, and both are kept current.
 */
#include "home/gallery/my_work_page.h"

#include <algorithm>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "engine/device/log.h"
#include "engine/ui/layout_group.h"

namespace kitbloom {
namespace {

/// Canvas units.
constexpr float kContentWidth = 1000;

/// Every model in a gallery has been played, so its card has no lock and no price.
void SetDefaultUIModel(const ViewModelUI& card) {
  card.Fill();
  card.HidePrices();
  card.go_lock->SetActive(false);
}

}  // namespace

int MyWorkPage::ViewCategoryUI::IndexOf(const CatalogueModel& model) const {
  // Compares addresses: the model has to be the catalogue's own object, not a copy.
  const auto found = std::ranges::find(items, &model, &ViewModelUI::model);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void MyWorkPage::ViewCategoryUI::PutFirst(const ViewModelUI& card) {
  card.trSelf->SetParent(&rectContent->GetNode());
  // The node goes to the front as its card does in items, so that both keep the same order.
  card.trSelf->SetSiblingIndex(0);
  items.insert(items.begin(), card);
}

void MyWorkPage::OnCreated() {
  Gallery::OnCreated();
  for (ViewCategoryUI* section : {&categoryWorkingUI_, &categoryFinishUI_}) {
    for (CatalogueModel* model : *section->data) {
      // The card has to be in items before UpdateUIModel, which looks it up there.
      section->items.push_back(MakeCard(*section, *model));
      UpdateUIModel(*model);
    }
  }
  UpdateUIMywork();
}

void MyWorkPage::GetAllComponents() {
  Catalogue& catalogue = GameMgr::Instance().gameDataMgr->CatalogueOf(mode_);
  // The player may come here before ever opening the catalogue's tab.
  catalogue.LoadData();
  // The sections keep pointers to these lists, so the lists must outlive the page's use of them.
  categoryWorkingUI_ = FindSection(catalogue.listWorking, "Process", "tab_progress");
  categoryFinishUI_ = FindSection(catalogue.listComplete, "Finish", "tab_finished");
}

MyWorkPage::ViewCategoryUI MyWorkPage::FindSection(const ModelList& data, std::string_view view,
                                                   std::string_view tab) const {
  Node& root = Find(view);
  return {.data = &data,
          .rectContent = FindIn<UiRect>(root, "Content"),
          .go_noitem = FindIn(root, "txt_empty"),
          .go_tabactive = FindIn(Find(tab), "go_active"),
          .go_view = root};
}

ViewModelUI MyWorkPage::MakeCard(const ViewCategoryUI& section, CatalogueModel& model) const {
  ViewModelUI card(section.rectContent->GetNode(), model);
  SetDefaultUIModel(card);
  // Holds the catalogue's model and not the card, as cards are copied into items and from one
  // section to the other.
  card.OnClick([this, &model] {
    // A gallery can still be tapped as it slides away for the other mode's tab.
    if (Variables().playMode == mode_) PlayModel(model);
  });
  return card;
}

void MyWorkPage::SetUIEvents() {
  Bind("tab_progress", [this] { SelectSection(false); });
  Bind("tab_finished", [this] { SelectSection(true); });
}

void MyWorkPage::OnShown() {
  Gallery::OnShown();
  UpdateSizeContent();
  // The hidden section is asked too, because SelectSection does not ask for thumbnails when it is
  // shown later.
  for (const ViewCategoryUI* section : {&categoryWorkingUI_, &categoryFinishUI_}) {
    for (const ViewModelUI& card : section->items) card.ShowThumbnail();
  }
}

void MyWorkPage::OnFirstShown() {
  Gallery::OnFirstShown();
  SelectSection(false);
}

void MyWorkPage::SelectSection(bool finished) const {
  for (const ViewCategoryUI* section : {&categoryWorkingUI_, &categoryFinishUI_}) {
    // True for the finished section when finished is set, and for the other when it is not.
    const bool selected = finished == (section == &categoryFinishUI_);
    section->go_view->SetActive(selected);
    section->go_tabactive->SetActive(selected);
  }
}

void MyWorkPage::AddNewItemModel(CatalogueModel& model, const ModelList& list) {
  // Any list but the finished one counts as work in progress.
  ViewCategoryUI& section = &list == categoryFinishUI_.data ? categoryFinishUI_ : categoryWorkingUI_;
  section.PutFirst(MakeCard(section, model));
  UpdateUIMywork();
  UpdateSizeContent();
}

// `list` is where the model goes; its card is taken from the other section. The same node is
// moved, so its tap handler needs no new binding.
void MyWorkPage::MoveItemModel(CatalogueModel& model, const ModelList& list) {
  const bool finished = &list == categoryFinishUI_.data;
  ViewCategoryUI& from = finished ? categoryWorkingUI_ : categoryFinishUI_;
  // A model without a card gives -1, on which at() throws before anything has been moved.
  const int index = from.IndexOf(model);
  (finished ? categoryFinishUI_ : categoryWorkingUI_).PutFirst(from.items.at(index));
  // Erased only after PutFirst, which reads the card through a reference into this vector.
  from.items.erase(from.items.begin() + index);
  UpdateUIMywork();
  UpdateSizeContent();
}

void MyWorkPage::UpdateUIModel(CatalogueModel& model) {
  for (const ViewCategoryUI* section : {&categoryWorkingUI_, &categoryFinishUI_}) {
    const int index = section->IndexOf(model);
    // A model may have a card in just one section, or in none.
    if (index < 0) continue;
    const bool working = section == &categoryWorkingUI_;
    if (working || mode_ == PlayMode::FixedModel) LogDebug("indexinview :{}", index);
    section->items[index].ShowProgress(working);
  }
}

void MyWorkPage::UpdateUIMywork() const {
  for (const ViewCategoryUI* section : {&categoryWorkingUI_, &categoryFinishUI_}) {
    section->go_noitem->SetActive(section->items.empty());
  }
}

void MyWorkPage::UpdateSizeContent() const {
  // The working section's grid measures both sections, so their grids need the same cells, gaps
  // and paddings.
  const GridOptions& grid = categoryWorkingUI_.rectContent->GetNode().Require<GridLayout>().Options();
  for (const ViewCategoryUI* section : {&categoryWorkingUI_, &categoryFinishUI_}) {
    // Two cards to a row, rounded up: 5 cards take 3 rows. With paddings of 20 in all, cells of
    // 200 and gaps of 20 the height is 20 + 220 * 3 = 680. An empty section keeps only its
    // paddings.
    const std::size_t rows = (section->items.size() + 1) / 2;
    const float cards = (grid.cellSize.y + grid.spacing.y) * static_cast<float>(rows);
    section->rectContent->SetSizeDelta({kContentWidth, grid.padding.top + grid.padding.bottom + cards});
  }
}

}  // namespace kitbloom
