/*
 * Registers the page of PlayMode::FixedModel with Screens(), words its locks by category and
 * model, and scrolls the list to a row whose lock is about to break.
 */
#include "home/catalogue/ui_tab_home_v2.h"

#include <algorithm>

#include "core/catalogue/catalogue_model.h"
#include "core/general_variables.h"
#include "core/screens/ui_mgr.h"
#include "engine/ui/ui_rect.h"
#include "shop_popups/unlock/popup_unlock_pre_category.h"

namespace kitbloom {
namespace {

/// Canvas units from the top of the list's window to the row that it jumps to.
constexpr float kJumpDepth = 500;

}  // namespace

UITabHomeV2::UITabHomeV2() : CatalogueTab(PlayMode::FixedModel, "img_lock") {}

void UITabHomeV2::OnCreated() {
  Screens().uITabHomeV2 = *this;
  CatalogueTab::OnCreated();
}

void UITabHomeV2::DescribeLock(const CatalogueModel& model) const {
  Screens().popupUnlockPreCategory->SetDescription(model.indexCate, model.indexModel);
}

void UITabHomeV2::PointOutCategory(int index) {
  UiRect& list = *rectContentCategory_;
  // Zero when the list is shorter than its window, which also keeps the bounds of the clamp in
  // order.
  const float furthest = std::max(list.Height() - Find<UiRect>("Viewport").Height(), 0.f);
  const float rowY = viewCategories_[index].rectCategory->AnchoredPosition().y;
  // Rows lie at negative y. One at -1200 gives -500 + 1200 = 700, while one at -300 gives -200,
  // which is held at 0.
  list.SetAnchoredY(std::clamp(-kJumpDepth - rowY, 0.f, furthest));
}

}  // namespace kitbloom
