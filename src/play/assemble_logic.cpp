/*
 * Runs a visit to play from showing through set-up, victory and restart to leaving, with the
 * virtual methods filling in what differs by mode. StartGame empties the game, checks the template
 * and hands it to LoadGame or NewGame, which finish through SetUpAfter. `generation_` guards these
 * delayed steps: Suspend raises it, so a step queued under an older number does nothing when its
 * time comes. `ready_` decides whether leaving or a pause saves.
 */
#include "play/assemble_logic.h"

#include <stdexcept>

#include "core/catalogue/catalogue.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/holders/holders.h"
#include "core/pool/prefabs_mgr.h"
#include "core/pool/simple_pool.h"
#include "core/screens/popup_mgr.h"
#include "core/services/audio_mgr.h"
#include "engine/device/log.h"
#include "engine/scene/collider.h"
#include "play/scene_pointer.h"
#include "play/victory_screen.h"

namespace kitbloom {
namespace {

/// Real seconds, for the cover to come down before the model changes.
constexpr float kRestartDelay = 0.1f;
/// Scene units.
constexpr float kPartRayLength = 30;

}  // namespace

void AssembleLogic::OnShown() {
  Subscribe(Events().onRestart, &AssembleLogic::OnRestartGame);
  Subscribe(Events().onLeaveGameplay, &AssembleLogic::OnLeaveGame);
  AddDelegateEvent();
  StartGame(GetCatalogue().GetCurrentModel().IsStarted());
}

void AssembleLogic::StartGame(bool restore) {
  // Comes before the checks, so that a model which is missing or fails them leaves an emptied game
  // that isn't ready, and neither leaving nor a pause writes it over the stored one.
  ResetState();
  CatalogueModel& model = GetCatalogue().GetCurrentModel();
  const Node* prefab = model.GetModelPrefab();
  if (!prefab) return LogDebug("prefab is null");
  try {
    CheckModel(*prefab);
  } catch (const std::runtime_error& fault) {
    return LogWarning("The model {} can't be played: {}", model.key_model, fault.what());
  }

  if (restore) {
    // Catches more than the check above does: whatever standard exception a stored game causes
    // leads to a new game, not only a runtime_error.
    try {
      return LoadGame(*prefab);
    } catch (const std::exception& misfit) {
      WarnOfMisfit(misfit);
      // LoadGame may have built part of the game before it threw. That is cleared, and a set-up it
      // had queued becomes stale.
      ResetState();
    }
  }
  NewGame(*prefab);
}

void AssembleLogic::WarnOfMisfit(const std::exception& misfit) const {
  LogWarning("The stored game of {} can't be restored: {}", GetCatalogue().GetCurrentModelName(),
             misfit.what());
}

void AssembleLogic::OnRestartGame() {
  // Stops the game at once but leaves the model standing until the delay is over, when StartGame
  // clears it.
  Suspend();
  animator_spriteload->Play(stateLoad_hide);
  // Queued after Suspend, to carry the new number. If a second restart comes within the delay, the
  // first step holds, say, 5 while `generation_` is 6, so just one new game starts.
  SetUpAfter(kRestartDelay, [this] { StartGame(false); });
}

void AssembleLogic::OnLeaveGame() {
  // The save must come first, as ResetState clears `ready_` and the game that would be written.
  if (ready_) SaveStatus();
  ResetState();
  SimplePool::Despawn(*parentContain);
  // Its meshes take megabytes, and a visit plays many models: it is read again when it is played again.
  GetCatalogue().GetCurrentModel().ForgetModelPrefab();
}

void AssembleLogic::SaveInPassing() {
  if (ready_ && SavesInPassing()) SaveStatus();
}

void AssembleLogic::Suspend() {
  StopAllRoutines();
  ++generation_;
  ready_ = false;
}

void AssembleLogic::ResetState() {
  Suspend();
  effectWin->SetActive(false);
  isComplete_ = isDoneBefore_ = sectionRotateStart_ = isMovingPart_ = isPosPartCorrect_ = false;
}

void AssembleLogic::SetUpAfter(float seconds, std::function<void()> setUp) {
  // The number is copied when the wait begins and compared with the member when it ends.
  GameMgr::Instance().DelayAction(seconds, [this, generation = generation_, setUp = std::move(setUp)] {
    if (generation == generation_) setUp();
  });
}

void AssembleLogic::Win(PopupName victoryScreen) {
  // `ready_` stays true, so moves end with IsPlaying while leaving still saves the won game.
  isComplete_ = true;
  StopAllRoutines();

  CatalogueModel& model = GetCatalogue().GetCurrentModel();
  // A stored game may list every part of a model that was never finished. Its reward is paid now, so it is
  // saved as finished now, or every visit would pay it again.
  if (!model.IsFinished()) isDoneBefore_ = false;
  Node& screen = Popups().ShowPopup(victoryScreen, CanvasType::CanvasGameplay);
  // Asks IsFinished before SaveStatus below writes this victory into the model's status.
  screen.Require<VictoryScreen>().SetInfoReward(!model.IsFinished(), model, isDoneBefore_);
  if (isDoneBefore_) return;

  SaveStatus();
  effectWin->SetActive(true);
  ++Variables().cntWinLevel;
}

Node& AssembleLogic::AddHomeCollider(Node& parent, std::string name, Vec3 scenePosition) {
  Node& home = parent.AddChild(std::move(name));
  home.SetPosition(scenePosition);
  home.SetLayer(GameMgr::Instance().layermaskMgr->PartLayer());
  home.Add<SphereCollider>(radiusCollider);
  return home;
}

Node* AssembleLogic::HoldAbovePointer(Node& part, const Node& home) {
  const Vec3 raised = PointerInScene() + kUp * distanceToTouch;
  part.SetPosition({raised.x, raised.y, home.Position().z});
  // The ray starts at the raised point, not at the finger, so the home it finds is the one under
  // the part as the player sees it.
  return Raycast({raised}, GameMgr::Instance().layermaskMgr->maskPart, kPartRayLength);
}

void AssembleLogic::PlayPlacedSound() {
  Audio().PlaySound(AudioConfig::Sound_corrected, true);
}

void AssembleLogic::SpawnPlacedEffect(const Node& part) {
  Prefabs().Spawn(PrefabName::EffectPartCorrect, part.Position());
}

}  // namespace kitbloom
