/*
 * Writes a small content package into a temporary folder and starts only the managers that the
 * game's data needs. The constructor fills the package, so a test can replace or delete a file
 * before Start reads it. Each start builds a new world over the same fake device, which is how
 * stored values outlive it. FailureOfStart turns a failed start into text that a test can search.
 */
#include "core/data/data_fixture.h"

#include <fmt/core.h>

#include "core/game_events.h"
#include "core/general_variables.h"
#include "core/prefs_mgr.h"
#include "core/screens/ui_mgr.h"
#include "core/services/server_mgr.h"
#include "core/text/file_ultil.h"
#include "core/text/localize_mgr.h"
#include "core/text/values.h"

namespace kitbloom {
namespace {

// The empty override keeps GameMgr's own first showing from doing anything, so the managers
// present are the ones that Start puts in by hand.
class UnstartedGameMgr : public GameMgr {
 public:
  void OnFirstShown() override {}
};

std::string CategoryFile(int mode, const std::string& name, int condition,
                         const std::vector<std::string>& models) {
  std::string keys;
  for (const std::string& key : models) keys += "<KeyModel>" + key + "</KeyModel>";
  // The doubled braces come out of the formatting as a literal {0}. Mode 1 therefore gives
  // ModelV1/{0}, which leaves a place open for a model's key.
  return fmt::format(
      "<CategoryInfo><Name>{1}</Name><ConditionUnlock>{2}</ConditionUnlock>"
      "<PathResourceModel>ModelV{0}/{{0}}</PathResourceModel>"
      "<PathResourceDataModel>ModelV{0}/Info/{{0}}</PathResourceDataModel>"
      "<indexImageBar>3</indexImageBar><KeyModels>{3}</KeyModels></CategoryInfo>",
      mode, name, condition, keys);
}

}  // namespace

DataFixture::DataFixture() {
  PackageCategory(1, "Fruits", 0, {"apple", "pear", "plum"});
  PackageCategory(1, "Vegetables", 2, {"leek"});
  for (const char* key : {"Foods", "Cakes", "Marines", "Cars", "Sky", "Meals", "Drink"})
    PackageCategory(1, key, 1, {});
  PackageCategory(2, "Nature", 0, {"tree", "pond", "hill"});
  PackageCategory(2, "House", 2, {"hut"});
  for (const char* key : {"Room", "Great Britain", "Italy"}) PackageCategory(2, key, 1, {});

  Package("ModelV1/Info/apple.xml", "<ModelInfo><ModelName>Apple</ModelName><IsNew>true</IsNew></ModelInfo>");
  Package("ModelV1/Info/pear.xml",
          "<ModelInfo><PriceGold>500</PriceGold><PriceWatchVideo>3</PriceWatchVideo><IsNew>true</IsNew>"
          "<MaxMarkRotate>6</MaxMarkRotate></ModelInfo>");
  Package("ModelV1/Info/plum.xml", "<ModelInfo><PriceGem>5</PriceGem><PriceGold>300</PriceGold></ModelInfo>");
  Package("ModelV1/Info/leek.xml", "<ModelInfo><PriceGem>5</PriceGem></ModelInfo>");
  Package("ModelV2/Info/tree.json", R"({"name": "Tree", "colour": "green"})");
  Package("ModelV2/Info/pond.json", R"({"priceWatchvideo": 3})");
  Package("ModelV2/Info/hill.json", R"({"priceGold": 300, "PriceWatchvideo": 1})");
  Package("ModelV2/Info/hut.json", R"({"priceGem": 5})");

  Package("ShopData.xml", R"(<DataShop><Pack id="one"/></DataShop>)");
  Package("DailyRewardData.xml", "<DailyReward><Day/></DailyReward>");
  // The Japanese cell of Fruits is empty on purpose, and the tree's name isn't in the table at
  // all. The language test needs both gaps.
  Package("localizekitbloom.csv", "key,en_us,jp\napple,Red apple,りんご\nFruits,Fruit,\n");
}

void DataFixture::Package(const std::string& file, const std::string& bytes) const {
  FileUltil::WriteFile(content / file, bytes);
}

void DataFixture::PackageCategory(int mode, const std::string& key, int condition,
                                  const std::vector<std::string>& models) const {
  Package(fmt::format("DataCategoryV{}/{}.xml", mode, key), CategoryFile(mode, key, condition, models));
}

void DataFixture::Unpackage(const std::string& file) const {
  FileUltil::DeleteFile(content / file);
}

void DataFixture::Start() {
  // Ends the old world before the next one is built. The assignment below would otherwise
  // construct the new world while the old one was still alive.
  world.reset();
  world = std::make_unique<World>(device.Services(), contentFolder);
  game = Node::Create("GameMgr").Add<UnstartedGameMgr>();
  game->generalVariables = std::make_unique<GeneralVariables>(*game);
  game->localizeMgr = std::make_unique<LocalizeMgr>(*game);
  game->prefsMgr = std::make_unique<PrefsMgr>(*game);
  game->gameEvents = std::make_unique<GameEvents>(*game);
  game->serverMgr = std::make_unique<ServerMgr>(*game);
  game->gameDataMgr = std::make_unique<GameDataMgr>(*game);
  game->uiMgr = std::make_unique<UIMgr>();
}

void DataFixture::StartAndLoad() {
  Start();
  Slices().LoadData();
  Layered().LoadData();
}

// Only a std::runtime_error counts as a failed start, and the world must have recorded the same
// message. An exception of another type passes through and fails the test.
std::string DataFixture::FailureOfStart() {
  try {
    StartAndLoad();
  } catch (const std::runtime_error& fault) {
    EXPECT_EQ(world->Failure(), fault.what());
  }
  return world->Failure();
}

std::string Compact(const std::string& xml) {
  std::string compact;
  for (std::string_view line : Split(xml, '\n')) {
    // Cutting at the first '<' drops the indentation, so "  <Day/>" becomes "<Day/>". A line that
    // isn't empty must contain a '<': without one, find returns npos and substr throws
    // std::out_of_range.
    if (!line.empty() && !line.starts_with("<?xml")) compact += line.substr(line.find('<'));
  }
  return compact;
}

}  // namespace kitbloom
