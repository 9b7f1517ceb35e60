// Makes a part's materials swing between their own colours and a faint one, and puts them back afterwards.
#pragma once

#include <vector>

#include "engine/scene/mesh_renderer.h"
#include "engine/scene/node.h"

namespace kitbloom {

/// `seconds` is the length of one way. Both ways of starting end the blink before, if there is one.
class Blink {
 public:
  /// For a part: starts at its own colours.
  void FadeOut(const Node& part, Color faint, float seconds) { Start(part, faint, seconds, false); }
  /// For its ghost: starts faint, so that the two are in opposite phase.
  void FadeIn(const Node& ghost, Color faint, float seconds) { Start(ghost, faint, seconds, true); }
  /// Harmless when nothing blinks, or what blinked has been destroyed.
  void Stop();
  bool IsOn() const { return !saved_.empty(); }

 private:
  struct Saved {
    Ref<MeshRenderer> renderer;
    std::vector<Material> materials;
  };

  void Start(const Node& node, Color faint, float seconds, bool fromFaint);

  std::vector<Saved> saved_;
};

}  // namespace kitbloom
