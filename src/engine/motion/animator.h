// Keyframed animation with named states, as a template's designer writes it:
//
//   root.Add<Animator>()
//       .AddState("bounce")
//       .Track(icon, property::Scale, {{0, 1}, {0.08f, 1.25f}, {0.25f, 1}});
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace kitbloom {

/// Sets one number of a node. Any plain function will do; the usual ones are below.
using Property = void (*)(Node& node, float value);

namespace property {

/// The local scale, evenly.
void Scale(Node& node, float scale);
/// The local rotation, as degrees anticlockwise on the screen.
void Roll(Node& node, float degrees);
/// Switched on while the value is above 0.
void Active(Node& node, float value);

}  // namespace property

struct Keyframe {
  float seconds = 0;
  float value = 0;
  /// Of the way here from the key before.
  Ease ease = ease::InOut;
};

/// Lasts until its latest key or cue, and then holds its last pose. It sets only what it has tracks for.
class AnimationState {
 public:
  explicit AnimationState(std::string name) : name_(std::move(name)) {}

  /// `keys` stand in order of time. Before the first and after the last, their values hold.
  AnimationState& Track(Node& node, Property property, std::vector<Keyframe> keys);
  /// Keeps a property at one value.
  AnimationState& Hold(Node& node, Property property, float value) {
    return Track(node, property, {{0, value}});
  }
  /// Calls `action` with the animator's node when the state passes that time.
  AnimationState& Cue(float seconds, void (*action)(Node& node));
  /// Starts again at its end. The screen can't come to rest while such a state plays.
  AnimationState& Looping();

 private:
  friend class Animator;

  struct PropertyTrack {
    Ref<Node> node;
    Property property;
    std::vector<Keyframe> keys;
  };

  struct TimedCue {
    float seconds;
    void (*action)(Node&);
  };

  void Pose(float seconds) const;

  std::string name_;
  std::vector<PropertyTrack> tracks_;
  std::vector<TimedCue> cues_;
  float length_ = 0;
  bool looping_ = false;
};

class Animator : public Component {
 public:
  /// The reference is good until the next AddState.
  AnimationState& AddState(std::string name) { return states_.emplace_back(std::move(name)); }

  /// Shows the state at that fraction of its length at once, and plays on from there. Throws when there is no
  /// such state.
  void Play(std::string_view state, float normalizedTime = 0);

  void OnShown() override;
  void OnHidden() override;
  void OnAnimate() override;

  /// Played each time the node is shown, unless another was asked for first.
  std::string defaultState;
  /// Runs on while the game is paused.
  bool realTime = false;

 private:
  static constexpr int kNone = -1;

  std::vector<AnimationState> states_;
  int current_ = kNone;
  float seconds_ = 0;
  bool playing_ = false;
};

}  // namespace kitbloom
