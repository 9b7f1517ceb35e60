// One layer of a game in play. Each of its movable parts has two numbers: its part index, into `partObjects`,
// and its slot position in the layer's list. Events, the undo stack and stored games use slot positions.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "play/blink.h"

namespace kitbloom {

struct GroupLayerModel {
  /// Steps in a full turn, and the degrees of one.
  static constexpr int maxMarkAngle = 4;
  static constexpr float kStepAngle = 360.f / maxMarkAngle;

  /// The authored layer, which holds the fixed part and the placed ones.
  Node& LayerObject() const { return pointContainHorizontal->Child(0); }
  int MaxPart() const { return static_cast<int>(partObjects.size()); }
  int PartCorrect() const { return static_cast<int>(steps.size()); }
  bool IsComplete() const { return PartCorrect() == MaxPart(); }

  // By slot position; these throw when there is no such slot.

  Node& PartAt(int position) const { return *partObjects[shuffleIndex.at(position)]; }
  Node& HomeAt(int position) const { return *colliderParts[shuffleIndex.at(position)]; }
  float StartTurnAt(int position) const { return rotationParts[shuffleIndex.at(position)]; }
  /// Whether the part fits once the layer is at that step of its turn.
  bool FitsAtStep(int position, int markAngle) const;
  /// Whether it is the copy of a layer that isn't complete yet.
  bool IsLockedAt(int position) const;

  /// Turns a loose part as it lies in its slot: by its start turn against the unturned layer.
  void GiveStartTurn(int position) const;

  int indexLayer = 0;
  std::string layer_name;
  /// The last one, which ends the game.
  bool isLayerMain = false;
  /// The outer pivot, which has the model's pitch and is shown only for the current layer.
  Ref<Node> pointContainVerticle;
  /// Its child, which turns.
  Ref<Node> pointContainHorizontal;
  /// The step that it is at, or turning to.
  int currentMarkAngle = 0;

  /// By part index: a holder for each authored part, then a copy of each connected layer.
  std::vector<Ref<Node>> partObjects;
  /// Their homes.
  std::vector<Ref<Node>> colliderParts;
  /// Their start turns, in degrees.
  std::vector<float> rotationParts;
  /// Slot position to part index.
  std::vector<int> shuffleIndex;
  /// The slot positions of the placed parts, the latest last.
  std::vector<int> steps;

  bool isShowingHint = false;
  /// A slot position.
  int indexPartShowingHint = 0;
  /// The ghost at that part's home.
  Ref<Node> hintObjectTemp;
  Blink hintedPartBlink;
  RoutineHandle corouShowAutoAssemble;
};

}  // namespace kitbloom
