/*
 * Extends each showing of the slice models' page with flags for new items and, after an unlock, a
 * banner. CatalogueTab::OnShown runs first and may call PointOutCategory, which starts
 * ieShowBanner; the flags are set right after. They come from dataCategoryV1 and not from the
 * Catalogue, so both have to number categories and models alike.
 */
#include "home/catalogue/ui_tab_home_v1.h"

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/screens/ui_mgr.h"
#include "engine/ui/image.h"
#include "home/home_popup.h"
#include "shop_popups/unlock/popup_new_category_unlocked.h"
#include "shop_popups/unlock/popup_unlock_pre_category.h"

namespace kitbloom {
namespace {

DataCategoryV1::ModelDataCategory& SliceCategory(int index) {
  return GameMgr::Instance().gameDataMgr->dataCategoryV1.GetDataCategory(index);
}

}  // namespace

UITabHomeV1::UITabHomeV1() : CatalogueTab(PlayMode::SliceModel, "go_lock") {}

void UITabHomeV1::OnCreated() {
  Screens().uITabHomeV1 = *this;
  CatalogueTab::OnCreated();
}

void UITabHomeV1::OnShown() {
  CatalogueTab::OnShown();
  CheckCategoryNewItem();
}

void UITabHomeV1::DescribeLock(const CatalogueModel& model) const {
  Screens().popupUnlockPreCategory->SetDescription(model.indexCate);
}

// A page is put on its canvas only after it is shown, and may then still be sliding in: the banner's picture
// is sent to where the row's will be.
Routine UITabHomeV1::ieShowBanner(int index) const {
  co_await NextFrame{};
  const ViewCategoryUI& row = viewCategories_[index];
  // Going through the page's own space leaves out its slide. If the page is still 300 to the right
  // and the picture lies at 40 on it, the parent is asked about 40, not 340.
  const Vec3 onPage = GetNode().ToLocal(row.img_preview->GetNode().Position());
  ShowHomePopup(PopupName::PopupNewCategoryUnlocked);
  Screens().popupNewCategoryUnlocked->SetContent(row.img_preview->GetSprite(), row.category->DisplayName(),
                                                 Vec2(GetNode().Parent()->ToScene(onPage)));
}

void UITabHomeV1::CheckCategoryNewItem() const {
  for (int index = 0; index < std::ssize(viewCategories_); ++index) {
    const auto& category = SliceCategory(index);
    // A locked category gets no flag, even with new items. The flags of its cards do not depend on
    // the lock.
    viewCategories_[index].flag_new->SetActive(category.isUnlock && category.cntNewItem > 0);
    for (const ViewModelUI& card : viewCategories_[index].modelItems) {
      card.flag_new->SetActive(category.IsNewModel(card.model->indexModel));
    }
  }
}

}  // namespace kitbloom
