// The in-game screen of the slice-model mode: the progress, the list of loose parts and the buttons of the
// aids. It decides what an aid costs, and leaves the model to the controller.
#pragma once

#include "play/in_game_screen.h"
#include "play/part_list.h"

namespace kitbloom {

class UIGameplayV1 final : public InGameScreen {
 public:
  /// In canvas units: how high the middle of the list stands, without a banner and with one.
  static constexpr float posYDef = 330;
  static constexpr float posYBanner = 520;

  /// Slots are filled in order. `mainmodelLocalScale` is what the part's mesh is scaled by.
  void SetPartToScrollView(Node& part, int slot, Vec3 mainmodelLocalScale) const;
  void RemovePartScrollView(int slot) const;
  void RevertPartToScrollView(Node& part, int slot) const;
  void UpdateUIProcess(int cntPartCorrect, int maxPart) const;
  /// Whether the preview can be switched without paying; its button shows a mark while it can't.
  void SetPreviewUnlocked(bool unlocked) const;
  /// Whether the player has paid for the preview in this visit to play.
  bool IsPreviewBought() const { return isPreviewBought_; }

  const PartList& List() const { return list_; }
  /// The shown slot nearest the middle of the list; 0 when none is shown.
  int GetCurrentPartInView() const;

  void OnCreated() override;
  void OnShown() override;

  Ref<Node> bt_view;
  Ref<Node> bt_autoassemble;

 private:
  void GetAllComponents() override;
  void SetUIEvents() override;
  void AddDelegateEvent() override;
  void SetlocalizeText() override;

  void ShowBanner() override;
  void ResetStateUI() override;
  /// Scrolls the middle one of the shown slots to the middle of the list, and returns it.
  int SetViewToCenterPart() const;
  void OnBeginDragPart(int) { list_.View().horizontal = false; }
  void OnEndDragPart(int) { AllowScrolling(); }
  /// Unless the tutorial holds the list still.
  void AllowScrolling() const;

  // The aids' buttons, and the tutorial's hold on them.
  bool IsLocked(Control control) const override;
  bool HasHint() const override;
  void OnClickUndo() override;
  void OnClickHint() override;
  void OnClickView() override;
  void OnClickEasyMode();
  void OnClickBack() override;
  void SetEasyModeUnlocked(bool unlocked) const;
  void OnSwitchPreview(bool turnon);
  void OnSwitchEasyMode(bool turnon);
  void OnRunTutStep(int step);

  PartList list_;
  Ref<Node> bt_easymode_;
  bool isPreviewBought_ = false;
};

}  // namespace kitbloom
