// The in-game screen of the layered mode: a tab for each layer, and behind it that layer's part list and
// progress. `indexPart` is always a slot position.
#pragma once

#include <vector>

#include "layer_mode/group_layer_model.h"
#include "play/in_game_screen.h"
#include "play/part_list.h"

namespace kitbloom {

class UIGameplayV2 final : public InGameScreen {
 public:
  static constexpr char kPreviewPath[] = "UI/ImgPreviewPrefab";

  /// Makes a tab and an empty list for each layer, and selects the first.
  void CreateViewModelUI(const std::vector<GroupLayerModel>& layers);
  /// Fills the list's next slot. The copy of a connected layer is labelled and locked.
  void SetPartToScrollView(Node& part, int indexLayer, int indexPart, Vec3 mainmodelLocalScale);
  void RemovePartScrollView(int indexLayer, int indexPart) const;
  /// Puts the part back into its slot, at the size that it first had there.
  void RevertPartToScrollView(Node& part, int indexLayer, int indexPart) const;
  void UpdateUIProcess(int indexLayer, int cntPartCorrect, int maxPart) const;

  void OnCreated() override;
  void OnShown() override;

 private:
  struct ViewLayerModel {
    Ref<Node> bt_tab;
    /// The layer's area.
    Ref<Node> containLayer;
    Ref<Node> bt_autoassemble;
    PartList list;
    /// By slot position.
    std::vector<float> partScales;
  };

  /// What GetRandomIndexPart gives for an empty list, and for one whose parts all have to wait.
  static constexpr int kNoPartLeft = -1;
  static constexpr int kNoPartReady = -2;

  void GetAllComponents() override;
  void AddDelegateEvent() override;
  void OnClickUndo() override;
  void OnClickHint() override;
  void OnClickView() override;
  void HideForVictory() override;
  void ResetStateUI() override;

  void AddLayerView(const GroupLayerModel& layer);
  void TabViewLayerClickEvent(int indexLayer) const;
  void AlignViewWithBanner() const;
  /// Picks a slot of the selected layer whose part can be placed now, and scrolls to it.
  int GetRandomIndexPart() const;

  void OnBeginDragPart(int indexLayer, int indexPart);
  void OnEndDragPart(int indexLayer, int indexPart);
  void OnLayerComplete(int indexLayer, bool isComplete);
  void OnShowAssemble(int indexLayer, bool isShow);

  /// Empty between games.
  std::vector<ViewLayerModel> viewLayers_;
  Ref<Node> img_preview_;
  Ref<UiRect> trTabs_;
  /// Hidden, each where its copies go.
  Ref<Node> tabGroup_prefab_;
  Ref<Node> containLayerUI_prefab_;
  Ref<Node> contain_part_scrollview_prefab_;
};

}  // namespace kitbloom
