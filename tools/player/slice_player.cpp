/*
 * Plays one move at a time: MakeMove checks that touches get through, lets a running turn end, and
 * then either obeys the tutorial or places the part now in view. The touching methods don't check
 * their own effect; MakeMove compares the game's progress before and after instead. Turns take
 * time, so an angle or a position is read only after WaitForTurn.
 */
#include "player/slice_player.h"

#include <cmath>
#include <stdexcept>

#include "core/game_mgr.h"
#include "core/screens/popup_mgr.h"
#include "core/screens/ui_mgr.h"
#include "core/tutorial_mgr.h"
#include "engine/device/ad_service.h"
#include "engine/ui/pointer_router.h"
#include "play/part_slot.h"
#include "slice_mode/assemble_v1_main_logic.h"
#include "slice_mode/ui_gameplay_v1.h"

namespace kitbloom {
namespace {

/// What is added to a delay of the game's, to be sure that it is over.
constexpr float kMargin = 3 * Driver::kFrameSeconds;
constexpr float kCarryingSeconds = 0.15f;
// Bounds the loop in TurnToFit, which would otherwise go on for a part that no turn makes fit.
constexpr int kMostTurns = 100;

UIGameplayV1& Screen() {
  return *Screens().uIGameplayV1;
}

Vec2 OnScreen(Vec3 scenePoint) {
  return World::Current().GetCamera().SceneToScreen(scenePoint);
}

}  // namespace

AssembleV1MainLogic& SlicePlayer::Logic() {
  return *GameMgr::Instance().logicV1Controller;
}

bool SlicePlayer::CanMove() const {
  // The controller is tested first, because Logic() dereferences it.
  if (!GameMgr::Instance().logicV1Controller || !Logic().IsPlaying()) return false;
  if (Tutorial().isRunningTut && !Popups().CheckPopupActive(PopupName::UITutorial)) return false;
  const World& world = driver_.GetWorld();
  Node& list = Screen().List().View().GetNode();
  // Asks what a touch on the list would really hit, so whatever lies over it and catches touches
  // counts as in the way, without being known by name.
  const Node* touched = world.GetPointerRouter().NodeAt(driver_.PositionOf(list));
  return touched && touched->IsWithin(list) && !world.GetDevice().ads.IsCoveringScreen();
}

void SlicePlayer::WaitUntilReady() {
  const auto isWon = [] {
    // A game that is already won allows no move, so without this case the wait would run out and
    // throw. PlayToVictory then has nothing left to do.
    return GameMgr::Instance().logicV1Controller && Logic().IsReady() && Logic().IsComplete();
  };
  if (!driver_.WaitUntil([&] { return CanMove() || isWon(); }))
    throw std::runtime_error("no slice-model game can be played");
}

bool SlicePlayer::MakeMove() {
  if (!CanMove()) return false;
  WaitForTurn();
  // Both numbers are needed: a tutorial step such as TurnModel places no part, so going from 2
  // parts at one step to 2 parts at the next still counts as a move taken.
  const auto progress = [] { return std::pair(Logic().PartCorrected(), Tutorial().currentStep); };
  const auto before = progress();
  Tutorial().isRunningTut ? FollowTutorial() : Place(Screen().GetCurrentPartInView());
  return progress() != before;
}

void SlicePlayer::PlayToVictory() {
  WaitUntilReady();
  while (!Logic().IsComplete()) {
    if (!MakeMove()) throw std::runtime_error("a correct move was refused");
  }
}

void SlicePlayer::FollowTutorial() {
  switch (Tutorial().Step()) {
    case TutorialStep::PlaceFirstPart:
    case TutorialStep::PlaceSecondPart:
      return DragHome(Tutorial().indexPartTut);
    case TutorialStep::TurnModel:
      SwipeModel({-1, 0});
      return WaitForTurn();
    case TutorialStep::TiltModel:
      SwipeModel({0, -1});
      return WaitForTurn();
    case TutorialStep::TurnPart:
      TapSlot(Screen().GetCurrentPartInView());
      return WaitForTurn();
    case TutorialStep::Preview:
      return driver_.Tap(*Screen().bt_view);
    case TutorialStep::Hint:
      return driver_.Tap(*Screen().bt_hint);
    case TutorialStep::EasyMode:
      return driver_.Tap("bt_easymode");
  }
}

void SlicePlayer::Place(int slot) {
  TurnToFit(slot);
  DragHome(slot);
}

// Taps only make quarter turns. On a model that turns by other steps, the rest is up to a swipe.
void SlicePlayer::TurnToFit(int slot) {
  for (int turns = 0; turns < kMostTurns; ++turns) {
    // Rounded so that float residue after a turn still counts as 0. A part that is off by 180 gets
    // a tap and is measured again; one that is off by 60 gets a swipe of the model.
    const int degrees =
        RoundToInt(AngleBetween(Logic().PartIn(slot).Rotation(), Logic().pointContainHorizontal->Rotation()));
    if (degrees == 0) return;
    degrees % 90 == 0 ? TapSlot(slot) : SwipeModel({-1, 0});
    WaitForTurn();
  }
  throw std::runtime_error("a part can't be turned to fit");
}

void SlicePlayer::TapSlot(int slot) {
  driver_.TapAt(Reach(slot));
}

void SlicePlayer::DragHome(int slot, Vec2 miss) {
  driver_.Press(Reach(slot));
  // The finger rests until timeCheckMovePart has surely passed, and only then moves.
  driver_.Wait(PartSlot::timeCheckMovePart + kMargin);
  const Vec3 goal = Logic().HomeOf(slot).Position() + Vec3(miss, 0) - kUp * AssembleLogic::distanceToTouch;
  driver_.SlideTo(OnScreen(goal), kCarryingSeconds);
  driver_.Release();
}

void SlicePlayer::SwipeModel(Vec2 direction) {
  const Vec3 middle = Logic().pointContainVerticle->Position();
  // The stroke is as long as `direction`, in scene units: {-1, 0} ends one unit left of the
  // middle.
  driver_.Swipe(OnScreen(middle), OnScreen(middle + Vec3(direction, 0)));
}

void SlicePlayer::WaitForTurn() {
  driver_.Wait(AssembleLogic::durationRotate + kMargin);
}

Vec2 SlicePlayer::Reach(int slot) {
  Node& node = Screen().List().Slot(slot).GetNode();
  if (Screen().List().View().horizontal) driver_.ScrollIntoView(node);
  // Read after the scrolling, which moves the slot.
  return driver_.PositionOf(node);
}

}  // namespace kitbloom
