// A gallery of the player's own models in two sections, those in progress and the finished ones. Each section
// mirrors a list of the catalogue, which tells it of every change, shown or hidden.
#pragma once

#include <vector>

#include "core/catalogue/gallery.h"
#include "home/view_model_ui.h"

namespace kitbloom {

class UiRect;
enum class PlayMode;

class MyWorkPage : public Gallery {
 public:
  void AddNewItemModel(CatalogueModel& model, const ModelList& list) override;
  void MoveItemModel(CatalogueModel& model, const ModelList& list) override;
  void UpdateUIModel(CatalogueModel& model) override;

  void OnCreated() override;
  /// Asks again for the thumbnails of its cards.
  void OnShown() override;
  void OnFirstShown() override;

 protected:
  struct ViewCategoryUI {
    /// -1 when the model has no card here.
    int IndexOf(const CatalogueModel& model) const;
    void PutFirst(const ViewModelUI& card);

    /// The catalogue's own list.
    const ModelList* data = nullptr;
    /// In the order of `data`, and of the children of `rectContent`.
    std::vector<ViewModelUI> items;
    Ref<UiRect> rectContent;
    Ref<Node> go_noitem;
    Ref<Node> go_tabactive;
    Ref<Node> go_view;
  };

  explicit MyWorkPage(PlayMode mode) : mode_(mode) {}

  ViewCategoryUI categoryWorkingUI_;
  ViewCategoryUI categoryFinishUI_;

 private:
  void GetAllComponents() override;
  void SetUIEvents() override;

  ViewCategoryUI FindSection(const ModelList& data, std::string_view view, std::string_view tab) const;
  ViewModelUI MakeCard(const ViewCategoryUI& section, CatalogueModel& model) const;
  void SelectSection(bool finished) const;
  void UpdateUIMywork() const;
  void UpdateSizeContent() const;

  PlayMode mode_;
};

}  // namespace kitbloom
