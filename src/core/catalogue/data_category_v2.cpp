/*
 * Supplies what the layered models add to Catalogue: the category names, the path, the events, the
 * record types and the gallery. No count of new models is kept here, so OnLoaded isn't overridden.
 */
#include "core/catalogue/data_category_v2.h"

#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/screens/ui_mgr.h"
#include "core/text/xml_serializer.h"

namespace kitbloom {

void DataCategoryV2::ModelDataCategory::Describe(XmlFields& xml) {
  DescribeHead(xml);
  xml.Element("urlImageUI", urlImageUI);
  xml.Element("indexImageBar", indexImageBar);
  DescribeModels(xml);
}

DataCategoryV2::DataCategoryV2(GameMgr& gameMgr)
    : Catalogue(gameMgr, {"Nature", "House", "Room", "Great Britain", "Italy"},
                GameConfig::PATH_DATA_CATEGORYV2, gameMgr.gameEvents->onModelChangeV2,
                gameMgr.gameEvents->onCategoryChangeV2) {}

std::unique_ptr<CatalogueCategory> DataCategoryV2::ReadCategory(std::string_view xml) const {
  return std::make_unique<ModelDataCategory>(XMLSerializer::DeserializeXML<ModelDataCategory>(xml));
}

// GetDataModel and GetCurrentModel cast to Model without a check, which holds because this makes
// nothing else.
std::unique_ptr<CatalogueModel> DataCategoryV2::MakeModel() const {
  return std::make_unique<Model>(gameMgr_);
}

Gallery* DataCategoryV2::FindGallery() const {
  return gameMgr_.uiMgr->uIMyWorkV2.Get();
}

}  // namespace kitbloom
