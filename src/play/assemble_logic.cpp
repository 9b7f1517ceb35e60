#include "play/assemble_logic.h"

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

  CatalogueModel& model = GetCatalogue().GetCurrentModel();
  if (HasStoredGame()) {
    try {
      return LoadGame(model.GetModelPrefab());
    } catch (const std::exception& error) {
      LogWarning("The stored game of {} can't be restored: {}", model.key_model, error.what());
    }
  }
  NewGame(model.GetModelPrefab());
}

bool AssembleLogic::HasStoredGame() const {
  return GetCatalogue().GetCurrentModel().IsStarted();
}

void AssembleLogic::OnRestartGame() {
  Suspend();
  animator_spriteload->Play("hide");
  SetUpAfter(kRestartDelay, [this] { NewGame(GetCatalogue().GetCurrentModel().GetModelPrefab()); });
}

void AssembleLogic::OnLeaveGame() {
  if (ready_) SaveStatus();
  ResetState();
  SimplePool::Despawn(*parentContain);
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
  GameMgr::Instance().DelayAction(seconds, [this, generation = generation_, setUp = std::move(setUp)] {
    if (generation == generation_) setUp();
  });
}

void AssembleLogic::Win(PopupName victoryScreen) {
  isComplete_ = true;
  StopAllRoutines();

  CatalogueModel& model = GetCatalogue().GetCurrentModel();
  Node& screen = Popups().ShowPopup(victoryScreen, CanvasType::CanvasGameplay);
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
  return Raycast({raised}, GameMgr::Instance().layermaskMgr->maskPart, kPartRayLength);
}

void AssembleLogic::PlayPlacedSound() {
  Audio().PlaySound(AudioConfig::Sound_corrected, true);
}

void AssembleLogic::SpawnPlacedEffect(const Node& part) {
  Prefabs().Spawn(PrefabName::EffectPartCorrect, part.Position());
}

}  // namespace kitbloom
