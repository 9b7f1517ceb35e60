/*
 * Hides sudden moves behind short motions. Glide notes where the nodes are in the scene, runs the
 * jump, then puts the moved ones back at their old poses and tweens them in local space towards
 * the new ones. Lift runs no tween of its own: it remembers a start pose and time, and Apply
 * blends from there on each call.
 */
#include "play/part_motion.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

constexpr float kGlideSeconds = 0.24f;
constexpr float kLiftSeconds = 0.12f;

struct Pose {
  Vec3 position;
  Quat rotation;
  Vec3 scale;

  bool operator==(const Pose&) const = default;
};

Pose ScenePose(const Node& node) {
  return {node.Position(), node.Rotation(), node.Scale()};
}

Pose LocalPose(const Node& node) {
  return {node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
}

// The node already stands at its goal, so that pose is read before the start pose overwrites it.
void GlideFrom(Node& node, const Pose& start, float swell) {
  const Pose to = LocalPose(node);
  node.SetPosition(start.position);
  node.SetRotation(start.rotation);
  // Turns a scene scale into a local one: 2 under a parent of scale 4 becomes 0.5. The node must
  // have a parent.
  node.SetLocalScale(start.scale / node.Parent()->Scale());
  TweenValue(node, kGlideSeconds, [&node, from = LocalPose(node), to, swell](float time) {
    // Ends on the exact goal, without the rounding of a blend.
    if (time == 1) return node.SetLocalPose(to.position, to.rotation, to.scale);
    const float t = ease::OutCubic(time);
    // The swell follows the uneased time: 4 * time * (1 - time) is 0 at both ends and 1 halfway,
    // so a swell of 0.16 peaks at 1.16 times the size.
    node.SetLocalPose(glm::mix(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
                      glm::mix(from.scale, to.scale, t) * (1 + swell * 4 * time * (1 - time)));
  }).SetEase(ease::Linear);
}

}  // namespace

void Glide(const std::vector<Node*>& nodes, const std::function<void()>& jump, float swell) {
  std::vector<Pose> starts;
  for (Node* node : nodes) {
    starts.push_back(ScenePose(*node));
    // The pose is read before this, so a node caught in mid-glide sets out from where it is seen.
    FinishTweens(*node);
  }
  jump();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Node& node = *nodes[i];
    // With a swell, even a node that hasn't moved is animated, and grows on the spot.
    if (node.IsActive() && (swell != 0 || ScenePose(node) != starts[i])) GlideFrom(node, starts[i], swell);
  }
}

Lift::Lift(const Node& part)
    : position_(part.Position()), scale_(part.Scale()), start_(World::Current().GetTime().game) {}

void Lift::Apply(Node& part, Vec3 scale) const {
  const auto seconds = static_cast<float>(World::Current().GetTime().game - start_);
  const float t = ease::Out(std::min(seconds / kLiftSeconds, 1.f));
  // The part's present position is the goal, so it must be set anew before each call. After 0.12
  // seconds t stays at 1 and the part is simply there.
  part.SetPosition(glm::mix(position_, part.Position(), t));
  part.SetLocalScale(glm::mix(scale_ / part.Parent()->Scale(), scale, t));
}

}  // namespace kitbloom
