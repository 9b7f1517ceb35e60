// The game's fixed numbers, paths and texts. A pattern's "{0}" stands for a model's or a category's key.
#pragma once

#include <string>

namespace kitbloom {

struct GameConfig {
  /// Separates the items of a list that is stored as text.
  static constexpr char char_split = ':';

  static constexpr char PATH_DATA_CATEGORY[] = "DataCategoryV1/{0}";
  static constexpr char PATH_DATA_CATEGORYV2[] = "DataCategoryV2/{0}";
  static constexpr char PATH_FIXED_SLICE[] = "ModelV1/DataFixedSlice/{0}_handlecut";
  static constexpr char ModelHandleCutFileFomat[] = "{0}_handlecut";

  // Gold for a first victory, by the model's price type.
  static constexpr int MIN_REWARD_GOLD_MODEL_FREE = 80;
  static constexpr int MAX_REWARD_GOLD_MODEL_FREE = 100;
  static constexpr int MIN_REWARD_GOLD_MODEL_VIDEO = 100;
  static constexpr int MAX_REWARD_GOLD_MODEL_VIDEO = 120;
  static constexpr int MIN_REWARD_GOLD_MODEL_GOLD = 150;
  static constexpr int MAX_REWARD_GOLD_MODEL_GOLD = 180;
  static constexpr int MIN_REWARD_GOLD_MODEL_GEM = 300;
  static constexpr int MAX_REWARD_GOLD_MODEL_GEM = 350;

  // Gold for a replay: of a slice model with a video and without, and of a layered model with one.
  static constexpr int MIN_REWARD_GOLD_REPLAY_ADS = 60;
  static constexpr int MAX_REWARD_GOLD_REPLAY_ADS = 80;
  static constexpr int MIN_REWARD_GOLD_REPLAY_DEF = 30;
  static constexpr int MAX_REWARD_GOLD_REPLAY_DEF = 40;
  static constexpr int MIN_REWARD_GOLD_REPLAY = 80;
  static constexpr int MAX_REWARD_GOLD_REPLAY = 100;

  /// The balances of a first start.
  static constexpr int BONUS_GOLD = 1000;
  static constexpr int BONUS_HINT = 3;
  /// Games finished in one run before the player is asked for a rating.
  static constexpr int MAXLEVELWIN_SHOWRATE = 3;
  /// What stands in for a video that isn't loaded.
  static constexpr int PriceGoldTurnonEasyMode = 300;
  static constexpr int PriceGoldTurnonPreview = 100;
  /// A day's spins of the lucky wheel.
  static constexpr int MAX_FREE_SPIN = 1;
  static constexpr int MAX_ADS_SPIN = 3;

  /// A toast's life, in real seconds.
  static constexpr float TIME_HIDE_POPUP_TEXT = 1;
  /// Seconds from a hint to the offer of assembling its part.
  static constexpr float DelayShowAssemble = 5;
  static constexpr float TimeDelayShowAutoAssemble = 5;
  /// Seconds for which a dragged part is held at its place before it lights up.
  static constexpr float TIME_START_SHOW_HIGHLIGHT = 1;

  static constexpr char TEXT_VIDEO_NOT_AVAILABLE[] = "Video Not Available";
  static constexpr char TEXT_HINT_FAILED[] = "Please complete other group!";

  /// The address of the game's store page; empty when the maker has set none.
  static std::string LinkRateGame();
};

/// Of the parts of a layered model.
struct Tags {
  /// Placed for good.
  static constexpr char PartCorrect[] = "PartCorrect";
  /// Taken back by an undo.
  static constexpr char PartInCorrect[] = "PartInCorrect";
};

}  // namespace kitbloom
