// How a catalogue tab's rows and cards show what is locked, priced, started and finished.
#include "core/catalogue/catalogue.h"
#include "core/game_mgr.h"
#include "core/holders/holders.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/catalogue/catalogue_tab.h"

namespace kitbloom {

void CatalogueTab::SetDefaultUICategory(int index) const {
  for (const ViewModelUI& card : viewCategories_[index].modelItems) {
    card.Fill();
    card.ShowPrices();
  }
}

void CatalogueTab::ShowThumbnails(const ViewCategoryUI& row) const {
  for (const ViewModelUI& card : row.modelItems) card.ShowThumbnail();
}

void CatalogueTab::UpdateUICategory(int index) const {
  const ViewCategoryUI& row = viewCategories_.at(index);
  ShowRowLock(index, !row.category->isUnlock);
  for (const ViewModelUI& card : row.modelItems) UpdateUIModel(card);
}

// Draws the lock that it is told to, not the one in the category's data, so that
// RunEffectUnlockCategory can show a row as locked while its category is already open.
void CatalogueTab::ShowRowLock(int index, bool locked) const {
  const ViewCategoryUI& row = viewCategories_[index];
  row.go_lock->SetActive(locked);
  for (const Ref<Image>& image : {row.img_preview, row.img_bgtab, row.img_head}) SetGrey(*image, locked);
  row.img_bgtab->SetSprite(locked ? GameMgr::Instance().spriteMgr->spriteLockCategory : row.spriteBar);
  row.txt_progress->GetNode().SetActive(!locked);
  row.txt_progress->SetText(CountText(row.category->cntModelComplete, row.category->maxModel));
}

void CatalogueTab::UpdateUIModel(const ViewModelUI& card) const {
  const CatalogueModel& model = *card.model;
  // A category's lock outweighs the state of its models: an open model in a locked category still
  // shows its lock.
  const bool reached = viewCategories_[model.indexCate].category->isUnlock;
  const bool playable = reached && model.IsOpen();
  card.go_lock->SetActive(!playable);
  // Prices are only ever hidden here. They are put on the card by SetDefaultUICategory, when its
  // row is first opened.
  if (playable) card.HidePrices();
  // This look is apart from go_lock: a playable model that is not started yet has no lock, but
  // still gets LockUIModel.
  reached&& model.IsStarted() ? card.UnlockUIModel() : card.LockUIModel();
  card.ShowProgress(reached && model.IsUnderWay());
}

}  // namespace kitbloom
