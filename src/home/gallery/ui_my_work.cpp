/*
 * Fixes the play mode of two galleries and makes each one known to the shared screens before the
 * common page set-up runs.
 */
#include "home/gallery/ui_my_work.h"

#include "core/general_variables.h"
#include "core/screens/ui_mgr.h"

namespace kitbloom {

UIMyWorkV1::UIMyWorkV1() : MyWorkPage(PlayMode::SliceModel) {}

void UIMyWorkV1::OnCreated() {
  Screens().uIMyWorkV1 = *this;
  MyWorkPage::OnCreated();
}

void UIMyWorkV1::SetlocalizeText() {
  Localize("tab_progress/txt_tab", "progress");
  Localize("tab_finished/txt_tab", "finished");
  Localize("Process/txt_empty", "no_item");
  Localize("Finish/txt_empty", "no_item");
  // Card names come from the models and not from a text key here, so the cards of both sections
  // are asked to show theirs again.
  for (const ViewCategoryUI* section : {&categoryWorkingUI_, &categoryFinishUI_}) {
    for (const ViewModelUI& card : section->items) card.ShowName();
  }
}

UIMyWorkV2::UIMyWorkV2() : MyWorkPage(PlayMode::FixedModel) {}

void UIMyWorkV2::OnCreated() {
  Screens().uIMyWorkV2 = *this;
  MyWorkPage::OnCreated();
}

}  // namespace kitbloom
