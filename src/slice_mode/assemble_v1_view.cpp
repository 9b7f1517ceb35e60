// Turning the slice model by swipes, in fixed steps, and the loose parts with it.
#include <cmath>

#include "core/general_variables.h"
#include "core/tutorial_mgr.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "play/scene_pointer.h"
#include "slice_mode/assemble_v1_main_logic.h"

namespace kitbloom {
namespace {

constexpr int kPitchMarks = 3;
/// Degrees from one to the next.
constexpr float kPitchStep = 45;

Tween& TurnTo(Node& node, Quat localRotation) {
  return TweenLocalRotation(node, localRotation, AssembleLogic::durationRotate).SetEase(ease::Linear);
}

void TurnInSceneTo(Node& part, Quat rotation) {
  TweenRotation(part, rotation, AssembleLogic::durationRotate).SetEase(ease::Linear);
}

}  // namespace

Routine AssembleV1MainLogic::ieCheckRotatePointContain() {
  const Input& input = GetWorld().GetInput();
  for (;; co_await NextFrame{}) {
    // Presses and travel are ignored during a drag or a pause.
    if (isMovingPart_ || Variables().isPauseGame) continue;
    if (input.PointerPressed()) {
      posMouseDown_ = PointerInScene();
      // A swipe has to begin over the model; a press elsewhere is ignored however far it travels.
      sectionRotateStart_ = IsPointerOverModel();
    }
    // Letting go before the swipe distance is reached drops the swipe.
    if (!input.PointerHeld()) sectionRotateStart_ = false;

    const Vec2 travel = PointerInScene() - posMouseDown_;
    const Vec2 reach = glm::abs(travel);
    if (!sectionRotateStart_ || std::max(reach.x, reach.y) < kSwipeDistance) continue;
    // One press gives at most one step; the next needs a new press.
    sectionRotateStart_ = false;
    // Equal travel on both axes counts as vertical.
    if (reach.x > reach.y) {
      OnSwipe(travel.x > 0 ? Swipe::Right : Swipe::Left);
    } else {
      OnSwipe(travel.y > 0 ? Swipe::Up : Swipe::Down);
    }
  }
}

// The end of a turn can move the tutorial on, so the tutorial is asked afterwards.
void AssembleV1MainLogic::OnSwipe(Swipe swipe) {
  FinishTurns();
  if (!TutorialAllows(swipe)) return;
  switch (swipe) {
    case Swipe::Left:
      return StepYaw(1);
    case Swipe::Right:
      return StepYaw(-1);
    case Swipe::Up:
      return StepPitch(-1);
    case Swipe::Down:
      return StepPitch(1);
  }
}

void AssembleV1MainLogic::StepYaw(int marks) {
  int& mark = currentMarkAnglePointContain_;
  // Adding the number of marks keeps the sum from going negative. With 4 marks, a step of -1 from
  // mark 0 gives 3, an angle of 270 degrees.
  mark = (mark + marks + maxMarkAngle_) % maxMarkAngle_;
  const Quat yaw = AngleAxis(360 * static_cast<float>(mark) / static_cast<float>(maxMarkAngle_), kUp);
  TurnTo(*pointContainHorizontal, yaw).OnComplete([] { Tutorial().Achieve(TutorialStep::TurnModel); });
  // The target is built from the new yaw, since the yaw pivot has only begun its tween and still
  // reports the old rotation.
  if (Variables().isOnEasymode) RotateAllPartHorizontal(pointContainVerticle->Rotation() * yaw);
}

void AssembleV1MainLogic::StepPitch(int marks) {
  const int mark = currentMarkVerticle_ + marks;
  // The tilt stops at both ends instead of wrapping round as the yaw does.
  if (mark < 0 || mark >= kPitchMarks) return;
  // The exchange stores the new mark and yields the old one, so this is the rotation that leads
  // from the old tilt to the new.
  const Quat tilt = PitchAt(mark) * Inverse(PitchAt(std::exchange(currentMarkVerticle_, mark)));
  TurnTo(*pointContainVerticle, PitchAt(mark)).OnComplete([] {
    Tutorial().Achieve(TutorialStep::TiltModel);
  });
  RotateAllPartVerticle(tilt);
}

Quat AssembleV1MainLogic::PitchAt(int mark) const {
  // Marks 0, 1 and 2 add 45, 0 and -45 degrees about the x axis.
  return FromEuler(defEulerAngleModel_ + kRight * (kPitchStep * static_cast<float>(1 - mark)));
}

void AssembleV1MainLogic::RotateAllPartHorizontal(Quat target) const {
  for (int slot : LooseSlots()) TurnInSceneTo(PartIn(slot), target);
}

// Each loose part gets the same change on top of its own rotation, so a part that was a quarter
// turn off stays so.
void AssembleV1MainLogic::RotateAllPartVerticle(Quat tilt) const {
  for (int slot : LooseSlots()) TurnInSceneTo(PartIn(slot), tilt * PartIn(slot).Rotation());
}

void AssembleV1MainLogic::FinishTurns() const {
  FinishTweens(*pointContainVerticle);
  FinishTweens(*pointContainHorizontal);
  // Goes through all the parts, placed ones included.
  for (const Ref<Node>& part : cutter_.partsCut) FinishTweens(*part);
}

}  // namespace kitbloom
