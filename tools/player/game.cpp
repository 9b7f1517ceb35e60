/*
 * Turns GameOptions into the hooks of a Driver and adds the steps that bring the game to its home
 * screen or into a model. The prepare hook sets up the device and the store, and the boot hook
 * starts the game in a World. Both the constructor and Restart then wait for home, unless the
 * options say otherwise.
 */
#include "player/game.h"

#include <stdexcept>

#include "core/calendar.h"
#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "core/scenes/scene_mgr.h"
#include "templates/templates.h"

namespace kitbloom {
namespace {

void PrepareDevice(const GameOptions& options, FakeDevice& device) {
  device.system.language = options.language;
  device.system.reachable = options.network;
  device.random = Random(options.seed);
  // VideosOnly stops banners and interstitials from loading, and None adds the rewarded videos to
  // them.
  if (options.adverts != Adverts::All) device.ads.failingToLoad = {AdFormat::Banner, AdFormat::Interstitial};
  if (options.adverts == Adverts::None) device.ads.failingToLoad.insert(AdFormat::Rewarded);

  SettingsStore& store = options.driver.store ? *options.driver.store : device.store;
  if (options.tutorialDone) store.Set(PrefsMgr::PrefTutorial, 1);
  if (options.dailyRewardClaimed)
    store.Set(PrefsMgr::PrefLastDayClaimDaily, FormatDateTime(device.clock.Now()));
  // Written after the two presets, so a value given for the same key replaces theirs.
  for (const auto& [key, value] : options.stored) store.Set(key, value);
  store.Commit();
}

DriverOptions DriverOptionsFor(const GameOptions& options) {
  DriverOptions driver = options.driver;
  // Both hooks hold copies of the options, since the argument may be a temporary that is gone when
  // they are called later.
  driver.prepare = [options](FakeDevice& device) {
    PrepareDevice(options, device);
    if (options.driver.prepare) options.driver.prepare(device);
  };
  driver.boot = [options](World& world) {
    StartGame(world, options.maker);
    for (const auto& [path, builder] : options.templates) world.GetResources().ReplaceTemplate(path, builder);
    if (options.driver.boot) options.driver.boot(world);
  };
  return driver;
}

/// Whether the catalogue has the model.
bool ChooseModel(Catalogue& catalogue, const std::string& key) {
  // Must come before the loops, which read the counts of the loaded data. The two indices are set
  // together and on a match alone, so a search in vain leaves the present choice as it was.
  catalogue.LoadData();
  for (int category = 0; category < catalogue.maxCategory; ++category) {
    for (int model = 0; model < catalogue.GetDataCategory(category).maxModel; ++model) {
      if (catalogue.GetDataModel(category, model).key_model != key) continue;
      Variables().index_category = category;
      Variables().index_model = model;
      return true;
    }
  }
  return false;
}

}  // namespace

Game::Game(const GameOptions& options)
    : Driver(DriverOptionsFor(options)), waitsForHome_(options.waitsForHome) {
  if (waitsForHome_) WaitForHome();
}

void Game::Restart() {
  Driver::Restart();
  if (waitsForHome_) WaitForHome();
}

void Game::WaitForHome() {
  const World& world = GetWorld();
  // Closing an advert returns false, so the wait goes on and looks at the cover again later. A
  // cover that isn't found doesn't count as lifted, or the wait could end before the loading scene
  // exists. A failed start throws at once instead of using up the time.
  const bool uncovered = WaitUntil([&] {
    if (!world.Failure().empty()) throw std::runtime_error("the game didn't start: " + world.Failure());
    if (GetDevice().ads.Covering()) {
      GetDevice().ads.Close();
      return false;
    }
    const Node* cover = world.Find("firstLoading");
    return (cover && !cover->IsActive()) || world.GetDevice().ads.IsCoveringScreen();
  });
  if (!uncovered) throw std::runtime_error("the game didn't reach its home screen");
}

bool Game::IsAtHome() const {
  const Node* canvas = GetWorld().Find("CanvasHome");
  return canvas && canvas->IsActive();
}

void Game::OpenModel(const std::string& key) {
  GameDataMgr& data = *GameMgr::Instance().gameDataMgr;
  // The slice catalogue is asked first, so a key found in both opens as a SliceModel. The mode and
  // the indices must be set before the gameplay scene loads.
  if (ChooseModel(data.dataCategoryV1, key)) {
    Variables().playMode = PlayMode::SliceModel;
  } else if (ChooseModel(data.dataCategoryV2, key)) {
    Variables().playMode = PlayMode::FixedModel;
  } else {
    throw std::runtime_error("there is no model " + key);
  }
  Scenes().LoadSceneGameplay();
  Step();
}

void Game::CloseAdvert(bool withReward) {
  if (!GetDevice().ads.Covering()) throw std::runtime_error("no advert covers the screen");
  GetDevice().ads.Close(withReward);
  // One frame brings the reports, and the next the advert that replaces this one.
  Step(2);
}

}  // namespace kitbloom
