// The composition root: the one component of the main scene that builds every manager, in a fixed order, and
// opens the home screen. The managers that are used everywhere have a shorthand in their own header, such as
// Prefs() for *GameMgr::Instance().prefsMgr.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace kitbloom {

class AdsMgr;
class AssembleV1MainLogic;
class AssembleV2MainLogic;
class AudioMgr;
class Camera;
class GameDataMgr;
class GameEvents;
class GeneralVariables;
class LayermaskMgr;
class LocalizeMgr;
class MaterialMgr;
class NotificationMgr;
class PopupMgr;
class PrefabsMgr;
class PrefsMgr;
class SceneMgr;
class ServerMgr;
class SpriteMgr;
class TutorialMgr;
class UIMgr;
class UltilEffect;
class XMLMgr;

/// Its node is never hidden, so routines that must outlive a screen are started on it.
class GameMgr : public Component {
 public:
  /// Seconds of game time for which the cover stays over the home screen at the start.
  static constexpr float kCoverDelay = 0.5f;
  /// Logged once a frame without that cover has been shown, for whoever times a launch.
  static constexpr std::string_view kHomeShownLine = "the home screen is shown";

  GameMgr();
  /// Copies only what the designer sets.
  GameMgr(const GameMgr& original);
  ~GameMgr() override;

  /// Throws before the main scene's first frame.
  static GameMgr& Instance();

  /// Calls back after that much real time, paused or not. It can't be cancelled.
  void DelayAction(float seconds, std::function<void()> callback) const;
  /// Calls back after that much game time, unless the handle is stopped first.
  RoutineHandle DelayActionUseCoroutine(float seconds, std::function<void()> callback);
  /// Calls back in a later frame with the template at `path`, or with null when there is none.
  void LoadObjectAsync(std::string path, std::function<void(Node* loaded)> callback);

  /// Fixes the frame rate, and scales the screen's resolution by `percentDefResolution` (1 keeps it) up to
  /// a greatest width.
  void Setresolution(float percentDefResolution) const;
  const Camera& MainCamera() const;

  void OnFirstShown() override;

  std::unique_ptr<GeneralVariables> generalVariables;
  std::unique_ptr<AdsMgr> adsMgr;
  std::unique_ptr<AudioMgr> audioMgr;
  std::unique_ptr<PopupMgr> popupMgr;
  std::unique_ptr<PrefsMgr> prefsMgr;
  std::unique_ptr<SceneMgr> sceneMgr;
  std::unique_ptr<GameEvents> gameEvents;
  std::unique_ptr<XMLMgr> xmlMgr;
  std::unique_ptr<TutorialMgr> tutorialMgr;
  std::unique_ptr<ServerMgr> serverMgr;
  std::unique_ptr<GameDataMgr> gameDataMgr;
  std::unique_ptr<UIMgr> uiMgr;
  std::unique_ptr<UltilEffect> ultilEffect;
  std::unique_ptr<PrefabsMgr> prefabMgr;
  std::unique_ptr<NotificationMgr> notificationMgr;
  std::unique_ptr<LocalizeMgr> localizeMgr;
  Ref<SpriteMgr> spriteMgr;
  Ref<MaterialMgr> materialMgr;
  Ref<LayermaskMgr> layermaskMgr;

  /// Each controller enters itself when it is created.
  Ref<AssembleV1MainLogic> logicV1Controller;
  Ref<AssembleV2MainLogic> logicV2Controller;

  /// The holders' templates, set by the designer.
  Ref<Node> SpriteMgrPrefab;
  Ref<Node> MaterialMgrPrefab;
  Ref<Node> LayermaskMgrPrefab;

 private:
  void BuildManagers();
  /// Start-up finishes when the count of outstanding loads is set to 0.
  void SetReportLoadAsyncDone(int outstanding);
  void ApplyStoredSettings() const;
  void GrantFirstPlayBonus() const;
  void LiftCover() const;

  Routine ieInitAdsWhenOnline() const;

  int totalLoadAsync_ = 0;
};

}  // namespace kitbloom
