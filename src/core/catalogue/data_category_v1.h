// The catalogue of the slice models.
#pragma once

#include "core/catalogue/catalogue.h"
#include "core/catalogue/data_model_3d_v1.h"

namespace kitbloom {

class DataCategoryV1 final : public Catalogue {
 public:
  using Model = DataModel3DV1::ModelContainData;

  struct ModelDataCategory final : CatalogueCategory {
    std::string DisplayName() const override;
    bool IsNewModel(int index) const;
    void Describe(XmlFields& xml);

    /// New models that were never played. Counted at loading, and down as each is first played.
    int cntNewItem = 0;
  };

  explicit DataCategoryV1(GameMgr& gameMgr);

  // Catalogue's look-ups, with this twin's records.

  ModelDataCategory& GetDataCategory(int index) const {
    return static_cast<ModelDataCategory&>(Catalogue::GetDataCategory(index));
  }
  ModelDataCategory& GetCurrentCategory() const {
    return static_cast<ModelDataCategory&>(Catalogue::GetCurrentCategory());
  }
  Model& GetDataModel(int indexCate, int indexModel) const {
    return static_cast<Model&>(Catalogue::GetDataModel(indexCate, indexModel));
  }
  Model& GetCurrentModel() const { return static_cast<Model&>(Catalogue::GetCurrentModel()); }

  /// Play has begun on the current model, which is no longer new. Stored with its next status.
  void SetCurrentModelPlayed() const;

 private:
  std::unique_ptr<CatalogueCategory> ReadCategory(std::string_view xml) const override;
  std::unique_ptr<CatalogueModel> MakeModel() const override;
  Gallery* FindGallery() const override;
  void OnLoaded() override;
};

}  // namespace kitbloom
