/*
 * Plays by reading the scene and then touching it: NextMove finds a part that can go home now, and
 * Place carries it there. The steps of Place need their order, since zooming and turning move the
 * part's home, so the aim is read only when both are over and the part is held. Whether a drop
 * worked is judged by the layer's count of correct parts. The player keeps nothing between moves
 * but the driver.
 */
#include "player/layer_player.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "layer_mode/assemble_v2_main_logic.h"

namespace kitbloom {
namespace {

/// Scene units: a finger that aims stays this far inside the screen, whose border ends a drag.
constexpr float kBorder = 0.1f;
constexpr int kMostPinches = 10;
/// A button that is still growing moves from under the finger.
constexpr float kPopInSeconds = 0.4f;

// A placed part hangs directly under the layer object, so another parent means that it is still to
// be placed.
bool IsLooseAndReady(const GroupLayerModel& layer, int position) {
  const Node& part = layer.PartAt(position);
  return part.Parent() != &layer.LayerObject() && !layer.IsLockedAt(position) &&
         AssembleV2MainLogic::CheckAllRequirePartCorrected(part);
}

}  // namespace

const AssembleV2MainLogic& LayerPlayer::Logic() const {
  return *GameMgr::Instance().logicV2Controller;
}

const GroupLayerModel& LayerPlayer::Layer(int layer) const {
  return Logic().Layers().at(layer);
}

Node& LayerPlayer::Part(Move move) const {
  return Layer(move.layer).PartAt(move.position);
}

// The strip's first child is the template of the others.
Node& LayerPlayer::Tab(int layer) const {
  return driver_.Get("tabLayers").Child(1 + layer);
}

bool LayerPlayer::IsPlaying() const {
  const AssembleV2MainLogic* logic = GameMgr::Instance().logicV2Controller.Get();
  return logic && logic->IsPlaying() && !Variables().isPauseGame;
}

void LayerPlayer::WaitUntilReady() {
  if (!driver_.WaitUntil([&] { return Logic().IsReady() && !driver_.IsVisible("img_load"); }, 2)) {
    throw std::runtime_error("the model wasn't built");
  }
}

int LayerPlayer::PlayToVictory() {
  WaitUntilReady();
  int parts = 0;
  // MakeMove raises a layer's count of correct parts by one or throws, so the passes equal the
  // parts placed and a refused part can't keep the loop going.
  for (; !Logic().IsComplete(); ++parts) MakeMove();
  if (!driver_.WaitUntil([&] { return driver_.CanTap("bt_next"); })) {
    throw std::runtime_error("the victory screen didn't open");
  }
  driver_.Wait(kPopInSeconds);
  return parts;
}

LayerPlayer::Move LayerPlayer::NextMove() const {
  for (const GroupLayerModel& layer : Logic().Layers()) {
    for (int position = 0; position < layer.MaxPart(); ++position) {
      // Layer() takes this number as an index into Layers(), so indexLayer has to match the
      // layer's place there.
      if (IsLooseAndReady(layer, position)) return {layer.indexLayer, position};
    }
  }
  throw std::runtime_error("no part can be placed");
}

void LayerPlayer::Place(Move move) {
  const GroupLayerModel& layer = Layer(move.layer);
  const int placed = layer.PartCorrect();
  SelectLayer(move.layer);
  BringIntoReach(move);
  TurnToFit(move);
  PickUp(move);
  driver_.SlideTo(AimFor(move), 0.15f);
  driver_.Release();
  if (layer.PartCorrect() != placed + 1) {
    throw std::runtime_error(fmt::format("\"{}\" of \"{}\" didn't fit", Part(move).Name(), layer.layer_name));
  }
}

void LayerPlayer::SelectLayer(int layer) {
  if (driver_.IsVisible("ImgPreviewPrefab")) {
    // It may lie over its own button.
    if (!driver_.CanTap("bt_view")) driver_.Drag(driver_.PositionOf("bt_view"), ModelOnScreen());
    driver_.Tap("bt_view");
  }
  if (!Layer(layer).pointContainVerticle->IsActive()) driver_.Tap(Tab(layer));
}

void LayerPlayer::BringIntoReach(Move move) {
  // Wherever a turn takes the home, it stays this near the model's middle.
  const Node& container = *Logic().trContainLayers;
  const Node& home = Layer(move.layer).HomeAt(move.position);
  // Computed once, while the distance is read anew after each pinch: this counts on a zoom that
  // shrinks the model and leaves the camera's view alone. A right edge at 3 gives a reach of 2.9.
  const float reach = driver_.GetWorld().GetCamera().View().max.x - kBorder;
  for (int pinches = 0; glm::distance(home.Position(), container.Position()) > reach; ++pinches) {
    if (pinches == kMostPinches) throw std::runtime_error("a part's home is out of reach");
    const auto width = static_cast<float>(driver_.GetWorld().GetCamera().ScreenSize().x);
    driver_.Pinch(ModelOnScreen(), width / 2, width / 4);
  }
}

void LayerPlayer::TurnToFit(Move move) {
  const GroupLayerModel& layer = Layer(move.layer);
  // Shorter turns come first. With the mark at 3, the steps asked about are 3, 4, 2 and 5. If none
  // fits, nothing turns, and it is left to the count in Place to tell.
  for (int steps : {0, 1, -1, 2}) {
    if (layer.FitsAtStep(move.position, layer.currentMarkAngle + steps)) return Turn(steps);
  }
}

void LayerPlayer::Turn(int steps) {
  const Camera& camera = driver_.GetWorld().GetCamera();
  const Vec3 stroke = kRight * (steps > 0 ? -2.f : 2.f) * AssembleLogic::kSwipeDistance;
  for (int step = 0; step < std::abs(steps); ++step) {
    driver_.Swipe(ModelOnScreen(), camera.SceneToScreen(Logic().trContainLayers->Position() + stroke));
    // The next swipe, or the press on the part, must not fall into a turn that is still running.
    driver_.Wait(AssembleLogic::durationRotate);
  }
}

void LayerPlayer::PickUp(Move move) {
  Node& part = Part(move);
  // Kept from before the press, because the part's parent changes once it is lifted.
  Node& slot = *part.Parent();
  driver_.ScrollIntoView(slot);
  driver_.Press(driver_.PositionOf(slot));
  if (!driver_.WaitUntil([&] { return part.Parent() != &slot; }, 1)) {
    // Lifted before the throw, so that no finger stays down for whoever catches it.
    driver_.Release();
    throw std::runtime_error(fmt::format("\"{}\" didn't leave its slot", part.Name()));
  }
}

Vec2 LayerPlayer::AimFor(Move move) const {
  // A carried part floats distanceToTouch above the finger: a home at height 1 and a distance of
  // 0.4 put the finger at 0.6.
  const Vec3 home = Layer(move.layer).HomeAt(move.position).Position();
  return driver_.GetWorld().GetCamera().SceneToScreen(home - kUp * AssembleLogic::distanceToTouch);
}

Vec2 LayerPlayer::ModelOnScreen() const {
  return driver_.GetWorld().GetCamera().SceneToScreen(Logic().trContainLayers->Position());
}

}  // namespace kitbloom
