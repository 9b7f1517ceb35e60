// The event bus. `indexScrollView` is a part's position in its list, `indexPart` its index in the model.
#pragma once

#include "engine/scene/event.h"

namespace kitbloom {

class GameMgr;

/// Pausing stops game time, and resuming, restarting and leaving start it again, before any other listener
/// hears of them.
class GameEvents {
 public:
  explicit GameEvents(GameMgr& gameMgr);

  Event<> onRestart;
  /// After the balance was written, changed or not.
  Event<> onGoldChange;
  Event<> onGemChange;
  Event<> onHintChange;
  Event<bool /*isVictory*/> onEndGame;
  Event<> onPauseGame;
  Event<> onResumeGame;

  // The slice-model mode.
  Event<int /*indexScrollView*/> onPointerDownPart;
  Event<int /*indexScrollView*/> onBeginDragPart;
  Event<int /*indexScrollView*/> onEndDragPart;
  Event<> onUndoStep;
  Event<int /*indexPart*/> onShowHint;

  /// After the current model's status changed in memory, and before it is stored.
  Event<> onModelChangeV1;
  Event<> onModelChangeV2;
  /// After a first completion was counted into the current category.
  Event<> onCategoryChangeV1;
  Event<> onCategoryChangeV2;
  Event<> onLeaveGameplay;
  Event<> onDarkmodeChange;

  // The slice-model mode's aids.
  Event<bool /*isShow*/> onShowPreview;
  Event<bool /*turnon*/> onSwitchEasymode;
  Event<bool /*turnon*/> onSwitchPreview;
  Event<int /*step*/> onRunTutStep;
  Event<> onAutoAssemble;

  Event<> onLanguageChange;

  // The layered mode.
  Event<int /*indexLayer*/, int /*indexScrollView*/> onPointerDownPartV2;
  Event<int /*indexLayer*/, int /*indexScrollView*/> onBeginDragPartV2;
  Event<int /*indexLayer*/, int /*indexScrollView*/> onEndDragPartV2;
  Event<int /*indexLayer*/> onUndoStepV2;
  Event<int /*indexLayer*/, int /*indexPart*/> onShowHintV2;
  Event<int /*indexLayer*/, bool /*isComplete*/> onLayerComplete;
  Event<int /*indexLayer*/> onActiveLayer;
  Event<int /*indexLayer*/> onAutoAssembleV2;
  Event<int /*indexLayer*/, bool /*isShow*/> onShowAssembleV2;

 private:
  void AddDefaulEvent();
  void SetPaused(bool paused) const;

  GameMgr& gameMgr_;
};

GameEvents& Events();

}  // namespace kitbloom
