// A category of either catalogue: a row of models that opens once enough of the row before are finished.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/catalogue_model.h"

namespace kitbloom {

class XmlFields;

struct CatalogueCategory {
  static constexpr const char* kXmlRoot = "CategoryInfo";

  CatalogueCategory() = default;
  CatalogueCategory(CatalogueCategory&&) = default;
  virtual ~CatalogueCategory() = default;

  /// For its row: a slice category's follows the language, a layered category's doesn't.
  virtual std::string DisplayName() const { return name; }

  std::string name;
  /// How many models of the category before must be finished; below 1 it is open from the start.
  int conditionUnlock = 0;
  /// Resource paths with "{0}" for a model's key: of its template, and of its information.
  std::string pathResourceModel;
  std::string pathResourceDataModel;
  std::string urlImageUI;
  int indexImageBar = 0;
  /// In display order.
  std::vector<std::string> keyModels;

  // Worked out when the catalogue is loaded.

  std::string key_categoty;
  int maxModel = 0;
  bool isUnlock = false;
  /// Models finished at least once.
  int cntModelComplete = 0;
  std::vector<std::unique_ptr<CatalogueModel>> dataModels;

 protected:
  /// The category file's elements before and after those that only one twin has.
  void DescribeHead(XmlFields& xml);
  void DescribeModels(XmlFields& xml);
};

}  // namespace kitbloom
