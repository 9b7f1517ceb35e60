// What animators can move on a screen, and the one motion that many things share.
#pragma once

#include "engine/motion/animator.h"

namespace kitbloom {

namespace property {

/// Of the node's FadeGroup, which it must have.
void Alpha(Node& node, float alpha);
/// Of the node's UiRect, in canvas units.
void AnchoredX(Node& node, float x);
void AnchoredY(Node& node, float y);

}  // namespace property

/// Whenever `fading` is shown it fades in, and `growing` (itself, or a node below it) pops up to its size. It
/// gives `fading` a FadeGroup and an Animator, which runs on while the game is paused.
void PopInWhenShown(Node& fading, Node& growing);

}  // namespace kitbloom
