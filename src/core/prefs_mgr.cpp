/*
 * Maps each property to a key of the device's settings store and keeps no copy in memory, so each
 * read goes to the store. Volumes, counts and prizes are checked when they are read, not when they
 * are written. Setters of balances and of the language also reach the events and the run's
 * variables through the GameMgr, so those must exist before such a setter is called; the
 * constructor needs only the World's device.
 */
#include "core/prefs_mgr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "core/calendar.h"
#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/services/audio_mgr.h"
#include "core/text/ultils_funtion.h"
#include "core/text/values.h"
#include "engine/device/services.h"
#include "engine/device/settings_store.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

// Low enough that two counts can be added without overflow: 2,000,000,000 is still below the int
// limit of 2,147,483,647.
constexpr int kGreatestCount = 1'000'000'000;

/// By Language.
constexpr std::string_view kLanguageNames[] = {"English", "Japanese"};

// Ignores case, so "english" gives English. A name outside the table gives nullopt, which lets
// GameLanguage go on to its next source.
std::optional<Language> LanguageNamed(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kLanguageNames); ++i) {
    if (std::ranges::equal(name, kLanguageNames[i], {}, ToLower, ToLower)) return static_cast<Language>(i);
  }
  return std::nullopt;
}

}  // namespace

// Adds in 64 bits, where two ints can't overflow, and clamps afterwards: 2,147,483,000 + 1,000
// gives 2,147,483,647.
int SaturatedSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

PrefsMgr::PrefsMgr(GameMgr& gameMgr) : gameMgr_(gameMgr), store_(gameMgr.GetWorld().GetDevice().store) {}

int PrefsMgr::Gold() const {
  return store_.Get<int>(PrefGold);
}

int PrefsMgr::Gem() const {
  return store_.Get<int>(PrefGem);
}

int PrefsMgr::Hint() const {
  return store_.Get<int>(PrefHint);
}

// Stores before it raises the event, so a listener that reads Gold() gets the new balance. Gems
// and hints keep the same order.
void PrefsMgr::SetGold(int gold) {
  store_.Set(PrefGold, gold);
  gameMgr_.gameEvents->onGoldChange();
}

void PrefsMgr::SetGem(int gem) {
  store_.Set(PrefGem, gem);
  gameMgr_.gameEvents->onGemChange();
}

void PrefsMgr::SetHint(int hint) {
  store_.Set(PrefHint, hint);
  gameMgr_.gameEvents->onHintChange();
}

// Reads the opposite way to the other flags: the key is written when the first play ends, so its
// absence means that the first play still lasts.
bool PrefsMgr::IsFirstPlay() const {
  return !store_.Has(PrefFirstPlay);
}

void PrefsMgr::SetIsFirstPlay(bool) {
  RaiseFlag(PrefFirstPlay, true);
}

bool PrefsMgr::RemoveAds() const {
  return store_.Has(PrefRemoveAds);
}

void PrefsMgr::SetRemoveAds(bool remove) {
  RaiseFlag(PrefRemoveAds, remove);
}

bool PrefsMgr::IsTutorialDone() const {
  return store_.Has(PrefTutorial);
}

void PrefsMgr::SetIsTutorialDone(bool done) {
  RaiseFlag(PrefTutorial, done);
}

bool PrefsMgr::IsRateGame() const {
  return store_.Has(PrefRateGame);
}

void PrefsMgr::SetIsRateGame(bool rated) {
  RaiseFlag(PrefRateGame, rated);
}

// The getters test only whether the key exists, so storing 0 for `false` would read as true.
void PrefsMgr::RaiseFlag(const char* key, bool raise) {
  if (raise) store_.Set(key, 1);
}

// Here the value counts, not the key's presence, because this choice can be taken back.
bool PrefsMgr::DrakModeOn() const {
  return store_.Get<int>(PrefDarkmode) == 1;
}

void PrefsMgr::SetDrakModeOn(bool on) {
  store_.Set(PrefDarkmode, on ? 1 : 0);
}

