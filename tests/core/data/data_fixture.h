// The game's data side alone, on a small package that a test may rewrite before it starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "engine/device/fakes/fake_device.h"
#include "engine/resources/temp_folder.h"
#include "engine/scene/world.h"

namespace kitbloom {

/// In each catalogue the first category is open and has three models, the second needs two of them and has
/// one, and the others are empty and need one. No model has a template or a configuration.
class DataFixture : public testing::Test {
 protected:
  DataFixture();

  /// Writes a file of the package, or deletes it.
  void Package(const std::string& file, const std::string& bytes) const;
  /// Writes the file of a category of play mode 1 or 2.
  void PackageCategory(int mode, const std::string& key, int condition,
                       const std::vector<std::string>& models) const;
  void Unpackage(const std::string& file) const;
  /// Ends the running game, if any, and builds the managers that the data needs on the same store.
  void Start();
  /// The same, with both catalogues loaded.
  void StartAndLoad();
  /// Why the start failed; empty when it didn't.
  std::string FailureOfStart();

  DataCategoryV1& Slices() const { return game->gameDataMgr->dataCategoryV1; }
  DataCategoryV2& Layered() const { return game->gameDataMgr->dataCategoryV2; }
  std::string Stored(const std::string& key) const { return device.store.Get<std::string>(key); }

  TempFolder content;
  /// What Start runs on.
  std::string contentFolder = content.Path();
  FakeDevice device;
  std::unique_ptr<World> world;
  Ref<GameMgr> game;
};

/// The text without its declaration and the white space between tags.
std::string Compact(const std::string& xml);

}  // namespace kitbloom
