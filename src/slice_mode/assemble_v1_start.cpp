// How a slice-model game starts, new or restored, and how it is saved.
#include <algorithm>
#include <stdexcept>

#include "core/catalogue/catalogue.h"
#include "core/game_mgr.h"
#include "core/holders/holders.h"
#include "core/text/ultils_funtion.h"
#include "core/tutorial_mgr.h"
#include "engine/device/log.h"
#include "engine/math/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/world.h"
#include "play/stored_game.h"
#include "slice_mode/assemble_v1_main_logic.h"
#include "slice_mode/ui_gameplay_v1.h"

namespace kitbloom {
namespace {

/// Real seconds from the cut to the dealing of its parts.
constexpr float kSetUpDelay = 0.2f;
/// A little smaller than the model, so that it stays inside the parts that are placed.
constexpr Vec3 sizePreview{0.99f};
/// Far more than any model has. The server's catalogue may ask for any number, and the cutting would never
/// end.
constexpr int kMostPieces = 100;
/// A game starts with so many parts turned, which are not among the first few of the list.
constexpr int kTurnedParts = 2;
constexpr int kUnturnedSlots = 3;

}  // namespace

void AssembleV1MainLogic::ResetState() {
  AssembleLogic::ResetState();
  StopHint();
  cutter_.ClearDataCut();
  for (Node* child : pointContainHorizontal->Children()) child->Destroy();
  if (flyingPreview_) flyingPreview_->Destroy();
  for (Node* pivot : {&*pointContainVerticle, &*pointContainHorizontal}) {
    KillTweens(*pivot);
    pivot->SetLocalPose(pivot->LocalPosition());
  }

  fixedCut_.reset();
  shuffleIndex_.clear();
  colliderParts_.clear();
  steps_.clear();
  currentMarkAnglePointContain_ = 0;
  currentMarkVerticle_ = 1;
}

void AssembleV1MainLogic::NewGame(const Node& prefab) {
  StageModel(prefab);
  if (!TryAuthoredCut(prefab)) {
    const PieceCounts& counts = CurrentModel().baseInfo;
    const int least = std::min(counts.minPartSclice, kMostPieces);
    const int most = std::min(counts.maxPartSclice, kMostPieces);
    cutter_.CutRandomObject(GetWorld().GetRandom().Range(least, most + 1));
  }
  shuffleIndex_ = ShuffledOrder(MaxPartSlice());
  SetUpAfter(kSetUpDelay, [this] { SetUp(); });
}

void AssembleV1MainLogic::LoadGame(const Node& prefab) {
  StageModel(prefab);
  const DataModel3DV1::ModelDataStatus& status = CurrentModel().statusModel;
  status.isRandomSlice ? LoadCutData() : LoadFixedCutData();
  shuffleIndex_ = ReadOrder(status.shuffleIndexsParts.value_or(""), MaxPartSlice());
  steps_ = ReadSteps(status.processStatus.value_or(""), MaxPartSlice());
  isDoneBefore_ = PartCorrected() == MaxPartSlice();
  SetUpAfter(kSetUpDelay, [this] { SetUp(); });
}

void AssembleV1MainLogic::StageModel(const Node& prefab) {
  Model& model = CurrentModel();
  model.LoadFixedSliceLocal();
  model.LoadFixedSlicePref();
  maxMarkAngle_ = std::max(model.baseInfo.maxMarkRotate, 1);
  defEulerAngleModel_ = ToEuler(prefab.LocalRotation());
  localScaleModel_ = prefab.Child(0).LocalScale();

  preview_object_ = prefab.Copy(&*pointContainHorizontal);
  preview_object_->SetLocalPose(kZero, kNoRotation, sizePreview);
  for (MeshRenderer* renderer : preview_object_->AllBelow<MeshRenderer>()) {
    std::ranges::fill(renderer->materials, GameMgr::Instance().materialMgr->mat_transparent);
  }
  done_object_ = prefab.Copy(&*pointContainHorizontal);
  done_object_->SetLocalPose(kZero);
  done_object_->SetActive(false);
  cutter_.Begin(prefab);
}

// The cut may have come in a downloaded pack, and a bad one must not cost the player the model.
bool AssembleV1MainLogic::TryAuthoredCut(const Node& prefab) {
  const Model& model = CurrentModel();
  if (!model.baseInfo.fixedSliceAvailable || !model.fixedSliceLocal) return false;
  try {
    cutter_.SetFixedCutToObject(model.fixedSliceLocal->Cuts());
    fixedCut_ = model.fixedSliceLocal;
  } catch (const std::runtime_error& fault) {
    LogWarning("{} is cut at random: {}", model.key_model, fault.what());
    cutter_.Begin(prefab);
  }
  return fixedCut_.has_value();
}

void AssembleV1MainLogic::LoadCutData() {
  const std::string directions = CurrentModel().statusModel.randomCutDirection.value_or("");
  if (!directions.empty()) cutter_.SetCutDataToObject(UltilsFuntion::ParseListVector3(directions));
}

void AssembleV1MainLogic::LoadFixedCutData() {
  const Model& model = CurrentModel();
  fixedCut_ = model.fixedSlicePref ? model.fixedSlicePref : model.fixedSliceLocal;
  if (!fixedCut_) throw std::runtime_error("its cut is lost");
  cutter_.SetFixedCutToObject(fixedCut_->Cuts());
}

void AssembleV1MainLogic::SetUp() {
  CreateColliderParts();
  SetAllPartToDefAngle();
  for (int slot = 0; slot < MaxPartSlice(); ++slot) {
    Screen().SetPartToScrollView(PartIn(slot), slot, localScaleModel_);
  }
  for (int slot : steps_) SetPartCorrect(slot);
  FinishTurns();
  ShuffleRotateParts();
  SetPreviewFree(steps_.empty() || PartCorrected() < CurrentModel().baseInfo.maxPartHidePreview);

  MarkReady();
  StartRoutine(ieCheckRotatePointContain());
  ReportProgress();
}

// The parts still lie where they were cut, around the scene's origin.
void AssembleV1MainLogic::CreateColliderParts() {
  Node& yaw = *pointContainHorizontal;
  for (const Ref<Node>& part : cutter_.partsCut) {
    part->SetName("part_" + std::to_string(colliderParts_.size()));
    colliderParts_.emplace_back(AddHomeCollider(yaw, part->Name(), yaw.ToScene(part->Position())));
  }
}

void AssembleV1MainLogic::SetAllPartToDefAngle() const {
  pointContainVerticle->SetLocalRotation(PitchAt(currentMarkVerticle_));
  for (const Ref<Node>& part : cutter_.partsCut) part->SetRotation(pointContainHorizontal->Rotation());
}

void AssembleV1MainLogic::ShuffleRotateParts() {
  if (Tutorial().isRunningTut || CurrentModel().IsFinished()) return;
  std::vector<int> slots = LooseSlots();
  if (std::ssize(slots) > kUnturnedSlots) slots.erase(slots.begin(), slots.begin() + kUnturnedSlots);

  Random& random = GetWorld().GetRandom();
  for (int turned = 0; turned < kTurnedParts && !slots.empty(); ++turned) {
    const int slot = random.Pick(slots);
    PartIn(slot).Rotate(PartIn(slot).Up(), 90.f * static_cast<float>(random.Range(0, 4)));
    std::erase(slots, slot);
  }
}

bool AssembleV1MainLogic::SavesInPassing() const {
  return !Tutorial().isRunningTut;
}

void AssembleV1MainLogic::SaveStatus() {
  Model& model = CurrentModel();
  // With no part placed, a game is stored only to replace one that is: else undone parts would come back.
  if (steps_.empty() && !model.IsStarted()) return;

  DataModel3DV1::ModelDataStatus& status = model.statusModel;
  status.isUnlock = true;
  status.isRandomSlice = !fixedCut_;
  status.randomCutDirection = UltilsFuntion::ConvertListToString(cutter_.cutRandomDirections);
  status.shuffleIndexsParts = UltilsFuntion::ConvertListToString(shuffleIndex_);
  status.processStatus = WriteSteps(steps_);
  status.countParts = MaxPartSlice();
  status.countProcess = PartCorrected();
  model.fixedSlicePref = fixedCut_;
  GetCatalogue().SaveCurrentModel(IsComplete());
}

}  // namespace kitbloom
