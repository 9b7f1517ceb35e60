// Plays the slice-model mode. It reads the scene to see where things are, but acts by touches alone, and asks
// for no hint unless the tutorial tells it to.
#pragma once

#include "driver/driver.h"

namespace kitbloom {

class AssembleV1MainLogic;

class SlicePlayer {
 public:
  explicit SlicePlayer(Driver& driver) : driver_(driver) {}

  /// The controller, from the first slice-model game on.
  static AssembleV1MainLogic& Logic();
  /// Whether a game is set up and not yet won, and no popup or advert lies over it.
  bool CanMove() const;
  /// Throws when no game gets that far.
  void WaitUntilReady();

  /// Takes the tutorial's next step, or else places one part. No finger may be down. Returns whether the game
  /// took the move.
  bool MakeMove();
  /// Throws when a move is refused.
  void PlayToVictory();

  // What a move is made of.

  /// Scrolls to the part, turns it to fit and drags it home.
  void Place(int slot);
  /// One tap, without waiting for the turn that it starts.
  void TapSlot(int slot);
  /// Drops the part as it is turned, `miss` scene units beside its home.
  void DragHome(int slot, Vec2 miss = Vec2(0));
  /// Along `direction` over the model, without waiting for the turn that it starts.
  void SwipeModel(Vec2 direction);
  /// Until a turn that starts now has ended.
  void WaitForTurn();

 private:
  void FollowTutorial();
  void TurnToFit(int slot);
  Vec2 Reach(int slot);

  Driver& driver_;
};

}  // namespace kitbloom
