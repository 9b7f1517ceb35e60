/*
 * Supplies what the slice models add to Catalogue: the category names, the path, the events, the
 * record types and the gallery. It also keeps a count of new models in each category. OnLoaded
 * builds that count from the models' records, and SetCurrentModelPlayed lowers it when one of them
 * is first played.
 */
#include "core/catalogue/data_category_v1.h"

#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/screens/ui_mgr.h"
#include "core/text/localize_mgr.h"
#include "core/text/xml_serializer.h"

namespace kitbloom {

std::string DataCategoryV1::ModelDataCategory::DisplayName() const {
  return LocalizeMgr::GetLocalizeString(key_categoty);
}

bool DataCategoryV1::ModelDataCategory::IsNewModel(int index) const {
  return static_cast<const Model&>(*dataModels.at(index)).IsNew();
}

void DataCategoryV1::ModelDataCategory::Describe(XmlFields& xml) {
  DescribeHead(xml);
  DescribeModels(xml);
}

DataCategoryV1::DataCategoryV1(GameMgr& gameMgr)
    : Catalogue(gameMgr,
                {"Fruits", "Vegetables", "Foods", "Cakes", "Marines", "Cars", "Sky", "Meals", "Drink"},
                GameConfig::PATH_DATA_CATEGORY, gameMgr.gameEvents->onModelChangeV1,
                gameMgr.gameEvents->onCategoryChangeV1) {}

std::unique_ptr<CatalogueCategory> DataCategoryV1::ReadCategory(std::string_view xml) const {
  return std::make_unique<ModelDataCategory>(XMLSerializer::DeserializeXML<ModelDataCategory>(xml));
}

std::unique_ptr<CatalogueModel> DataCategoryV1::MakeModel() const {
  return std::make_unique<Model>(gameMgr_);
}

Gallery* DataCategoryV1::FindGallery() const {
  return gameMgr_.uiMgr->uIMyWorkV1.Get();
}

// The test comes before the flag is set, because hasPlayed makes IsNew false. A second call on the
// same model therefore leaves the count alone.
void DataCategoryV1::SetCurrentModelPlayed() const {
  Model& model = GetCurrentModel();
  if (model.IsNew()) --GetCurrentCategory().cntNewItem;
  model.statusModel.hasPlayed = true;
}

// Needs the statuses to have been read, since IsNew looks at hasPlayed. Each bool adds 0 or 1, and
// the sum starts from the 0 that cntNewItem is made with, so a second run would count twice.
void DataCategoryV1::OnLoaded() {
  for (int indexCate = 0; indexCate < maxCategory; ++indexCate) {
    ModelDataCategory& category = GetDataCategory(indexCate);
    for (int index = 0; index < category.maxModel; ++index) category.cntNewItem += category.IsNewModel(index);
  }
}

}  // namespace kitbloom
