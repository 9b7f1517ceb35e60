// The state of this run of the game. None of it is stored.
#pragma once

#include <string>

#include "engine/math/math.h"

namespace kitbloom {

class GameMgr;

/// FixedModel is the layered mode.
enum class PlayMode { None, SliceModel, FixedModel };

/// The languages that the game speaks. On a device set to any other it speaks English.
enum class Language { English, Japanese };

class GeneralVariables {
 public:
  explicit GeneralVariables(GameMgr& gameMgr);

  /// Looks up the texts that are kept for the whole run.
  void InitVariable();

  /// Scene units to a canvas unit.
  float mainCanvasScale = 1;
  /// The model chosen last, in the catalogue of `playMode`.
  int index_category = 0;
  int index_model = 0;
  bool isPauseGame = false;
  /// The category that the last win unlocked, until a catalogue tab has shown it; -1 for none.
  int indexNewCategoryUnlock = -1;
  /// The play mode whose catalogue has that category.
  PlayMode modeNewCategoryUnlock = PlayMode::None;
  /// In canvas units.
  Vec2 sizeCanvas{0};
  /// Games finished in play in this run, replays included.
  int cntWinLevel = 0;
  bool isShowDialogRate = false;
  /// The folders of downloaded packs and of pictures to share, each with a trailing '/'.
  std::string Path_Asset_Bundle;
  std::string Path_Share_Save;
  /// Paid for during this visit to play.
  bool unlock_easymode = false;
  bool unlock_showpreview = false;
  bool isOnEasymode = false;
  bool isOnPreview = false;
  Language currentLanguage = Language::English;
  std::string TEXT_VIDEO_NOT_AVAILABLE;
  /// The layer whose tab is open in the layered mode.
  int currentLayerModel = 0;
  PlayMode playMode = PlayMode::None;
};

GeneralVariables& Variables();

}  // namespace kitbloom
