/*
 * Runs the lucky wheel from the press to the payment. The prize is drawn and stored before the
 * wheel has turned, so the animation only plays out a settled result; when it stops, the panel
 * opens, where a video may double the prize and a claim pays it. Until the claim the prize stays
 * in the prefs, from which a later showing can offer it again. indexReward_ names the drawn
 * segment through all these steps, so no new spin may start before the claim.
 */
#include "shop_popups/rewards/popup_luckyspin.h"

#include <cmath>

#include <fmt/core.h>

#include "core/ads/ads_mgr.h"
#include "core/effects/ultil_effect.h"
#include "core/game_config.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "core/screens/home_screen.h"
#include "core/screens/ui_mgr.h"
#include "core/services/analytics_log_mgr.h"
#include "core/text/localize_mgr.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop_popups/rewards/lamp_row.h"
#include "shop_popups/rewards/payout.h"

namespace kitbloom {
namespace {

constexpr int kFullTurns = 6;

// Seconds.
constexpr float kSpinTime = 6;
constexpr float timedelayshowreward = 0.5f;
constexpr float kCountUpTime = 1;
constexpr float kIdleLampStep = 0.1f;
constexpr float kSpinningLampStep = 0.03f;
constexpr float kPrizeLampStep = 0.5f;

/// On a segment, or on the prize's panel.
void ShowPrize(const Node& holder, const PopupLuckyspin::DataRewardSpin& prize, int amount) {
  FindIn<Text>(holder, "txt_reward").SetText(GainText(amount));
  FindIn<Image>(holder, "icon_reward").SetSprite(GetSpriteReward(prize.rewardType));
}

/// In degrees about z: where the wheel rests with the segment under the pointer.
float RestingAngle(int segment) {
  // With eight segments, for example, segment 3 would rest at -135 degrees.
  return -360.f / PopupLuckyspin::maxPart * static_cast<float>(segment);
}

}  // namespace

void PopupLuckyspin::GetAllComponents() {
  popupReward_ = Find("popupReward");
  lightHead_ = Find<LampRow>("lightHead");
  lightBody_ = Find<LampRow>("lightBody");
  const Node& wheel = Find("main_wheel");
  // The wheel's children must stand in the order of datarewards, since the index drawn from the
  // table also decides where the wheel stops.
  for (int i = 0; i < maxPart; ++i) ShowPrize(wheel.Child(i), datarewards[i], datarewards[i].rewardValue);
}

void PopupLuckyspin::SetUIEvents() {
  Bind("bt_close", [this] {
    // The press is ignored while the wheel turns.
    if (!isSpining_) Despawn();
  });
  Bind("bt_spin", [this] { OnSpinButton(); });
  // This button claims the plain prize and bt_collect the doubled one. ShowDoubled shows one of
  // the two at a time, so the button pressed tells the amount.
  Bind("bt_skip", [this] { ClaimReward(false); });
  Bind("bt_collect", [this] { ClaimReward(true); });
  Bind("bt_x2reward",
       [this] { Ads().OfferRewardVideo(CanvasType::CanvasPopupHome, [this] { DoubleReward(); }); });
}

void PopupLuckyspin::SetlocalizeText() {
  Localize("txt_spinfree", "free_spin");
  Localize("txt_comeback", "come_back");
  Localize("bt_collect/txt_collect", "collect");
  Localize("bt_skip/txt_collect", "collect");
  SetText("txt_x2reward", "x2 " + LocalizeMgr::GetLocalizeString("reward"));
}

void PopupLuckyspin::OnShown() {
  BaseUI::OnShown();
  CheckRemainSpin();
  ChaseLamps(kIdleLampStep);
  // A running spin or an open panel still has its own prize to deal with.
  if (!isSpining_ && !popupReward_->IsActiveSelf()) OfferKeptPrize();
}

std::optional<PrefsMgr::Prize> PopupLuckyspin::KeptPrize() {
  const std::optional<PrefsMgr::Prize> prize = Prefs().PrizeSpin();
  // A stored prize counts only if it fits the table: its index must name a segment, and its amount
  // be that segment's value or twice it. For a value of 50, 50 and 100 pass and 75 is dropped.
  if (!prize || prize->index >= maxPart) return std::nullopt;
  const int value = datarewards[prize->index].rewardValue;
  if (prize->amount != value && prize->amount != 2 * value) return std::nullopt;
  return prize;
}

// A prize that an earlier game drew and never paid: the wheel stands where that spin left it.
void PopupLuckyspin::OfferKeptPrize() {
  const std::optional<PrefsMgr::Prize> prize = KeptPrize();
  if (!prize) return;
  indexReward_ = prize->index;
  Find("main_wheel").SetLocalRotation(FromEuler({0, 0, RestingAngle(indexReward_)}));
  // The stored amount also tells whether the video had been watched, so a doubled prize comes back
  // doubled.
  ShowPrizePanel(prize->amount);
}

void PopupLuckyspin::OnHidden() {
  BaseUI::OnHidden();
  // Left set, the flag would block the spin and close buttons at the next showing. The stored
  // prize isn't touched.
  isSpining_ = false;
  UpdateHomeBadge();
}

void PopupLuckyspin::CheckRemainSpin() const {
  const bool anyLeft = Prefs().CheckLuckySpinAvailable();
  // Free spins are used up first, so the video label appears once none are left.
  const bool free = Prefs().CountFreeSpin() > 0;
  Find<Button>("bt_spin").SetInteractable(anyLeft);
  Find("bt_spin/free").SetActive(free);
  Find("bt_spin/ads").SetActive(!free);
  Find("txt_comeback").SetActive(!anyLeft);
  SetText("txt_spinads", fmt::format("{}({}/{})", LocalizeMgr::GetLocalizeString("spin"),
                                     Prefs().CountAdsSpin(), GameConfig::MAX_ADS_SPIN));
}

void PopupLuckyspin::UpdateHomeBadge() {
  if (const HomeScreen* home = Screens().uIMainHome.Get()) home->UpdateLuckySpinBadge();
}

void PopupLuckyspin::OnSpinButton() {
  // The flag covers the turning wheel, the panel the unclaimed prize. A spin let through here
  // would overwrite the stored prize before it was paid.
  if (isSpining_ || popupReward_->IsActiveSelf()) return;
  if (Prefs().CountFreeSpin() > 0) {
    StartSpin();
  } else if (Prefs().CountAdsSpin() > 0) {
    Ads().OfferRewardVideo(CanvasType::CanvasPopupHome, [this] { StartSpin(); });
  }
}

void PopupLuckyspin::StartSpin() {
  AnalyticsLogMgr::LogCustomEvent("Spin");
  // The result is settled here; the wheel is merely turned to it.
  indexReward_ = RandomReward(datarewards, GetWorld().GetRandom());
  isSpining_ = true;
  TurnToDrawnSegment();

  PrefsMgr& prefs = Prefs();
  // Stored at the start of the spin, so a game that ends while the wheel turns still owes the
  // prize. It is the plain value until a video doubles it.
  prefs.SetPrizeSpin(PrefsMgr::Prize{indexReward_, datarewards[indexReward_].rewardValue});
  // Takes the spin from the same place as OnSpinButton looked first: the free ones, then those for
  // a video.
  if (prefs.CountFreeSpin() > 0) {
    prefs.SetCountFreeSpin(prefs.CountFreeSpin() - 1);
  } else if (prefs.CountAdsSpin() > 0) {
    prefs.SetCountAdsSpin(prefs.CountAdsSpin() - 1);
  }
  ChaseLamps(kSpinningLampStep);
  CheckRemainSpin();
}

void PopupLuckyspin::TurnToDrawnSegment() {
  Node& wheel = Find("main_wheel");
  float from = ToEuler(wheel.LocalRotation()).z;
  // A wheel that rests a hair short of upright would else make one turn more.
  if (std::nearbyint(from) == 360) from -= 360;
  // The goal depends on the segment alone; the six whole turns lengthen the way without changing
  // where the wheel rests. From 90 degrees to a segment at -45, it turns from 90 to -2205.
  const float to = RestingAngle(indexReward_) - 360 * kFullTurns;
  TweenLocalEuler(wheel, {0, 0, from}, {0, 0, to}, kSpinTime).SetEase(curveSpin).OnComplete([this] {
    OnWheelStopped();
  });
}

void PopupLuckyspin::OnWheelStopped() {
  // The delay is run by GameMgr, not by this popup, so the callback holds a Ref to it.
  GameMgr::Instance().DelayAction(timedelayshowreward, [popup = Ref(this)] { popup->ShowReward(); });
  lightHead_->Alternate(0, kPrizeLampStep);
  // Half a step behind the head: that changes at 0, 0.5 and 1 seconds, this at 0.25 and 0.75.
  lightBody_->Alternate(kPrizeLampStep / 2, kPrizeLampStep);
}

void PopupLuckyspin::ChaseLamps(float step) const {
  lightHead_->Chase(step);
  lightBody_->Chase(step);
}

void PopupLuckyspin::ShowReward() {
  // From here on the open panel, instead of the flag, keeps a new spin from starting.
  isSpining_ = false;
  ShowPrizePanel(datarewards[indexReward_].rewardValue);
}

void PopupLuckyspin::ShowPrizePanel(int amount) const {
  const DataRewardSpin& prize = datarewards[indexReward_];
  popupReward_->SetActive(true);
  // Any amount other than the table's value counts as doubled, so callers pass either the value or
  // twice it.
  ShowDoubled(amount != prize.rewardValue);
  ShowPrize(*popupReward_, prize, amount);
}

void PopupLuckyspin::ShowDoubled(bool doubled) const {
  Find("bt_x2reward").SetActive(!doubled);
  Find("bt_skip").SetActive(!doubled);
  Find("bt_collect").SetActive(doubled);
}

void PopupLuckyspin::DoubleReward() const {
  const int value = datarewards[indexReward_].rewardValue;
  // Stores the doubled amount without paying it. If the game ends before the claim, OfferKeptPrize
  // brings the doubled prize back.
  Prefs().SetPrizeSpin(PrefsMgr::Prize{indexReward_, 2 * value});
  GameMgr::Instance().ultilEffect->EffectIncreaseText(Find<Text>("popupReward/txt_reward"), value, 2 * value,
                                                      kCountUpTime);
  // Hides the video button as well, so a prize is doubled once at most.
  ShowDoubled(true);
}

void PopupLuckyspin::ClaimReward(bool isDoubleReward) const {
  popupReward_->SetActive(false);
  const DataRewardSpin& prize = datarewards[indexReward_];
  // Cleared as part of the claim; otherwise the next showing would offer a prize that has been
  // paid.
  Prefs().SetPrizeSpin(std::nullopt);
  // The amount comes from the table, not from the text, which may still be counting up: a value of
  // 50 pays 50, or 100 when doubled.
  GrantPrize(prize.rewardType, prize.rewardValue * (isDoubleReward ? 2 : 1),
             Find("popupReward/icon_reward").Position());
  // A prize of spins can make the spin button usable again, so its state is worked out anew.
  if (prize.rewardType == RewardSpinType::AddSpin) CheckRemainSpin();
  UpdateHomeBadge();
}

}  // namespace kitbloom
