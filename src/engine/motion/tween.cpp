/*
 * Runs the tweens. The free functions at the end capture a start value and a setter in a callable
 * and hand it to the current World's Tweens, which owns the resulting Tween. Advance then moves
 * the tweens on by the frame's time and passes their eased progress to that callable, until the
 * loops are used up and Complete applies the final value and runs the callback. Ending a tween
 * only sets its dead flag; the list shrinks in one place, at the end of Advance.
 */
#include "engine/motion/tween.h"

#include <cmath>

#include "engine/device/log.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

Tweens& CurrentTweens() {
  return World::Current().GetTweens();
}

Vec3 Blend(Vec3 from, Vec3 to, float t) {
  return glm::mix(from, to, t);
}

Quat Blend(Quat from, Quat to, float t) {
  return Slerp(from, to, t);
}

// `from` was read by the caller when the tween was made, so after a delay the node still starts
// from that older pose. The node is captured by reference, which holds because Advance looks the
// target up before each step.
template <class Value>
Tween& TweenPose(Node& node, void (Node::*set)(Value), Value from, Value to, float seconds) {
  return CurrentTweens().AddKnown(node, seconds,
                                  [&node, set, from, to](float t) { (node.*set)(Blend(from, to, t)); });
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Time starts below zero: a delay of 2 puts elapsed_ at -2, and nothing is applied until it
  // reaches 0.
  elapsed_ = -seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
  loops_ = count;
  loop_ = loop;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

// The phase is the position within one run, or within a pair of runs for Yoyo. With 2 seconds a
// run, time 3 gives 1.5: Restart wraps it to 0.5, and Yoyo folds it back to 2 - 1.5 = 0.5. A
// duration of zero counts as done, before it could divide.
float Tween::ProgressAt(double time) const {
  if (seconds_ <= 0) return 1;
  const bool yoyo = loop_ == Loop::Yoyo;
  const auto phase = static_cast<float>(std::fmod(time / seconds_, yoyo ? 2 : 1));
  return ease_(phase > 1 ? 2 - phase : phase);
}

Tween& Tweens::Add(const Object& target, float seconds, std::function<void(float)> apply) {
  Tween& tween = *tweens_.emplace_back(std::make_unique<Tween>());
  tween.target_ = target.GetHandle();
  tween.movesNode_ = dynamic_cast<const Node*>(&target) != nullptr;
  tween.seconds_ = seconds;
  tween.apply_ = std::move(apply);
  tween.frameMade_ = World::Current().GetTime().frame;
  return tween;
}

void Tweens::Kill(const Object& target) {
  for (const auto& tween : tweens_) {
    // Only marked here, since a callback may call this while Advance or Finish is walking the
    // list.
    if (tween->target_ == target.GetHandle()) tween->dead_ = true;
  }
}

// Callbacks may add tweens, so here and in Advance the list is walked by index, up to its old end.
void Tweens::Finish(const Object& target) {
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (tween.target_ == target.GetHandle() && !tween.dead_ && tween.loops_ != Tween::kForever)
      Complete(tween);
  }
}

void Tweens::Advance(const Time& time) {
  // Each tween reaches its target through the object table, and a node that moves tells its components:
  // fetching a tween, its slot, its target and what it captured, and then the target's components, some
  // tweens ahead and in turn, spares the wait for each of them one after another.
  constexpr std::size_t kAhead = 4;
  const auto fetchAhead = [&](std::size_t i, std::size_t count) {
    if (i + 4 * kAhead < count) __builtin_prefetch(tweens_[i + 4 * kAhead].get());
    if (i + 3 * kAhead < count) Object::FetchSlot(tweens_[i + 3 * kAhead]->target_);
    if (i + 2 * kAhead < count) {
      const Tween& ahead = *tweens_[i + 2 * kAhead];
      if (ahead.captured_) __builtin_prefetch(ahead.captured_);
      if (const Object* target = Object::Find(ahead.target_)) {
        if (ahead.movesNode_) {
          static_cast<const Node*>(target)->FetchPose();
        } else {
          __builtin_prefetch(target);
          __builtin_prefetch(reinterpret_cast<const char*>(target) + 64);
        }
      }
    }
    if (i + kAhead < count && tweens_[i + kAhead]->movesNode_) {
      if (const Object* target = Object::Find(tweens_[i + kAhead]->target_))
        static_cast<const Node*>(target)->FetchComponents();
    }
  };
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    fetchAhead(i, count);
    Tween& tween = *tweens_[i];
    if (!Object::Find(tween.target_)) tween.dead_ = true;
    if (tween.dead_ || tween.frameMade_ == time.frame || time.delta == 0) continue;

    tween.elapsed_ += time.delta;
    Guarded("a tween", [&] {
      // Three loops of 0.5 seconds end at 1.5. kForever is -1 and would give a negative end, so it
      // is ruled out first.
      if (tween.loops_ != Tween::kForever && HasCome(tween.elapsed_, double{tween.seconds_} * tween.loops_)) {
        Complete(tween);
      } else if (tween.elapsed_ >= 0) {
        tween.apply_(tween.ProgressAt(tween.elapsed_));
      }
    });
  }
  // Erasing waits until the walk is over, so the indices and references in use stay valid. The
  // survivors keep their order, which lets the newer tween write last.
  std::erase_if(tweens_, [](const auto& tween) { return tween->dead_; });
}

void Tweens::Complete(Tween& tween) {
  // Set before the callback, so that one which finishes the same target's tweens doesn't complete
  // this one again.
  tween.dead_ = true;
  // An even number of Yoyo runs ends where it began: 2 loops finish at 0, 3 at 1.
  tween.apply_(tween.loop_ == Loop::Yoyo && tween.loops_ % 2 == 0 ? 0 : 1);
  if (tween.onComplete_) tween.onComplete_();
}

Tween& TweenValue(const Object& target, float seconds, std::function<void(float)> apply) {
  return CurrentTweens().Add(target, seconds, std::move(apply));
}

Tween& TweenPosition(Node& node, Vec3 to, float seconds) {
  return TweenPose(node, &Node::SetPosition, node.Position(), to, seconds);
}

Tween& TweenLocalPosition(Node& node, Vec3 to, float seconds) {
  return TweenPose(node, &Node::SetLocalPosition, node.LocalPosition(), to, seconds);
}

Tween& TweenScale(Node& node, Vec3 to, float seconds) {
  return TweenPose(node, &Node::SetLocalScale, node.LocalScale(), to, seconds);
}

Tween& TweenRotation(Node& node, Quat to, float seconds) {
  return TweenPose(node, &Node::SetRotation, node.Rotation(), to, seconds);
}

Tween& TweenLocalRotation(Node& node, Quat to, float seconds) {
  return TweenPose(node, &Node::SetLocalRotation, node.LocalRotation(), to, seconds);
}

Tween& TweenLocalEuler(Node& node, Vec3 from, Vec3 to, float seconds) {
  return CurrentTweens().AddKnown(
      node, seconds, [&node, from, to](float t) { node.SetLocalRotation(FromEuler(Blend(from, to, t))); });
}

Tween& TweenColor(MeshRenderer& renderer, int slot, Color to, float seconds) {
  const Color from = renderer.materials.at(slot).color;
  return CurrentTweens().AddKnown(renderer, seconds, [&renderer, slot, from, to](float t) {
    renderer.materials.at(slot).color = Mix(from, to, t);
  });
}

void KillTweens(const Object& target) {
  CurrentTweens().Kill(target);
}

void FinishTweens(const Object& target) {
  CurrentTweens().Finish(target);
}

}  // namespace kitbloom
