/*
 * Builds named states from keyed tracks and timed cues, and plays one of them at a time. Play
 * finds a state and poses it at once; OnAnimate then advances the clock, poses again and fires the
 * cues that were passed. Hiding the node ends the state and forgets it, which lets the next
 * OnShown start the default.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/world.h"

namespace kitbloom {
namespace {

float ValueAt(const std::vector<Keyframe>& keys, float seconds) {
  // Finds the first key later than the time. A key exactly at the time counts as passed, so of two
  // keys at one time the later in the list wins, and the division below never has a zero span.
  const auto to = std::ranges::upper_bound(keys, seconds, {}, &Keyframe::seconds);
  if (to == keys.begin()) return to->value;
  const Keyframe& from = to[-1];
  if (to == keys.end()) return from.value;
  return std::lerp(from.value, to->value, to->ease((seconds - from.seconds) / (to->seconds - from.seconds)));
}

}  // namespace

void property::Scale(Node& node, float scale) {
  node.SetLocalScale(Vec3(scale));
}

void property::Roll(Node& node, float degrees) {
  node.SetLocalRotation(AngleAxis(degrees, kForward));
}

void property::Active(Node& node, float value) {
  node.SetActive(value > 0);
}

AnimationState& AnimationState::Track(Node& node, Property property, std::vector<Keyframe> keys) {
  // An empty list throws here, before anything changes; ValueAt relies on having at least one key.
  length_ = std::max(length_, keys.at(keys.size() - 1).seconds);
  tracks_.push_back({node, property, std::move(keys)});
  return *this;
}

AnimationState& AnimationState::Cue(float seconds, void (*action)(Node&)) {
  length_ = std::max(length_, seconds);
  cues_.push_back({seconds, action});
  return *this;
}

AnimationState& AnimationState::Looping() {
  looping_ = true;
  return *this;
}

void AnimationState::Pose(float seconds) const {
  for (const PropertyTrack& track : tracks_) {
    if (track.node) track.property(*track.node, ValueAt(track.keys, seconds));
  }
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const auto found = std::ranges::find(states_, state, &AnimationState::name_);
  if (found == states_.end())
    throw std::invalid_argument(GetNode().Name() + " has no state " + std::string(state));
  current_ = static_cast<int>(found - states_.begin());
  seconds_ = found->length_ * normalizedTime;
  // Starting a state that doesn't loop at 1 just shows its end: nothing plays on and no cue is
  // called.
  playing_ = normalizedTime < 1 || found->looping_;
  found->Pose(seconds_);
}

void Animator::OnShown() {
  if (current_ == kNone && !defaultState.empty()) Play(defaultState);
}

// A state that is cut short jumps to its end, so that nothing comes back on screen stuck half way.
void Animator::OnHidden() {
  const int interrupted = std::exchange(current_, kNone);
  // A state that had already finished is not posed again.
  if (std::exchange(playing_, false)) states_[interrupted].Pose(states_[interrupted].length_);
}

void Animator::OnAnimate() {
  if (!playing_) return;
  const AnimationState& state = states_[current_];
  const Time& time = GetWorld().GetTime();
  const float from = seconds_, to = from + (realTime ? time.realDelta : time.delta);

  // The comparison is strict because cues fire only once the time has gone beyond them. A frame
  // that lands exactly on the end plays on, so a cue placed there is called in the next one.
  const bool atEnd = to > state.length_;
  // A looping state of no length stops after one frame, as fmod by zero would give NaN.
  playing_ = !atEnd || (state.looping_ && state.length_ > 0);
  seconds_ = atEnd && playing_ ? std::fmod(to, state.length_) : to;
  state.Pose(seconds_);
  for (const AnimationState::TimedCue& cue : state.cues_) {
    if (from <= cue.seconds && cue.seconds < to) cue.action(GetNode());
  }
}

}  // namespace kitbloom
