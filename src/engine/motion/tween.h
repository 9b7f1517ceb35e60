// Tweens: a value carried from where it is to a target over some seconds of game time.
//
//   TweenScale(node, kOne, 0.3f).SetEase(ease::OutBack).OnComplete([this] { Open(); });
//
// A tween takes its first step in the frame after the one that made it. It goes on while its target is
// inactive, and dies without a callback when the target is destroyed. Of two tweens on one value the newer
// wins.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/motion/ease.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kitbloom {

class MeshRenderer;

enum class Loop { Restart, Yoyo };

/// Owned by the World: set it up in the statement that makes it, and don't keep the reference.
class Tween {
 public:
  static constexpr int kForever = -1;

  /// The default is ease::Out.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// `count` runs in all; with Loop::Yoyo every second one goes backwards.
  Tween& SetLoops(int count, Loop loop);
  Tween& OnComplete(std::function<void()> callback);

 private:
  friend class Tweens;

  /// From 0 to 1, eased, `time` seconds after the delay.
  float ProgressAt(double time) const;

  Handle target_;
  /// Whether the target is a node, whose pose the tween moves.
  bool movesNode_ = false;
  std::function<void(float)> apply_;
  /// Where apply_ keeps what it captured, when its type was known, so that it can be fetched ahead.
  const void* captured_ = nullptr;
  std::function<void()> onComplete_;
  Ease ease_ = ease::Out;
  Loop loop_ = Loop::Restart;
  int loops_ = 1;
  float seconds_ = 0;
  /// Negative during the delay.
  double elapsed_ = 0;
  std::uint64_t frameMade_ = 0;
  bool dead_ = false;
};

/// The general form: `apply` is given the eased progress, and is only called while `target` exists.
Tween& TweenValue(const Object& target, float seconds, std::function<void(float progress)> apply);

Tween& TweenPosition(Node& node, Vec3 to, float seconds);
Tween& TweenLocalPosition(Node& node, Vec3 to, float seconds);
Tween& TweenScale(Node& node, Vec3 to, float seconds);
/// By the shortest way.
Tween& TweenRotation(Node& node, Quat to, float seconds);
Tween& TweenLocalRotation(Node& node, Quat to, float seconds);
/// Angle by angle, so it can go beyond 360 degrees.
Tween& TweenLocalEuler(Node& node, Vec3 from, Vec3 to, float seconds);

/// Of the renderer's material number `slot`; the tween's target is the renderer.
Tween& TweenColor(MeshRenderer& renderer, int slot, Color to, float seconds);

/// Ends the target's tweens where they are, without their callbacks.
void KillTweens(const Object& target);
/// Takes the target's tweens to their ends at once and runs their callbacks; endless ones go on.
void FinishTweens(const Object& target);

/// The World's running tweens, oldest first.
class Tweens {
 public:
  Tween& Add(const Object& target, float seconds, std::function<void(float)> apply);
  /// The same, for a callable whose type is known, so that Advance can fetch what it holds before calling it.
  template <class Apply>
  Tween& AddKnown(const Object& target, float seconds, Apply apply) {
    Tween& tween = Add(target, seconds, std::function<void(float)>(std::move(apply)));
    tween.captured_ = tween.apply_.template target<Apply>();
    return tween;
  }
  void Kill(const Object& target);
  void Finish(const Object& target);
  void Advance(const Time& time);

 private:
  static void Complete(Tween& tween);

  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace kitbloom
