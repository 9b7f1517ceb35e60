// The slice-model mode's hint, undo, preview and easy mode.
#include "core/game_config.h"
#include "core/game_events.h"
#include "engine/motion/tween.h"
#include "slice_mode/assemble_v1_main_logic.h"
#include "slice_mode/ui_gameplay_v1.h"

namespace kitbloom {
namespace {

constexpr Color colorTransparent = kWhite.WithAlpha(20.f / 255);
constexpr float kBlinkSeconds = 1;
constexpr float kFlightSeconds = 0.55f;
constexpr Vec3 kFlownScale{0.1f};

}  // namespace

void AssembleV1MainLogic::OnShowHint(int slot) {
  if (!IsPlaying()) return;
  // A turn still running would carry the part on past the rotation set below.
  FinishTurns();
  // Removes the ghost of an earlier hint before its reference is overwritten.
  StopHint();
  indexPartHint_ = slot;
  corouShowAssemble_ = StartRoutine(ieShowAssemble());

  Node& part = PartIn(slot);
  // The hinted part takes the model's rotation, so it fits without being turned. The ghost is
  // copied afterwards and so has the same angle.
  part.SetRotation(pointContainHorizontal->Rotation());
  hintObject_temp_ = part.Copy();
  hintObject_temp_->SetName("ghost");
  PutAtHome(*hintObject_temp_, slot);
  BlinkEffectPart(slot);
}

void AssembleV1MainLogic::BlinkEffectPart(int slot) {
  partBlink_.FadeOut(PartIn(slot), colorTransparent, kBlinkSeconds);
  ghostBlink_.FadeIn(*hintObject_temp_, colorTransparent, kBlinkSeconds);
}

Routine AssembleV1MainLogic::ieShowAssemble() {
  co_await Seconds{GameConfig::DelayShowAssemble};
  Screen().bt_autoassemble->SetActive(true);
}

void AssembleV1MainLogic::StopHint() {
  // Does nothing without a hint, so callers needn't check. The ghost is sure to exist only while
  // the slot is set.
  if (!std::exchange(indexPartHint_, std::nullopt)) return;
  partBlink_.Stop();
  ghostBlink_.Stop();
  hintObject_temp_->Destroy();
  corouShowAssemble_.Stop();
  Screen().bt_autoassemble->SetActive(false);
}

void AssembleV1MainLogic::OnAutoAssemble() {
  if (!IsPlaying() || !indexPartHint_) return;
  FinishTurns();
  // PlacePart ends the hint and so empties indexPartHint_; the slot goes in by value and survives
  // that.
  PlacePart(*indexPartHint_);
}

void AssembleV1MainLogic::OnBackStep() {
  if (!IsPlaying() || steps_.empty()) return;
  FinishTurns();
  const int slot = steps_.back();
  steps_.pop_back();
  Screen().RevertPartToScrollView(PartIn(slot), slot);
  ReportProgress();
}

void AssembleV1MainLogic::OnShowPreview(bool isShow) {
  // Showing is always let through, but hiding only from maxPartHidePreview placed parts on. If
  // that is 3, a request to hide with 2 placed leaves the preview as it is.
  if (isShow || PartCorrected() >= CurrentModel().baseInfo.maxPartHidePreview) OnSwitchPreview(isShow);
}

void AssembleV1MainLogic::OnSwitchPreview(bool turnon) {
  if (preview_object_ && !IsComplete()) preview_object_->SetActive(turnon);
}

// A preview that was bought outlasts the free one of every game in the same visit.
void AssembleV1MainLogic::SetPreviewFree(bool free) {
  const bool bought = Screen().IsPreviewBought();
  // With a bought preview this stays false, so PlacePart never sends the preview flying.
  isPreviewFree_ = free && !bought;
  Screen().SetPreviewUnlocked(free || bought);
  Events().onSwitchPreview(free || bought);
}

void AssembleV1MainLogic::FlyPreviewToButton() {
  const Vec3 start = preview_object_->Position();
  Node& flying = preview_object_->Copy(start, preview_object_->Rotation());
  flying.SetActive(true);
  flyingPreview_ = flying;
  TweenScale(flying, kFlownScale, kFlightSeconds).SetEase(ease::Linear);
  // Only x and y go to the button; the copy keeps its own depth.
  TweenPosition(flying, {Vec2(Screen().bt_view->Position()), start.z}, kFlightSeconds)
      .SetEase(ease::Linear)
      .OnComplete([&flying] { flying.Destroy(); });
  // Ends the free preview at once, so an undo and a new placement at the same count can't start a
  // second flight.
  SetPreviewFree(false);
}

void AssembleV1MainLogic::OnSwitchEasyMode(bool turnon) {
  if (!turnon || !IsPlaying()) return;
  FinishTurns();
  RotateAllPartHorizontal(pointContainHorizontal->Rotation());
}

}  // namespace kitbloom
