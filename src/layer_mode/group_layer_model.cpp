/*
 * Answers, by slot position, whether a part fits at a step or is a locked copy, and turns loose
 * parts.
 */
#include "layer_mode/group_layer_model.h"

#include "layer_mode/layer_model_config.h"
#include "layer_mode/part_model_config.h"

namespace kitbloom {

// A start turn of 90 fits at step 1: 90 - 90 * 1 leaves 0.
bool GroupLayerModel::FitsAtStep(int position, int markAngle) const {
  const float layerTurn = kStepAngle * static_cast<float>(markAngle);
  return PartModelConfig::Of(PartAt(position)).FitsAt(StartTurnAt(position) - layerTurn);
}

bool GroupLayerModel::IsLockedAt(int position) const {
  const auto* copy = PartAt(position).Get<LayerModelConfig>();
  return copy && copy->isLocked;
}

void GroupLayerModel::GiveStartTurn(int position) const {
  PartAt(position).SetRotation(pointContainVerticle->Rotation() * AngleAxis(StartTurnAt(position), kUp));
}

}  // namespace kitbloom
