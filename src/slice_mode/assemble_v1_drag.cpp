// Dragging a piece from the list to its home on the slice model.
#include "core/tutorial_mgr.h"
#include "engine/motion/tween.h"
#include "play/part_motion.h"
#include "slice_mode/assemble_v1_main_logic.h"
#include "slice_mode/ui_gameplay_v1.h"

namespace kitbloom {
namespace {

/// Of a child of the yaw pivot.
bool IsUnturned(const Node& part) {
  // Rounding to whole degrees absorbs small errors: 359.9 becomes 360 and counts as unturned,
  // while 90 doesn't.
  return RoundToInt(ToEuler(part.LocalRotation()).y) % 360 == 0;
}

}  // namespace

void AssembleV1MainLogic::OnBeginDragPart(int slot) {
  if (!IsPlaying() || sectionRotateStart_) return;
  FinishTurns();
  // Leaves just the dragged part's home active, so no other home can be found under the pointer.
  for (const Ref<Node>& home : colliderParts_) home->SetActive(home.Get() == &HomeOf(slot));
  isMovingPart_ = true;
  corouMovingPart_.Stop();
  corouMovingPart_ = StartRoutine(ieMovingPart(slot));
}

Routine AssembleV1MainLogic::ieMovingPart(int slot) {
  Node& part = PartIn(slot);
  const Lift lift(part);
  // Under the yaw pivot the local rotation is measured against the model, which is what IsUnturned
  // needs.
  part.SetParent(&*pointContainHorizontal);
  for (;; co_await NextFrame{}) {
    isPosPartCorrect_ = HoldAbovePointer(part, HomeOf(slot)) == &HomeOf(slot) && IsUnturned(part);
    lift.Apply(part, kOne);
  }
}

void AssembleV1MainLogic::OnEndDragPart(int slot) {
  corouMovingPart_.Stop();
  // Reads the verdict of the last frame and clears it, so it can't pass to the next drag.
  const bool fits = std::exchange(isPosPartCorrect_, false);
  if (!std::exchange(isMovingPart_, false) || !IsPlaying()) return;
  fits ? PlacePart(slot) : Screen().RevertPartToScrollView(PartIn(slot), slot);
}

void AssembleV1MainLogic::PlacePart(int slot) {
  StopHint();
  PlayPlacedSound();
  Glide(
      {&PartIn(slot)}, [&] { SetPartCorrect(slot); }, kSnapSwell);
  // Must come before ReportProgress, which takes the progress from the length of steps_.
  steps_.push_back(slot);
  ReportProgress();
  SpawnPlacedEffect(HomeOf(slot));
  if (IsComplete()) return;

  if (isPreviewFree_ && PartCorrected() == CurrentModel().baseInfo.maxPartHidePreview) FlyPreviewToButton();
  Tutorial().Achieve(TutorialStep::PlaceFirstPart);
  Tutorial().Achieve(TutorialStep::PlaceSecondPart);
}

void AssembleV1MainLogic::SetPartCorrect(int slot) const {
  PutAtHome(PartIn(slot), slot);
  Screen().RemovePartScrollView(slot);
}

void AssembleV1MainLogic::PutAtHome(Node& node, int slot) const {
  // A tween left running would pull the node away from its home again.
  KillTweens(node);
  node.SetParent(&*pointContainHorizontal);
  node.SetLocalPose(HomeOf(slot).LocalPosition());
}

}  // namespace kitbloom