float PrefsMgr::MusicVolume() const {
  return Volume(PrefMusicVolume, AudioConfig::MIN_MUSIC_VOLUME, AudioConfig::MAX_MUSIC_VOLUME);
}

float PrefsMgr::SoundVolume() const {
  return Volume(PrefSoundVolume, AudioConfig::MIN_SFX_VOLUME, AudioConfig::MAX_SFX_VOLUME);
}

void PrefsMgr::SetMusicVolume(float decibels) {
  store_.Set(PrefMusicVolume, decibels);
}

void PrefsMgr::SetSoundVolume(float decibels) {
  store_.Set(PrefSoundVolume, decibels);
}

// A missing key reads as `full`. NaN needs its own test, because its comparisons are all false and
// std::clamp would hand it back. With a range of -50 to 0, a stored 5 reads as 0 and -80 as -50.
float PrefsMgr::Volume(const char* key, float silent, float full) const {
  const float decibels = store_.Get(key, full);
  return std::isnan(decibels) ? full : std::clamp(decibels, silent, full);
}

// The fallback is worked out at each call and not stored, so a change of the device's language
// still counts until a choice is saved.
Language PrefsMgr::GameLanguage() const {
  if (const auto chosen = LanguageNamed(store_.Get<std::string>(PrefGameLanguage))) return *chosen;
  return LanguageNamed(gameMgr_.GetWorld().GetDevice().system.Language()).value_or(Language::English);
}

void PrefsMgr::SetGameLanguage(Language language) {
  // Stores the name, not the enum's number, so saved choices survive a reordering of Language as
  // long as its table is reordered too.
  store_.Set(PrefGameLanguage, std::string(kLanguageNames[static_cast<int>(language)]));
  gameMgr_.generalVariables->currentLanguage = language;
}

std::string PrefsMgr::GetXMLStatusModel(const std::string& key_model) const {
  // Uses Find because Get would turn a value of the wrong kind into the default, which looks just
  // like a status that was never saved.
  std::optional<SettingsStore::Value> value = store_.Find(fmt::format(PrefDataModel, key_model));
  if (!value) return {};
  std::string* text = std::get_if<std::string>(&*value);
  if (!text) throw std::runtime_error("the status of " + key_model + " is no text");
  return std::move(*text);
}

void PrefsMgr::SaveXMLStatusModel(const std::string& key_model, std::string xml_doc) {
  store_.Set(fmt::format(PrefDataModel, key_model), std::move(xml_doc));
}

// Unlike GetXMLStatusModel, this reads a value of the wrong kind as never saved.
std::string PrefsMgr::GetXMLFixedModel(const std::string& key_model) const {
  return store_.Get<std::string>(fmt::format(PrefFixedSliceModel, key_model));
}

void PrefsMgr::SaveXMLFixedModel(const std::string& key_model, std::string xml_doc) {
  store_.Set(fmt::format(PrefFixedSliceModel, key_model), std::move(xml_doc));
}

bool PrefsMgr::IsCategoryUnlock(const std::string& key_category) const {
  return store_.Get<int>(fmt::format(PrefCateGoryUnlock, key_category)) > 0;
}

void PrefsMgr::SaveCategoryUnlock(const std::string& key_category) {
  store_.Set(fmt::format(PrefCateGoryUnlock, key_category), 1);
}

std::string PrefsMgr::DataCategoryServer() const {
  return store_.Get<std::string>(PrefDataCategoryServer);
}

DateTime PrefsMgr::LastDayClaimDaily() const {
  return ParseDateTime(store_.Get<std::string>(PrefLastDayClaimDaily));
}

void PrefsMgr::SetLastDayClaimDaily(const DateTime& time) {
  store_.Set(PrefLastDayClaimDaily, FormatDateTime(time));
}

int PrefsMgr::CurrentDayDailyReward() const {
  return Count(PrefCountDayClaimed, 0);
}

void PrefsMgr::SetCurrentDayDailyReward(int count) {
  store_.Set(PrefCountDayClaimed, count);
}

