/*
 * Adapts FadeGroup and UiRect setters to the form of animator tracks, and builds the shared pop-in
 * from them.
 */
#include "templates/kit/motion.h"

#include "engine/ui/canvas.h"

namespace kitbloom {

void property::Alpha(Node& node, float alpha) {
  node.Require<FadeGroup>().SetAlpha(alpha);
}

void property::AnchoredX(Node& node, float x) {
  node.Require<UiRect>().SetAnchoredX(x);
}

void property::AnchoredY(Node& node, float y) {
  node.Require<UiRect>().SetAnchoredY(y);
}

void PopInWhenShown(Node& fading, Node& growing) {
  // The alpha track requires a FadeGroup on this node. Fading ends at 0.12, while the growth runs
  // on to 0.26.
  fading.Add<FadeGroup>();
  Animator& animator = fading.Add<Animator>();
  animator.realTime = true;
  animator.defaultState = "pop";
  animator.AddState("pop")
      .Track(fading, property::Alpha, {{0, 0}, {0.12f, 1, ease::Out}})
      .Track(growing, property::Scale, {{0, 0.8f}, {0.26f, 1, ease::OutBack}});
}

}  // namespace kitbloom
