// The controller of the layered mode. A model is built one layer at a time, each from its own list; a
// finished layer becomes a part of a later one, and the last, the main layer, ends the game.
#pragma once

#include <vector>

#include "core/catalogue/data_category_v2.h"
#include "layer_mode/group_layer_model.h"
#include "layer_mode/layer_framing.h"
#include "play/assemble_logic.h"

namespace kitbloom {

class AssembleV2MainLogic final : public AssembleLogic {
 public:
  /// Whether all that the part rests on is in place.
  static bool CheckAllRequirePartCorrected(const Node& part);

  /// In the authored order; empty until the model is built.
  const std::vector<GroupLayerModel>& Layers() const { return layersModel_; }

  void OnCreated() override;

  // Set by the designer.

  /// Holds every layer's pivots. The zoom scales it and the orbit tilts it.
  Ref<Node> trContainLayers;
  /// On that container's parent.
  Ref<LayerFraming> framing;
  /// Where a press takes hold of the finished model.
  Ref<Node> rangeRotateComplete;

 private:
  DataCategoryV2& GetCatalogue() const override;
  void AddDelegateEvent() override;
  void CheckModel(const Node& prefab) const override;
  void NewGame(const Node& prefab) override;
  void LoadGame(const Node& prefab) override;
  void ResetState() override;

  void SetUp(const Node& prefab, bool restore);
  void Shuffle();
  void FillLists();
  void OnActiveLayer(int indexLayer);
  void OnEndgame(bool isVictory);
  /// Null while the game takes no moves: before it is ready, and after its end.
  GroupLayerModel* LayerInPlay(int indexLayer);

  // Building the layers.
  void BuildLayers(const Node& prefab);
  void AddLayer(Node& layerObject);
  void LinkRequirements() const;

  // Dragging and placing.
  void OnBeginDragPart(int indexLayer, int position);
  void OnEndDragPart(int indexLayer, int position);
  Routine ieMovingPart(int indexLayer, int position);
  /// A move: the part goes home with its sound and sparkle, and counts.
  void PlacePart(GroupLayerModel& layer, int position);
  static void SetPartCorrect(const GroupLayerModel& layer, int position, bool updateList);
  static void ReturnPart(const GroupLayerModel& layer, int position);
  static void CheckLayerComplete(const GroupLayerModel& layer);

  // Turning, the orbit and the zoom.
  Routine ieRotatePointContain();
  Routine ieRotateComplete();
  Routine ieZoom();
  /// Arms the turn at a press on the model, and tells whether that happened in this frame. The turn stays
  /// armed only while that finger is down alone.
  bool FollowPress(bool mayArm);
  static void TurnLayer(GroupLayerModel& layer, int markAngle, float seconds);

  // Hint, auto-assemble and undo.
  void OnShowHint(int indexLayer, int position);
  static void StopHint(GroupLayerModel& layer);
  static Routine ieOfferAutoAssemble(int indexLayer);
  void OnShowAssemble(int indexLayer, bool isShow);
  void OnAutoAssemble(int indexLayer);
  void OnBackStep(int indexLayer);

  // Saving and restoring.
  void SaveStatus() override;
  /// Takes the stored orders, turns and steps. False when they don't fit the model.
  bool ReadStoredGame();
  void RestoreProgress();

  std::vector<GroupLayerModel> layersModel_;
  int currentLayer_ = 0;
  /// The template's own.
  Vec3 defEulerAngleModel_ = kZero;
  Vec3 localScaleModel_ = kOne;
  /// Of a dragged part that has been held at its place for a while.
  Blink highlight_;
};

}  // namespace kitbloom
