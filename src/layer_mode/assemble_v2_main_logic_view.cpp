// How the player looks at the model: quarter turns in play, the orbit after the victory, and the zoom.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/general_variables.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"
#include "layer_mode/assemble_v2_main_logic.h"
#include "play/scene_pointer.h"

namespace kitbloom {
namespace {

/// Degrees a frame.
constexpr float kIdleSpin = 0.15f;
/// Degrees for each scene unit that the finger travels.
constexpr float kOrbitYawRate = 11, kOrbitPitchRate = 9;
/// Degrees from the view from the side to the steepest one.
constexpr float kTiltRange = 45;

/// The pixels of a pinch that add 1 to the scale in each frame.
constexpr float kZoomDivisor = 3300;
constexpr float kLeastZoom = 0.5f, kMostZoom = 1.8f;

}  // namespace

// Does three things in order: disarms when the finger lifts or a second one joins, leaves an armed
// turn as it is when there is no new press, and arms on a press over the model. The result is true
// just in the frame of arming; later frames read sectionRotateStart_.
bool AssembleV2MainLogic::FollowPress(bool mayArm) {
  const Input& input = GetWorld().GetInput();
  if (!input.PointerHeld() || input.Touches().size() != 1) return sectionRotateStart_ = false;
  if (!mayArm || !input.PointerPressed()) return false;
  posMouseDown_ = PointerInScene();
  return sectionRotateStart_ = IsPointerOverModel();
}

Routine AssembleV2MainLogic::ieRotatePointContain() {
  const auto isFingerFree = [this] {
    const World& world = GetWorld();
    return world.GetInput().PointerHeld() && !isMovingPart_ && !Variables().isPauseGame &&
           !world.GetPointerRouter().IsOverUi(world.GetInput().PointerPosition());
  };
  for (;; co_await NextFrame{}) {
    const bool free = isFingerFree();
    // Called even when the finger isn't free, so that lifting it still disarms the turn.
    FollowPress(free);
    if (!free || !sectionRotateStart_) continue;

    const Vec3 travel = PointerInScene() - posMouseDown_;
    if (std::max(std::abs(travel.x), std::abs(travel.y)) < kSwipeDistance) continue;
    // One press gives at most one turn; the next needs a new press.
    sectionRotateStart_ = false;
    GroupLayerModel& layer = layersModel_[currentLayer_];
    TurnLayer(layer, layer.currentMarkAngle + (travel.x > 0 ? -1 : 1), durationRotate);
  }
}

void AssembleV2MainLogic::TurnLayer(GroupLayerModel& layer, int markAngle, float seconds) {
  constexpr int kSteps = GroupLayerModel::maxMarkAngle;
  // C++ keeps the sign of a remainder, so the steps are added back: with four steps, -1 becomes 3,
  // and 4 becomes 0. The new step counts at once, before the tween has brought the pivot there.
  layer.currentMarkAngle = (markAngle % kSteps + kSteps) % kSteps;
  const Quat turn = AngleAxis(GroupLayerModel::kStepAngle * static_cast<float>(layer.currentMarkAngle), kUp);

  Node& pivot = *layer.pointContainHorizontal;
  // The target is an absolute rotation, so a turn cut short here leaves no error in the next one.
  KillTweens(pivot);
  if (seconds == 0) return pivot.SetLocalRotation(turn);
  TweenLocalRotation(pivot, turn, seconds).SetEase(ease::Linear);
}

Routine AssembleV2MainLogic::ieRotateComplete() {
  Node& pivot = *layersModel_.back().pointContainHorizontal;
  FinishTweens(pivot);
  // A press left over from play must not steer the orbit, whose starting angles are not taken yet.
  sectionRotateStart_ = false;
  // Tilting by the model's own pitch shows it from the side.
  const float mostTilt = std::round(std::abs(SignedAngle(defEulerAngleModel_.x)));

  for (float startYaw = 0, startPitch = 0;; co_await NextFrame{}) {
    if (FollowPress(true)) {
      // The angles at the press are the base for the whole drag, so the view follows the finger's
      // total travel and does not add it up frame by frame.
      startYaw = ToEuler(pivot.LocalRotation()).y;
      startPitch = SignedAngle(ToEuler(trContainLayers->LocalRotation()).x);
    }
    if (sectionRotateStart_) {
      const Vec3 travel = PointerInScene() - posMouseDown_;
      // For a template pitched by 30 degrees, the tilt stays between -15 and 30.
      const float pitch =
          std::clamp(startPitch + travel.y * kOrbitPitchRate, mostTilt - kTiltRange, mostTilt);
      // Yaw goes to the layer's pivot and pitch to the container above it, so neither disturbs the
      // other. Two units to the right turn the model by -22 degrees.
      pivot.SetLocalRotation(AngleAxis(startYaw - travel.x * kOrbitYawRate, kUp));
      trContainLayers->SetLocalRotation(AngleAxis(pitch, kRight));
    } else if (GetWorld().GetInput().Touches().size() != 2) {
      // A fixed angle per frame, about 9 degrees a second at 60 frames. Two fingers pause it, so
      // the model holds still during a pinch.
      pivot.Rotate(pivot.Up(), kIdleSpin);
    }
  }
}

Routine AssembleV2MainLogic::ieZoom() {
  for (std::optional<float> startDistance;; co_await NextFrame{}) {
    const std::span<const Touch> touches = GetWorld().GetInput().Touches();
    if (touches.size() != 2 || isMovingPart_ || Variables().isPauseGame) {
      startDistance.reset();
      continue;
    }
    const float distance = glm::distance(touches[0].position, touches[1].position);
    // A new second finger starts a new pinch, even if no frame without two touches lies between.
    if (!startDistance || touches[1].began) startDistance = distance;
    if (!touches[0].moved && !touches[1].moved) continue;

    // The distance is compared with the pinch's start, not with the last frame, so the spread sets
    // a speed: fingers 330 pixels wider than at the start add 0.1 in each frame in which one of
    // them moves.
    const float scale = trContainLayers->LocalScale().x + (distance - *startDistance) / kZoomDivisor;
    trContainLayers->SetLocalScale(Vec3(std::clamp(scale, kLeastZoom, kMostZoom)));
  }
}

}  // namespace kitbloom
