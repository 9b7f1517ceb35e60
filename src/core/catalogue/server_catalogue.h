// The server's catalogue document, which overlays the packaged categories and models by position.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/model_records.h"

namespace kitbloom {

/// Its `id` is the model's key, and may be anything.
struct ServerModel : ModelInfo, PieceCounts {
  /// Whether `id` can be a key. A key becomes the last part of file paths, so it must not name another place.
  bool HasPlainKey() const;
};

struct ModelDataCategoryServer {
  std::string id;
  std::string name;
  int conditionUnlock = 0;
  std::string urlImageUI;
  int indexImageBar = 0;
  std::vector<ServerModel> models;
};

/// The keys of a catalogue's packaged models, category by category.
using CatalogueKeys = std::vector<std::vector<std::string>>;

struct DataCategoryServer {
  /// Takes any text. The empty one is no document; nor is one that doesn't read, holds a negative number or
  /// would give two models of the `catalogues` one key, which is logged.
  static std::optional<DataCategoryServer> Read(std::string_view json,
                                                std::span<const CatalogueKeys> catalogues = {});

  /// The server's model at that position; null when it has none.
  const ServerModel* ModelAt(std::size_t category, std::size_t model) const;

  std::vector<ModelDataCategoryServer> categories;
};

}  // namespace kitbloom
