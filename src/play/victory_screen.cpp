/*
 * Pays for a finished model and celebrates it. SetInfoReward chooses between a first victory, a
 * replay and another look at a finished model; the first two draw a reward and credit it through
 * RaiseRewardTo. That method takes the total to reach, not an amount to add, so a video raises the
 * same total further and the part already paid isn't paid twice. The sum in totalRewardGold_ lasts
 * until the screen is hidden, and the coins that fly on leaving depend on it.
 */
#include "play/victory_screen.h"

#include "core/ads/ads_mgr.h"
#include "core/catalogue/catalogue.h"
#include "core/data/currency_type.h"
#include "core/effects/ultil_effect.h"
#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "core/scenes/scene_mgr.h"
#include "core/screens/home_screen.h"
#include "core/screens/popup_mgr.h"
#include "core/screens/ui_mgr.h"
#include "core/services/analytics_log_mgr.h"
#include "core/services/audio_mgr.h"
#include "engine/math/random.h"
#include "engine/motion/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace kitbloom {
namespace {

constexpr float kCountingSeconds = 1;
constexpr int kCoinCount = 9;
/// In the scene: where the coins burst, and how far above the home counter they leave the screen on a replay.
constexpr Vec2 kCoinSource{0, 1};
constexpr Vec2 kAboveTheCounter{0, 2};

std::string Gain(int gold) {
  return '+' + std::to_string(gold);
}

void CountUp(Text& text, int from, int to) {
  GameMgr::Instance().ultilEffect->EffectIncreaseText(text, from, to, kCountingSeconds);
}

}  // namespace

void VictoryScreen::GetAllComponents() {
  txt_gold_ = Find<Text>("txt_gold");
  bt_x2Gold_ = Find("bt_x2Gold");
  bt_watchfreeGold_ = Find("bt_watchfreeGold");
  go_reward_ = Find("reward");
}

void VictoryScreen::SetUIEvents() {
  Bind("bt_next", [this] { OnClickNext(); });
  Bind("bt_replay", [this] { OnClickReplay(); });
  Bind("bt_share", [this] { OnClickShare(); });
  Bind("bt_download", [this] { OnClickDownload(); });
  // The product is worked out at the click, because the reward and its factor are drawn only
  // later, in ShowFirstVictory.
  Bind("bt_x2Gold",
       [this] { OfferVideo("WatchVideox2Gold", *bt_x2Gold_, rewardGoldValue_ * bonusXreward_); });
  Bind("bt_watchfreeGold",
       [this] { OfferVideo("WatchVideoFreeGoldReplay", *bt_watchfreeGold_, rewardGoldValue_); });
}

void VictoryScreen::AddDelegateEvent() {
  BaseUI::AddDelegateEvent();
  Subscribe(Events().onRestart, &VictoryScreen::OnRestartGame);
}

void VictoryScreen::OnHidden() {
  // The next showing must start from 0. With 80 left over from the last one, RaiseRewardTo(50)
  // would credit nothing.
  rewardGoldValue_ = totalRewardGold_ = 0;
}

void VictoryScreen::SetInfoReward(bool isFirstVictory, const CatalogueModel& model, bool isDoneBefore) {
  // The two video buttons exclude each other: one belongs to a first victory, the other to a
  // replay. Another look at a finished model hides both, and the reward with them.
  bt_x2Gold_->SetActive(isFirstVictory);
  bt_watchfreeGold_->SetActive(!isFirstVictory && !isDoneBefore);
  go_reward_->SetActive(isFirstVictory || !isDoneBefore);
  txt_gold_->SetText("0");

  if (isFirstVictory) return ShowFirstVictory(model);
  if (!isDoneBefore) return ShowReplay();
  // Another look pays nothing, and has no sound or analytics event either.
  GetNode().Require<Animator>().Play(StateAnimator_default);
}

void VictoryScreen::ShowFirstVictory(const CatalogueModel& model) {
  // By UnlockModelType.
  constexpr GoldRange kRewards[] = {
      {GameConfig::MIN_REWARD_GOLD_MODEL_FREE, GameConfig::MAX_REWARD_GOLD_MODEL_FREE},
      {GameConfig::MIN_REWARD_GOLD_MODEL_VIDEO, GameConfig::MAX_REWARD_GOLD_MODEL_VIDEO},
      {GameConfig::MIN_REWARD_GOLD_MODEL_GOLD, GameConfig::MAX_REWARD_GOLD_MODEL_GOLD},
      {GameConfig::MIN_REWARD_GOLD_MODEL_GEM, GameConfig::MAX_REWARD_GOLD_MODEL_GEM},
  };
  // The unlock type's number picks the row, so the table must keep the order of the enum and have
  // a row for each value.
  rewardGoldValue_ = Draw(kRewards[static_cast<int>(model.unlockType)]);
  bonusXreward_ = RandomBonusReward();
  SetText("bt_x2Gold/txt_x_reward", 'x' + std::to_string(bonusXreward_));
  // With 30 gold and a factor of 3 the button says +90 if it names the total, else +60. The video
  // raises the reward to 90 either way.
  SetText("bt_x2Gold/txt_bonusreward",
          Gain(rewardGoldValue_ * (terms_.bonusNamesTotal ? bonusXreward_ : bonusXreward_ - 1)));
  // Credits the plain reward now, so the player has it even if the video is never watched.
  RaiseRewardTo(rewardGoldValue_);
  Celebrate("FirstVictory");
}

