// The catalogue of the layered models.
#pragma once

#include "core/catalogue/catalogue.h"
#include "core/catalogue/data_model_3d_v2.h"

namespace kitbloom {

class DataCategoryV2 final : public Catalogue {
 public:
  using Model = DataModel3DV2::ModelContainData;

  /// It has no fields of its own, but its file has two more elements.
  struct ModelDataCategory final : CatalogueCategory {
    void Describe(XmlFields& xml);
  };

  explicit DataCategoryV2(GameMgr& gameMgr);

  // Catalogue's look-ups, with this twin's records.

  Model& GetDataModel(int indexCate, int indexModel) const {
    return static_cast<Model&>(Catalogue::GetDataModel(indexCate, indexModel));
  }
  Model& GetCurrentModel() const { return static_cast<Model&>(Catalogue::GetCurrentModel()); }

 private:
  std::unique_ptr<CatalogueCategory> ReadCategory(std::string_view xml) const override;
  std::unique_ptr<CatalogueModel> MakeModel() const override;
  Gallery* FindGallery() const override;
};

}  // namespace kitbloom
