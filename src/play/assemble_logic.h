// What the controllers of both play modes share: the course of a visit to play, from the spawn through
// restarts and the victory to leaving, and the feel of a dragged part.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "core/screens/popup_name.h"
#include "core/subscriptions.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace kitbloom {

class Catalogue;

class AssembleLogic : public Component {
 public:
  /// In scene units: the radius of a part's home, and how far above the finger a dragged part is held.
  static constexpr float radiusCollider = 0.16f;
  static constexpr float distanceToTouch = 2;
  /// Seconds of every turn.
  static constexpr float durationRotate = 0.3f;
  /// Scene units that a swipe covers before it turns the model.
  static constexpr float kSwipeDistance = 0.5f;
  static constexpr char stateLoad_hide[] = "hide";

  /// A game is ready from the end of its set-up until it is restarted or left. Before and after, it takes no
  /// moves and is never saved.
  bool IsReady() const { return ready_; }
  /// Whether the last part is in place.
  bool IsComplete() const { return isComplete_; }
  bool IsPlaying() const { return ready_ && !isComplete_; }

  /// Subscribes, and restores the current model's game or starts a new one.
  void OnShown() override;
  void OnHidden() override { subscriptions_.Clear(); }
  void OnApplicationPause() override { SaveInPassing(); }
  void OnApplicationQuit() override { SaveInPassing(); }

  // Set by the designer.

  /// The root of the pooled template.
  Ref<Node> parentContain;
  /// The loading cover, with the state `stateLoad_hide`.
  Ref<Animator> animator_spriteload;
  Ref<Node> effectWin;

 protected:
  virtual Catalogue& GetCatalogue() const = 0;
  /// Adds the mode's own handlers with Subscribe.
  virtual void AddDelegateEvent() = 0;
  /// Throws std::runtime_error when the template isn't made as the mode needs it. The game then stays empty.
  virtual void CheckModel(const Node& prefab) const = 0;
  /// Both start from a reset and end with SetUpAfter. When LoadGame throws, a new game takes its place.
  virtual void NewGame(const Node& prefab) = 0;
  virtual void LoadGame(const Node& prefab) = 0;
  /// Writes the game into the current model's status and stores it; only called while the game is ready.
  virtual void SaveStatus() = 0;
  /// Whether a quit or a visit to the background saves the game.
  virtual bool SavesInPassing() const { return true; }
  /// Clears the game away. An override calls this one first.
  virtual void ResetState();

  template <class Logic, class... Args>
  void Subscribe(Event<Args...>& event, void (Logic::*method)(Args...)) {
    subscriptions_.Add(event, static_cast<Logic*>(this), method);
  }

  /// Runs `setUp` after that much real time, unless the game is reset or restarted first.
  void SetUpAfter(float seconds, std::function<void()> setUp);
  /// Called by the set-up once the game can be played, and before it may find that the game is over.
  void MarkReady() { ready_ = true; }
  void WarnOfMisfit(const std::exception& misfit) const;
  /// Ends the game: opens the victory screen and, unless the game was finished when it was restored, saves it
  /// and celebrates.
  void Win(PopupName victoryScreen);

  /// A new child of `parent` that rays find a part's home by.
  static Node& AddHomeCollider(Node& parent, std::string name, Vec3 scenePosition);
  /// Puts the part above the finger, at its home's depth. Returns the active home that it is over, or null.
  static Node* HoldAbovePointer(Node& part, const Node& home);
  static void PlayPlacedSound();
  static void SpawnPlacedEffect(const Node& part);

  /// The game was finished already when it was restored.
  bool isDoneBefore_ = false;
  /// A press on the model has armed a turn, at `posMouseDown_`.
  bool sectionRotateStart_ = false;
  Vec3 posMouseDown_ = kZero;
  bool isMovingPart_ = false;
  /// The dragged part would fit if it were dropped now.
  bool isPosPartCorrect_ = false;
  RoutineHandle corouMovingPart_;

 private:
  void StartGame(bool restore);
  void OnRestartGame();
  void OnLeaveGame();
  void SaveInPassing();
  /// Stops the present game, and drops the set-up or restart that is waiting.
  void Suspend();

  Subscriptions subscriptions_;
  /// Changes whenever a waiting set-up becomes stale.
  int generation_ = 0;
  bool ready_ = false;
  bool isComplete_ = false;
};

}  // namespace kitbloom