void VictoryScreen::ShowReplay() {
  // This draw is only an offer until the video has been watched. What the replay pays by itself is
  // a separate draw, credited below.
  rewardGoldValue_ = Draw(terms_.replayWithVideo);
  SetText("bt_watchfreeGold/txt_freeGold", std::to_string(rewardGoldValue_));
  RaiseRewardTo(Draw(terms_.replay));
  Celebrate("ReplayVictory");
}

void VictoryScreen::Celebrate(const char* analyticsEvent) const {
  Audio().PlaySound(AudioConfig::Music_LevelWin, true);
  GetNode().Require<Animator>().Play(StateAnimator_victory);
  AnalyticsLogMgr::LogCustomEvent(analyticsEvent, {{"category", GetCatalogue().GetCurrentCategoryName()},
                                                   {"model", GetCatalogue().GetCurrentModelName()}});
}

void VictoryScreen::RaiseRewardTo(int total) {
  if (total <= totalRewardGold_) return;
  // Adds just the difference and notes the new total: with 30 credited and a total of 90, 60 gold
  // is added. A total that isn't higher has already returned above.
  Prefs().AddGold(total - std::exchange(totalRewardGold_, total));
  txt_gold_->SetText(Gain(total));
}

// The total is copied into the callback, so the video pays what was on offer at the click.
void VictoryScreen::OfferVideo(const char* analyticsEvent, Node& button, int total) {
  AnalyticsLogMgr::LogCustomEvent(analyticsEvent);
  const auto reward = [this, button = Ref(button), total] {
    // Read before RaiseRewardTo changes it, to give the count-up its start.
    const int before = totalRewardGold_;
    // The button goes before the gold is paid, so the same offer can't be taken again.
    button->SetActive(false);
    RaiseRewardTo(total);
    // RaiseRewardTo has just written the full sum; counting up from the old one replaces that
    // text.
    CountUp(*txt_gold_, before, total);
  };
  Ads().OfferRewardVideo(reward,
                         [this] { Popups().ShowPopupText(NoVideoText(), CanvasType::CanvasPopupGameplay); });
}

void VictoryScreen::ShowEffectTextReward() {
  // The active button marks a first victory whose video hasn't been taken. Once it has, the button
  // is hidden, and a late call doesn't put the smaller sum back.
  if (bt_x2Gold_->IsActiveSelf()) CountUp(*txt_gold_, 0, rewardGoldValue_);
}

int VictoryScreen::Draw(GoldRange range) {
  return World::Current().GetRandom().Range(range.min, range.max);
}

int VictoryScreen::RandomBonusReward() {
  const int percent = World::Current().GetRandom().Range(0, 100);
  // Of the values 0 to 99, 50 give 2, the 30 from 50 to 79 give 3, and the 20 from 80 up give 4.
  return percent < 50 ? 2 : percent < 80 ? 3 : 4;
}

void VictoryScreen::FlyCoins(Vec2 offset) const {
  // Nothing flies when this showing paid nothing, or when there is no home screen to tell where
  // its counter is.
  if (totalRewardGold_ == 0 || !Screens().uIMainHome) return;
  const Vec2 counter = Screens().uIMainHome->posGoldIconBar;
  UltilEffect::InstantiateCurrencyType2(kCoinCount, kCoinSource, counter + offset, CurrencyType::Gold,
                                        totalRewardGold_);
}

void VictoryScreen::OnClickNext() const {
  // Sent off first, while the total still stands: hiding the screen sets it to 0.
  FlyCoins({0, 0});
  Events().onLeaveGameplay();
  Scenes().LoadSceneHome();
  Ads().ShowAds(AdsNetwork::DefaultAds, AdsType::Interstitial);
}

// The in-game screen brings the banner back when it hears of the restart.
void VictoryScreen::OnClickReplay() const {
  // Must come before the restart, in answer to which this screen despawns itself and its total is
  // lost.
  FlyCoins(kAboveTheCounter);
  Events().onRestart();
}

// The pause popup restarts too, and is over this screen when it was opened while a finished model was
// loading.
void VictoryScreen::OnRestartGame() {
  if (IsShown()) Despawn();
}

}  // namespace kitbloom
