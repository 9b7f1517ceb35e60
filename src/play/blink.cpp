/*
 * Replaces the materials below a node with transparent ones whose colours swing to and fro, and
 * keeps the originals in `saved_` until Stop returns them. Start calls Stop first, or it would
 * save the materials of a running blink as the originals.
 */
#include "play/blink.h"

#include "core/holders/holders.h"
#include "engine/motion/tween.h"

namespace kitbloom {

void Blink::Start(const Node& node, Color faint, float seconds, bool fromFaint) {
  Stop();
  const Shader transparent = FindShader(ShadeConfig::shader_legacy_transparent_diffuse);
  for (MeshRenderer* renderer : node.AllBelow<MeshRenderer>()) {
    saved_.push_back({renderer, renderer->materials});
    for (int slot = 0; slot < std::ssize(renderer->materials); ++slot) {
      Material& material = renderer->materials[slot];
      const Color own = material.color;
      material = {fromFaint ? faint : own, transparent};
      TweenColor(*renderer, slot, fromFaint ? own : faint, seconds).SetLoops(Tween::kForever, Loop::Yoyo);
    }
  }
}

void Blink::Stop() {
  for (Saved& saved : saved_) {
    if (!saved.renderer) continue;
    // Tweens end before the materials return, or they would go on colouring the originals.
    KillTweens(*saved.renderer);
    saved.renderer->materials = std::move(saved.materials);
  }
  saved_.clear();
}

}  // namespace kitbloom
