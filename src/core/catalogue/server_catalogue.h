// The server's catalogue document, which overlays the packaged categories and models by position.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/model_records.h"

namespace kitbloom {

/// Its `id` is the model's key, and may be anything.
struct ServerModel : ModelInfo, PieceCounts {};

struct ModelDataCategoryServer {
  std::string id;
  std::string name;
  int conditionUnlock = 0;
  std::string urlImageUI;
  int indexImageBar = 0;
  std::vector<ServerModel> models;
};

struct DataCategoryServer {
  /// Takes any text. The empty one is no document; nor is one that doesn't read or holds a negative number,
  /// which is logged.
  static std::optional<DataCategoryServer> Read(std::string_view json);

  std::vector<ModelDataCategoryServer> categories;
};

}  // namespace kitbloom
