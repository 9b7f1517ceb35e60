/*
 * Ties the fields that both kinds of category share to their XML elements, in two parts so that a
 * kind can put its own elements between them.
 */
#include "core/catalogue/catalogue_category.h"

#include "core/text/xml_serializer.h"

namespace kitbloom {

void CatalogueCategory::DescribeHead(XmlFields& xml) {
  xml.Element("Name", name);
  xml.Element("ConditionUnlock", conditionUnlock);
  xml.Element("PathResourceModel", pathResourceModel);
  xml.Element("PathResourceDataModel", pathResourceDataModel);
}

void CatalogueCategory::DescribeModels(XmlFields& xml) {
  xml.Group("KeyModels", [&](XmlFields& list) { list.Elements("KeyModel", keyModels); });
}

}  // namespace kitbloom
