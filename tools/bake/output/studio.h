// Pictures of models, drawn by the game's own renderer.
#pragma once

#include <span>

#include "bake/model/built_model.h"
#include "engine/draw/picture.h"
#include "host/graphics/offscreen_renderer.h"

namespace kitbloom {

/// Pixels, each way.
inline constexpr int kThumbnailSize = 512;

/// Use it on one thread only.
class ModelStudio {
 public:
  /// The model as play first shows it, filling the picture, on a transparent ground.
  Picture Thumbnail(const BuiltModel& model);
  /// For judging models: each from several sides and in grey, then its layers and parts, or its authored cut.
  Picture Sheet(std::span<const BuiltModel> models);

 private:
  /// `yaw` is added to the model's own. The picture is square, and the assembly fills it.
  Picture Shoot(const BuiltModel& model, const Assembly& assembly, int pixels, float yaw = 0,
                float pitch = kModelPitch);

  OffscreenRenderer renderer_;
};

}  // namespace kitbloom
