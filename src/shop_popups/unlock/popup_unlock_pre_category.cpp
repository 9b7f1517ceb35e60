/*
 * Fills in the two texts of a locked category's popup. Each SetDescription picks a catalogue, the
 * wording and the goal of the progress line, and Describe reads the numbers and writes the texts.
 * The needed count belongs to the locked category, the progress to the one before it.
 */
#include "shop_popups/unlock/popup_unlock_pre_category.h"

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/screens/ui_mgr.h"
#include "core/text/localize_mgr.h"
#include "core/text/ultils_funtion.h"

namespace kitbloom {

void PopupUnlockPreCategory::OnCreated() {
  BaseUI::OnCreated();
  Screens().popupUnlockPreCategory = *this;
}

void PopupUnlockPreCategory::SetUIEvents() {
  Bind("bt_confirm", [this] { Despawn(); });
}

void PopupUnlockPreCategory::SetlocalizeText() {
  Localize("txt_confirm", "confirm");
}

void PopupUnlockPreCategory::SetDescription(int index_cate) const {
  const Catalogue& catalogue = GameMgr::Instance().gameDataMgr->dataCategoryV1;
  Describe(catalogue, index_cate, LocalizeMgr::GetLocalizeString("category_condition_unlock"),
           LocalizeMgr::GetLocalizeString("categoty_current_progress"),
           catalogue.GetDataCategory(index_cate).conditionUnlock);
}

// The goal here is the size of the category before, not the needed count. With 5 needed of 8
// models and 3 finished, this one reads 3/8 where the other overload reads 3/5.
void PopupUnlockPreCategory::SetDescription(int index_cate, int /*index_model*/) const {
  const Catalogue& catalogue = GameMgr::Instance().gameDataMgr->dataCategoryV2;
  Describe(catalogue, index_cate, "Please complete {0}/{1} of {2} to unlock this category !",
           "The current progress {0}/{1}", catalogue.GetDataCategory(index_cate - 1).maxModel);
}

void PopupUnlockPreCategory::Describe(const Catalogue& catalogue, int index_cate, std::string_view condition,
                                      std::string_view progress, int progressGoal) const {
  using std::to_string;
  const int needed = catalogue.GetDataCategory(index_cate).conditionUnlock;
  const CatalogueCategory& before = catalogue.GetDataCategory(index_cate - 1);
  // The order fills {0}, {1} and {2}: needed models, models in the category before, its name.
  SetText("txt_description", UltilsFuntion::Format(condition, {to_string(needed), to_string(before.maxModel),
                                                               before.DisplayName()}));
  SetText("txt_currentProcess",
          UltilsFuntion::Format(progress, {to_string(before.cntModelComplete), to_string(progressGoal)}));
}

}  // namespace kitbloom
