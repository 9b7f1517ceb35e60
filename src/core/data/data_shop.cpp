/*
 * Reads the shop's packs from the packaged table and finds them by id. LoadData checks the ids
 * with the same lookup that callers use, so a table that passes has one non-empty id for each
 * pack.
 */
#include "core/data/data_shop.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/text/packaged_text.h"
#include "core/text/xml_serializer.h"

namespace kitbloom {

void DataShop::DataItemShop::Describe(XmlFields& xml) {
  xml.Attribute("id", idPack);
  // This Describe hides the base's, so the base's is called by name; without it the pack's gold,
  // gems and hints would stay 0.
  Reward::Describe(xml);
  xml.Element("RemoveAds", rewardRemoveAds);
  xml.Element("PriceGold", priceGold);
  xml.Element("PriceGem", priceGem);
}

void DataShop::DataShopXML::Describe(XmlFields& xml) {
  xml.Records("Pack", packs);
}

void DataShop::LoadData() {
  ReadPackagedText("ShopData", [&](const std::string& text) {
    m_datashop = XMLSerializer::DeserializeXML<DataShopXML>(text);
    for (const DataItemShop& pack : m_datashop.packs) {
      if (pack.idPack.empty()) throw std::runtime_error("a pack has no id");
      // The lookup returns the first pack with an id, so a repeated one gets another pack's
      // address: with ids a, b, a the third pack fails.
      if (&GetPackByID(pack.idPack) != &pack) {
        throw std::runtime_error(fmt::format("the pack \"{}\" comes twice", pack.idPack));
      }
    }
  });
}

const DataShop::DataItemShop& DataShop::GetPackByID(std::string_view id) const {
  const auto found = std::ranges::find(m_datashop.packs, id, &DataItemShop::idPack);
  if (found == m_datashop.packs.end())
    throw std::out_of_range(fmt::format("the shop has no pack \"{}\"", id));
  return *found;
}

}  // namespace kitbloom
