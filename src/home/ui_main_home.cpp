/*
 * Turns a tab press into a page change: the wanted page is opened or found still active, the tab
 * bar is switched, and the pages are placed or slid. Opening comes before the animation, which
 * reads the page from the tab's slot. The active index, the slots and the shared play mode carry
 * the state between calls. Hiding the screen remembers its tab, and the next showing opens it
 * without a slide.
 */
#include "home/ui_main_home.h"

#include <cmath>
#include <utility>

#include "core/general_variables.h"
#include "core/screens/popup_mgr.h"
#include "core/screens/ui_mgr.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"

namespace kitbloom {
namespace {

/// Seconds that a slide takes.
constexpr float speedSlide = 0.35f;
/// Canvas units between two pages that slide.
constexpr float kPageGap = 100;

UiRect& ShowPage(PopupName name) {
  return Popups().ShowPopup(name, CanvasType::CanvasMainHome).Require<UiRect>();
}

void PlacePage(UiRect& page, float x) {
  // A slide still running would go on writing x and undo the new position.
  KillTweens(page);
  page.SetAnchoredPosition({x, 0});
}

void SlidePage(UiRect& page, float from, float to) {
  PlacePage(page, from);
  TweenValue(page, speedSlide, [&page, from, to](float progress) {
    page.SetAnchoredX(std::lerp(from, to, progress));
  }).SetEase(ease::Linear);
}

}  // namespace

void UIMainHome::OnCreated() {
  HomeScreen::OnCreated();
  Screens().uIMainHome = *this;
  // A canvas 1000 units wide gives 1100 here and -1100 for the left.
  posXSlideRight_ = Variables().sizeCanvas.x + kPageGap;
  posXSlideLeft_ = -posXSlideRight_;
  SetUpHeader();
}

void UIMainHome::GetAllComponents() {
  for (const Node* tab : Find("containTabs").Children()) mainTabs_.push_back({tab->Require<Animator>(), {}});
  go_contabPlayMode_ = Find("modePlayTabs");
  gold_.Attach(Find("currency_gold"), "txt_gold");
  gem_.Attach(Find("currency_gem"), "txt_gem");
  effectRewardDaily = Find("effectRewardAvailable");
  effectLuckySpin = Find("bt_spin/reddot");
}

void UIMainHome::SetUIEvents() {
  for (int i = 0; i < std::ssize(mainTabs_); ++i) {
    mainTabs_[i].animatorTab->GetNode().Require<Button>().onClick.Add([this, i] {
      ButtonOnclickDefaultEvent();
      OnClickTabEvent(i, false);
    });
  }
  Bind("currency_gold/img_bar", [this] { OnClickTabEvent(kShopTab, true); });
  Bind("currency_gem/img_bar", [this] { OnClickTabEvent(kShopTab, true); });
  Bind("modePlayTabs/bt_slicemode", [this] { OpenGallery(PlayMode::SliceModel); });
  Bind("modePlayTabs/bt_fixedmode", [this] { OpenGallery(PlayMode::FixedModel); });
}

void UIMainHome::OnShown() {
  HomeScreen::OnShown();
  for (const ViewMainTab& tab : mainTabs_) tab.animatorTab->Play(StateTabHide, 1);
  UpdateDailyRewardBadge();
  UpdateLuckySpinBadge();
  OnClickTabEvent(last_active_tab_, true);
}

void UIMainHome::OnFirstShown() {
  HomeScreen::OnFirstShown();
  StartCounters();
}

void UIMainHome::OnHidden() {
  HomeScreen::OnHidden();
  // With kNoTab as the active index, OnShown's call for the same tab gets past the early return in
  // OnClickTabEvent.
  last_active_tab_ = std::exchange(indexActiveTab_, kNoTab);
  UpdateUIGem();
  UpdateUIGold();
}

void UIMainHome::OnClickTabEvent(int tabindex, bool noAnim) {
  if (tabindex == indexActiveTab_) return;
  go_contabPlayMode_->SetActive(tabindex == kMyWorkTab);
  OpenPage(tabindex);

  const int before = std::exchange(indexActiveTab_, tabindex);
  UiRect* leaving = nullptr;
  if (before != kNoTab) {
    mainTabs_[before].animatorTab->Play(StateTabHide);
    leaving = mainTabs_[before].rectTargetObjectTab.Get();
  }
  mainTabs_[tabindex].animatorTab->Play(StateTabShow, noAnim ? 1 : 0);
  RunAnimationChangeTab(leaving, tabindex, noAnim, before < tabindex);
}

// Play returns every page to the pool, from which the same one comes back.
void UIMainHome::OpenPage(int tabindex) {
  // The shop is what an index without a case opens, and it leaves the play mode alone.
  PopupName page = PopupName::UIShop;
  switch (tabindex) {
    case kLayeredTab:
      page = PopupName::UITabHomeV2;
      Variables().playMode = PlayMode::FixedModel;
      break;
    case kSliceTab:
      page = PopupName::UITabHomeV1;
      Variables().playMode = PlayMode::SliceModel;
      break;
    case kMyWorkTab:
      return OpenGallery(Variables().playMode);
  }
  // A page that slid out is still active, so its slot is kept and the same page slides back.
  if (!Popups().CheckPopupActive(page)) mainTabs_.at(tabindex).rectTargetObjectTab = ShowPage(page);
}

void UIMainHome::OpenGallery(PlayMode mode) {
  const bool slice = mode == PlayMode::SliceModel;
  const PopupName gallery = slice ? PopupName::UIMyWorkV1 : PopupName::UIMyWorkV2;
  if (!Popups().CheckPopupActive(gallery)) {
    Popups().HidePopUp(slice ? PopupName::UIMyWorkV2 : PopupName::UIMyWorkV1);
    UiRect& page = ShowPage(gallery);
    // The mode buttons swap galleries without a tab change, so the page is put in view here; on a
    // tab change RunAnimationChangeTab places it again.
    PlacePage(page, 0);
    mainTabs_[kMyWorkTab].rectTargetObjectTab = page;
  }
  Variables().playMode = mode;
  Find("bt_slicemode/go_active").SetActive(slice);
  Find("bt_fixedmode/go_active").SetActive(!slice);
}

// Going from tab 0 to tab 2 slides to the left: with pages waiting at 1100 and -1100, the old page
// goes from 0 to -1100 while the new one comes from 1100 to 0.
void UIMainHome::RunAnimationChangeTab(UiRect* rectActiveTab, int tabindex, bool noAnim,
                                       bool isSlideLeft) const {
  UiRect& page = *mainTabs_[tabindex].rectTargetObjectTab;
  const float exit = isSlideLeft ? posXSlideLeft_ : posXSlideRight_;
  if (noAnim) {
    PlacePage(page, 0);
    if (rectActiveTab) PlacePage(*rectActiveTab, exit);
  } else {
    SlidePage(page, -exit, 0);
    if (rectActiveTab) SlidePage(*rectActiveTab, 0, exit);
  }
}

}  // namespace kitbloom
