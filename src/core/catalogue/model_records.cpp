/*
 * Fills the information that both play modes share from a JSON object; a field that is absent
 * keeps its value, so a fresh record without maxMarkRotate stays at 4.
 */
#include "core/catalogue/model_records.h"

#include "core/catalogue/json_fields.h"

namespace kitbloom {

void ModelInfo::ReadJson(const JsonFields& json) {
  json.Field("id", id);
  json.Field("name", name);
  json.Field("isSpecial", isSpecial);
  json.Field("maxMarkRotate", maxMarkRotate);
  json.Field("priceWatchvideo", priceWatchvideo);
  json.Field("priceGold", priceGold);
  json.Field("priceGem", priceGem);
  json.Field("priceGoldUnlockVideo", priceGoldUnlockVideo);
  json.Field("isShowIconRotate", isShowIconRotate);
  json.Field("urlModel", urlModel);
  json.Field("urlImageUI", urlImageUI);
}

}  // namespace kitbloom
