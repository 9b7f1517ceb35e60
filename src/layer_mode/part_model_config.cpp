/*
 * Reads a part's authored fields and judges turns by them. CanStartAt reduces a start turn to what
 * quarter turns leave over and passes that to FitsAt.
 */
#include "layer_mode/part_model_config.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/random.h"
#include "engine/resources/pack.h"
#include "engine/scene/world.h"

namespace kitbloom {

void PartModelConfig::Read(Node& node, const ComponentFields& fields) {
  auto& config = node.Add<PartModelConfig>();
  config.partsRequire = fields.NodeRefs("partsRequire");
  config.markRotation = fields.Numbers("markRotation");
  config.isFreeRotate = fields.Flag("isFreeRotate");
  config.isFlipRotate = fields.Flag("isFlipRotate");
}

PartModelConfig& PartModelConfig::Of(const Node& part) {
  auto* config = part.FindBelow<PartModelConfig>();
  if (!config) throw std::runtime_error("the part \"" + part.Name() + "\" has no PartModelConfig");
  return *config;
}

float PartModelConfig::GetRandomRotation() const {
  return markRotation.empty() ? 0 : GetWorld().GetRandom().Pick(markRotation);
}

bool PartModelConfig::FitsAt(float degrees) const {
  // Rounding forgives float error: 0.3 counts as 0, and both 180 and -180 count as 180.
  const int off = std::abs(RoundToInt(SignedAngle(degrees)));
  return off == 0 || isFreeRotate || (isFlipRotate && off == 180);
}

bool PartModelConfig::CanStartAt(float degrees) const {
  // 270 leaves 0 and fits, while 100 leaves 10 and fits only with isFreeRotate. What is left is at
  // most 45 either way, so isFlipRotate never decides here. NaN fails the first test.
  return std::abs(degrees) <= 360 && FitsAt(std::remainder(degrees, 90.f));
}

}  // namespace kitbloom
