// The shop's packs, from the table "ShopData".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/reward.h"

namespace kitbloom {

class DataShop {
 public:
  struct DataItemShop : Reward {
    std::string idPack;
    bool rewardRemoveAds = false;
    /// A price of 0 isn't asked.
    int priceGold = 0;
    int priceGem = 0;

    void Describe(XmlFields& xml);
  };

  struct DataShopXML {
    static constexpr const char* kXmlRoot = "DataShop";

    /// In display order.
    std::vector<DataItemShop> packs;

    void Describe(XmlFields& xml);
  };

  /// Loads the table at once. A broken one ends as ReadPackagedText says.
  DataShop() { LoadData(); }

  /// Throws std::out_of_range when there is no such pack.
  const DataItemShop& GetPackByID(std::string_view id) const;

  DataShopXML m_datashop;

 private:
  void LoadData();
};

}  // namespace kitbloom
