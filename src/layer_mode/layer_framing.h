// Brings the shown layer close, as a camera would: a bed on its own fills the stage as the whole bedroom
// does. It moves and scales only its own node, above the container that the player's zoom scales.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kitbloom {

class LayerFraming final : public Component {
 public:
  /// `stage` is the part of the scene that a layer may fill.
  LayerFraming(Rect stage, float mostScale) : stage_(stage), mostScale_(mostScale) {}

  /// Back to the scene's own scale, at which a model is built and its parts are measured for their lists.
  void Reset();
  /// Measures the next layer, which stands complete under the pivot that turns it.
  void AddLayer(const Node& pivot);
  /// Takes effect at the end of the frame.
  void Show(int indexLayer) { next_ = layers_.at(indexLayer); }

  void OnLateFrame() override;

 private:
  struct View {
    float scale = 1;
    /// Scene units from the layer's origin up to the middle of what is seen of it.
    float middle = 0;
  };

  void Apply(View view) const;

  Rect stage_;
  float mostScale_;
  std::vector<View> layers_;
  std::optional<View> next_;
};

}  // namespace kitbloom
