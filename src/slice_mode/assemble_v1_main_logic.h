// The controller of the slice-model mode: it cuts the model, deals the pieces into the list and judges every
// move. A `slot` is a position in the list; `shuffleIndex_` says which part lies there.
#pragma once

#include <optional>
#include <vector>

#include "play/assemble_logic.h"
#include "play/blink.h"
#include "slice_mode/model_cutter.h"

namespace kitbloom {

class UIGameplayV1;

class AssembleV1MainLogic final : public AssembleLogic {
 public:
  int PartCorrected() const { return static_cast<int>(steps_.size()); }
  int MaxPartSlice() const { return static_cast<int>(cutter_.partsCut.size()); }

  // While the game is ready.

  Node& PartIn(int slot) const { return *cutter_.partsCut.at(shuffleIndex_.at(slot)); }
  /// Stands where the part belongs, and turns with the model.
  Node& HomeOf(int slot) const { return *colliderParts_.at(shuffleIndex_.at(slot)); }
  /// Those whose part isn't placed, in list order.
  std::vector<int> LooseSlots() const;

  void OnCreated() override;
  void OnShown() override;
  void OnApplicationQuit() override;

  /// Set by the designer: the pitch pivot, and its child the yaw pivot, which holds all that is in place.
  Ref<Node> pointContainVerticle;
  Ref<Node> pointContainHorizontal;

 private:
  using Model = DataModel3DV1::ModelContainData;

  enum class Swipe { Left, Right, Up, Down };

  static Model& CurrentModel();
  static UIGameplayV1& Screen();

  Catalogue& GetCatalogue() const override;
  void AddDelegateEvent() override;
  /// Shows the count of placed parts, and ends the game when that is all of them.
  void ReportProgress();
  void OnEndgame(bool isVictory);
  void StartOrbit();

  // Starting and saving.
  void CheckModel(const Node& prefab) const override { ModelCutter::CheckModel(prefab); }
  void NewGame(const Node& prefab) override;
  void LoadGame(const Node& prefab) override;
  void SaveStatus() override;
  bool SavesInPassing() const override;
  void ResetState() override;
  void StageModel(const Node& prefab);
  bool TryAuthoredCut(const Node& prefab);
  void LoadCutData();
  void LoadFixedCutData();
  void SetUp();
  void CreateColliderParts();
  void SetAllPartToDefAngle() const;
  void ShuffleRotateParts();

  // Turning the view.
  Routine ieCheckRotatePointContain();
  void OnSwipe(Swipe swipe);
  void StepYaw(int marks);
  void StepPitch(int marks);
  Quat PitchAt(int mark) const;
  void RotateAllPartHorizontal(Quat target) const;
  /// `tilt` is in the scene's space.
  void RotateAllPartVerticle(Quat tilt) const;
  /// Brings the model and the loose parts to rest. Whatever reads or sets a rotation calls it first, or a
  /// part could be left at an angle that never fits.
  void FinishTurns() const;

  // Dragging.
  void OnBeginDragPart(int slot);
  Routine ieMovingPart(int slot);
  void OnEndDragPart(int slot);
  void PlacePart(int slot);
  void SetPartCorrect(int slot) const;
  void PutAtHome(Node& node, int slot) const;

  // Aids.
  void OnShowHint(int slot);
  void BlinkEffectPart(int slot);
  Routine ieShowAssemble();
  void StopHint();
  void OnAutoAssemble();
  void OnBackStep();
  void OnShowPreview(bool isShow);
  void OnSwitchPreview(bool turnon);
  void SetPreviewFree(bool free);
  void FlyPreviewToButton();
  void OnSwitchEasyMode(bool turnon);

  // The tutorial.
  static void BeginTutorial();
  static bool TutorialAllows(Swipe swipe);

  ModelCutter cutter_;
  /// The authored cut that this game was made with; none for a random one.
  std::optional<DataModel3DV1::FixedSliceData> fixedCut_;
  std::vector<int> shuffleIndex_;
  /// By part index.
  std::vector<Ref<Node>> colliderParts_;
  /// The slots of the placed parts, the latest last.
  std::vector<int> steps_;

  Vec3 defEulerAngleModel_ = kZero;
  Vec3 localScaleModel_ = kOne;
  int maxMarkAngle_ = 1;
  int currentMarkAnglePointContain_ = 0;
  /// 0 shows the model from below, 1 as it was made, 2 from above.
  int currentMarkVerticle_ = 1;

  /// Uncut copies: the see-through one, and the one that the victory shows.
  Ref<Node> preview_object_;
  Ref<Node> done_object_;
  Ref<Node> flyingPreview_;
  /// The free preview ends once in a game.
  bool isPreviewFree_ = false;

  /// The hinted slot, while a hint shows.
  std::optional<int> indexPartHint_;
  Ref<Node> hintObject_temp_;
  Blink partBlink_;
  Blink ghostBlink_;
  RoutineHandle corouShowAssemble_;
};

}  // namespace kitbloom
