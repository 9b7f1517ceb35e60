#include "core/catalogue/server_catalogue.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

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

/// Every model of every catalogue takes a key, the server's where it gives a plain one, and so does every
/// plain server model that no catalogue has a place for: models of one key would share a status and a pack.
void RequireOwnKeys(const DataCategoryServer& document, std::span<const CatalogueKeys> catalogues) {
  std::set<std::string_view> taken;
  const auto take = [&](std::string_view key) {
    if (!taken.insert(key).second) throw std::runtime_error(fmt::format("two models would be \"{}\"", key));
  };
  std::set<const ServerModel*> placed;
  for (const CatalogueKeys& catalogue : catalogues) {
    for (std::size_t category = 0; category < catalogue.size(); ++category) {
      for (std::size_t model = 0; model < catalogue[category].size(); ++model) {
        const ServerModel* server = document.ModelAt(category, model);
        const bool overlaid = server && server->HasPlainKey();
        if (overlaid) placed.insert(server);
        take(overlaid ? server->id : catalogue[category][model]);
      }
    }
  }
  for (const ModelDataCategoryServer& category : document.categories) {
    for (const ServerModel& model : category.models) {
      if (model.HasPlainKey() && !placed.contains(&model)) take(model.id);
    }
  }
}

}  // namespace

bool ServerModel::HasPlainKey() const {
  const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
  return !id.empty() && id != "." && id.find("..") == std::string::npos &&
         std::ranges::none_of(id, isForbidden);
}

const ServerModel* DataCategoryServer::ModelAt(std::size_t category, std::size_t model) const {
  if (category >= categories.size() || model >= categories[category].models.size()) return nullptr;
  return &categories[category].models[model];
}

std::optional<DataCategoryServer> DataCategoryServer::Read(std::string_view json,
                                                           std::span<const CatalogueKeys> catalogues) {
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
    RequireOwnKeys(document, catalogues);
    return document;
  } catch (const std::runtime_error& fault) {
    LogWarning("The server's catalogue is ignored: {}", fault.what());
    return std::nullopt;
  }
}

}  // namespace kitbloom
