// Typed access to everything that the game remembers between runs. A key that holds the wrong kind of value
// reads as its default, but for a model's status, and reading never writes.
#pragma once

#include <optional>
#include <string>

#include "core/general_variables.h"
#include "engine/device/date_time.h"

namespace kitbloom {

class GameMgr;
class SettingsStore;

/// `a + b`, held within the range of an int.
int SaturatedSum(int a, int b);

class PrefsMgr {
 public:
  static constexpr char PrefGold[] = "gold";
  static constexpr char PrefGem[] = "gem";
  static constexpr char PrefHint[] = "hint";
  static constexpr char PrefFirstPlay[] = "firstplay";
  static constexpr char PrefRemoveAds[] = "removeads";
  static constexpr char PrefDarkmode[] = "darkmode";
  static constexpr char PrefTutorial[] = "tutorial";
  static constexpr char PrefMusicVolume[] = "PrefMusicVolume";
  static constexpr char PrefSoundVolume[] = "PrefSoundVolume";
  static constexpr char PrefDataModel[] = "PrefDataModel{0}";
  static constexpr char PrefCateGoryUnlock[] = "CategoryUnlock{0}";
  static constexpr char PrefFixedSliceModel[] = "PrefFixedSliceModel{0}";
  static constexpr char PrefLastDayClaimDaily[] = "LastDayClaimDailyReward";
  static constexpr char PrefCountDayClaimed[] = "CountDayClaimed";
  static constexpr char PrefRateGame[] = "RateGame";
  static constexpr char PrefDataCategoryServer[] = "datacategoriesServer";
  static constexpr char PrefFreeSpin[] = "cntFreeSpin";
  static constexpr char PrefAdsSpin[] = "cntAdsSpin";
  static constexpr char PrefLastDaySpin[] = "lastdayspin";
  static constexpr char PrefPrizeSpin[] = "prizespin";
  static constexpr char PrefPrizeRewardFree[] = "prizerewardfree";
  static constexpr char PrefGameLanguage[] = "GameLanguage";

  explicit PrefsMgr(GameMgr& gameMgr);

  // The balances. Every write raises the balance's event. Whoever spends tests the balance first.

  int Gold() const;
  int Gem() const;
  int Hint() const;
  void SetGold(int gold);
  void SetGem(int gem);
  void SetHint(int hint);
  /// A negative amount spends. The sum never overflows.
  void AddGold(int amount) { SetGold(SaturatedSum(Gold(), amount)); }
  void AddGem(int amount) { SetGem(SaturatedSum(Gem(), amount)); }
  void AddHint(int amount) { SetHint(SaturatedSum(Hint(), amount)); }

  // Flags that are set once and for good: only the key's presence counts, and `false` changes nothing.

  bool IsFirstPlay() const;
  /// Ends the first play, whatever the argument.
  void SetIsFirstPlay(bool);
  bool RemoveAds() const;
  void SetRemoveAds(bool remove);
  bool IsTutorialDone() const;
  void SetIsTutorialDone(bool done);
  bool IsRateGame() const;
  void SetIsRateGame(bool rated);

  // The player's choices.

  bool DrakModeOn() const;
  void SetDrakModeOn(bool on);
  /// In decibels, always within the sliders' range of -50 to 0.
  float MusicVolume() const;
  float SoundVolume() const;
  void SetMusicVolume(float decibels);
  void SetSoundVolume(float decibels);
  /// The device's language until the player has chosen one.
  Language GameLanguage() const;
  /// Also makes it the current language; raising onLanguageChange is left to the caller.
  void SetGameLanguage(Language language);

  // Progress. A text that was never saved is empty.

  /// Throws std::runtime_error when the key holds no text: a status that was saved must not read as never
  /// saved.
  std::string GetXMLStatusModel(const std::string& key_model) const;
  void SaveXMLStatusModel(const std::string& key_model, std::string xml_doc);
  std::string GetXMLFixedModel(const std::string& key_model) const;
  void SaveXMLFixedModel(const std::string& key_model, std::string xml_doc);
  bool IsCategoryUnlock(const std::string& key_category) const;
  void SaveCategoryUnlock(const std::string& key_category);
  /// The server's catalogue document, as JSON.
  std::string DataCategoryServer() const;

  // The daily reward and the lucky wheel. Counts read from 0 to a billion, so they are safe to index by and
  // to add to.

  DateTime LastDayClaimDaily() const;
  void SetLastDayClaimDaily(const DateTime& time);
  /// The days claimed so far.
  int CurrentDayDailyReward() const;
  void SetCurrentDayDailyReward(int count);
  /// The spins left today.
  int CountFreeSpin() const;
  int CountAdsSpin() const;
  void SetCountFreeSpin(int count);
  void SetCountAdsSpin(int count);
  DateTime LastDaySpin() const;
  void SetLastDaySpin(const DateTime& time);
  /// Whether any spin is left today, counting a new day's spins when a new day has begun. Stores nothing, so
  /// that a clock set ahead for a moment and looked at leaves the wheel as it was.
  bool IsLuckySpinLeft() const;
  /// Starts a new day's spins if a new day has begun, and tells whether any spin is left.
  bool CheckLuckySpinAvailable();

  /// A prize that was spun or watched for and is not yet taken: its row in the table that it was drawn from,
  /// and what it pays. It is stored in the frame that draws it and cleared in the frame that pays it, so a
  /// game that ends in between offers it again. Whether it fits its table is for the table's owner to judge.
  struct Prize {
    int index = 0;
    int amount = 0;
  };
  /// The lucky wheel's.
  std::optional<Prize> PrizeSpin() const;
  void SetPrizeSpin(std::optional<Prize> prize);
  /// The free reward's.
  std::optional<Prize> PrizeRewardFree() const;
  void SetPrizeRewardFree(std::optional<Prize> prize);

 private:
  void RaiseFlag(const char* key, bool raise);
  float Volume(const char* key, float silent, float full) const;
  int Count(const char* key, int fallback) const;
  std::optional<Prize> StoredPrize(const char* key) const;
  void StorePrize(const char* key, std::optional<Prize> prize);

  GameMgr& gameMgr_;
  SettingsStore& store_;
};

PrefsMgr& Prefs();

}  // namespace kitbloom