// A missing count reads as a full day's spins, not as none.
int PrefsMgr::CountFreeSpin() const {
  return Count(PrefFreeSpin, GameConfig::MAX_FREE_SPIN);
}

int PrefsMgr::CountAdsSpin() const {
  return Count(PrefAdsSpin, GameConfig::MAX_ADS_SPIN);
}

void PrefsMgr::SetCountFreeSpin(int count) {
  store_.Set(PrefFreeSpin, count);
}

void PrefsMgr::SetCountAdsSpin(int count) {
  store_.Set(PrefAdsSpin, count);
}

// Clamps only what is returned: a stored -3 reads as 0 and 2,000,000,000 as 1,000,000,000, while
// the store keeps its value.
int PrefsMgr::Count(const char* key, int fallback) const {
  return std::clamp(store_.Get(key, fallback), 0, kGreatestCount);
}

DateTime PrefsMgr::LastDaySpin() const {
  return ParseDateTime(store_.Get<std::string>(PrefLastDaySpin));
}

void PrefsMgr::SetLastDaySpin(const DateTime& time) {
  store_.Set(PrefLastDaySpin, FormatDateTime(time));
}

bool PrefsMgr::IsLuckySpinLeft() const {
  // A new day is answered below without looking at the counts. If both maxima were 0, that answer
  // would promise spins that CheckLuckySpinAvailable then doesn't find.
  static_assert(GameConfig::MAX_FREE_SPIN + GameConfig::MAX_ADS_SPIN > 0, "a new day brings spins");
  return IsNewDaySince(LastDaySpin()) || CountFreeSpin() > 0 || CountAdsSpin() > 0;
}

bool PrefsMgr::CheckLuckySpinAvailable() {
  // The counts are overwritten, not added to, so unused spins don't carry over. Storing the day
  // keeps a second call on the same day from refilling them.
  if (IsNewDaySince(LastDaySpin())) {
    SetCountFreeSpin(GameConfig::MAX_FREE_SPIN);
    SetCountAdsSpin(GameConfig::MAX_ADS_SPIN);
    SetLastDaySpin(LocalNow());
  }
  return CountFreeSpin() > 0 || CountAdsSpin() > 0;
}

std::optional<PrefsMgr::Prize> PrefsMgr::PrizeSpin() const {
  return StoredPrize(PrefPrizeSpin);
}

void PrefsMgr::SetPrizeSpin(std::optional<Prize> prize) {
  StorePrize(PrefPrizeSpin, prize);
}

std::optional<PrefsMgr::Prize> PrefsMgr::PrizeRewardFree() const {
  return StoredPrize(PrefPrizeRewardFree);
}

void PrefsMgr::SetPrizeRewardFree(std::optional<Prize> prize) {
  StorePrize(PrefPrizeRewardFree, prize);
}

// As the list "index:amount"; the empty text when there is no prize, since keys are never deleted.
std::optional<PrefsMgr::Prize> PrefsMgr::StoredPrize(const char* key) const {
  std::vector<int> prize;
  try {
    prize = UltilsFuntion::ParseList<int>(store_.Get<std::string>(key));
  } catch (const std::runtime_error&) {
    // Text that doesn't parse as whole numbers counts as no prize, so a damaged entry doesn't stop
    // the caller.
    return std::nullopt;
  }
  // "3:50" gives row 3 and amount 50, while "3", "3:50:1" and "-1:50" give no prize. The row has
  // no upper check here.
  if (prize.size() != 2 || prize[0] < 0 || prize[1] < 0) return std::nullopt;
  return Prize{prize[0], prize[1]};
}

void PrefsMgr::StorePrize(const char* key, std::optional<Prize> prize) {
  // Row and amount go into one value under one key, so neither can be stored without the other.
  store_.Set(key, prize ? UltilsFuntion::ConvertListToString(std::vector{prize->index, prize->amount})
                        : std::string());
}

PrefsMgr& Prefs() {
  return *GameMgr::Instance().prefsMgr;
}

}  // namespace kitbloom
