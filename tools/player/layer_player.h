// Plays the layered mode as a person who knows the model would. It reads the scene to see where things are,
// but acts by touches alone, and takes no hint. What can't be done throws std::runtime_error, saying why.
#pragma once

#include "driver/driver.h"

namespace kitbloom {

class AssembleV2MainLogic;
struct GroupLayerModel;

class LayerPlayer {
 public:
  /// A part, by its layer and its slot position.
  struct Move {
    int layer = 0;
    int position = 0;
  };

  explicit LayerPlayer(Driver& driver) : driver_(driver) {}

  /// Whether a layered game is on the screen, built, not paused and not yet won.
  bool IsPlaying() const;
  /// Steps until the model that has just been opened or restarted is built and its cover has lifted.
  void WaitUntilReady();
  /// Places one part, from whatever state the screen is in; no finger may be down.
  void MakeMove() { Place(NextMove()); }
  /// Returns the number of parts that it placed, once the victory screen's buttons can be tapped.
  int PlayToVictory();

  // The steps of a move.

  /// A part that can be placed now, of the first layer that has one.
  Move NextMove() const;
  void Place(Move move);
  /// Closes the preview picture too, which may lie in the way.
  void SelectLayer(int layer);
  /// Swipes until the part would fit.
  void TurnToFit(Move move);
  /// One step of the shown layer's turn: +1 by a swipe to the left, -1 by one to the right.
  void Turn(int steps);
  /// Scrolls to the part and holds it until it has left its slot. The finger stays down.
  void PickUp(Move move);
  /// Where the finger must be for the part to be over its home.
  Vec2 AimFor(Move move) const;

  const AssembleV2MainLogic& Logic() const;
  const GroupLayerModel& Layer(int layer) const;
  Node& Part(Move move) const;
  Node& Tab(int layer) const;

 private:
  /// Zooms out until the part's home can be reached.
  void BringIntoReach(Move move);
  Vec2 ModelOnScreen() const;

  Driver& driver_;
};

}  // namespace kitbloom
