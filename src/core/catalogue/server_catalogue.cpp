#include "core/catalogue/server_catalogue.h"

#include <stdexcept>

#include "core/catalogue/json_fields.h"
#include "engine/device/log.h"

namespace kitbloom {
namespace {

ServerModel ReadModel(const JsonFields& json) {
  ServerModel model;
  model.ReadJson(json);
  json.Field("minPartSclice", model.minPartSclice);
  json.Field("maxPartSclice", model.maxPartSclice);
  json.Field("maxPartHidePreview", model.maxPartHidePreview);
  return model;
}

ModelDataCategoryServer ReadCategory(const JsonFields& json) {
  ModelDataCategoryServer category;
  json.Field("id", category.id);
  json.Field("name", category.name);
  json.Field("conditionUnlock", category.conditionUnlock);
  json.Field("urlImageUI", category.urlImageUI);
  json.Field("indexImageBar", category.indexImageBar);
  json.Objects("models", [&](const JsonFields& model) { category.models.push_back(ReadModel(model)); });
  return category;
}

}  // namespace

std::optional<DataCategoryServer> DataCategoryServer::Read(std::string_view json) {
  if (json.empty()) return std::nullopt;
  try {
    // Every number in it is a price, a count, a condition or an index, and a negative price would pay the
    // player for a purchase.
    DataCategoryServer document;
    JsonFields::Read(
        json,
        [&](const JsonFields& root) {
          root.Objects("categories",
                       [&](const JsonFields& item) { document.categories.push_back(ReadCategory(item)); });
        },
        JsonFields::Integers::NotNegative);
    return document;
  } catch (const std::runtime_error& fault) {
    LogWarning("The server's catalogue is ignored: {}", fault.what());
    return std::nullopt;
  }
}

}  // namespace kitbloom
