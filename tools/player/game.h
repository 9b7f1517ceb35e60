// The real game under a Driver: started through its loading scene, and handed over at its home screen.
//
//   Game game({.stored = {{"gold", 50}, {"firstplay", 1}}});
//   game.Tap("bt_spin");
//   EXPECT_EQ(game.Stored<int>("cntFreeSpin"), 1);
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/maker_settings.h"
#include "driver/driver.h"
#include "engine/resources/resources.h"

namespace kitbloom {

/// Which of the fake adverts load.
enum class Adverts { None, VideosOnly, All };

struct GameOptions {
  /// Stored before the first start. Without "firstplay", that start sets the gold and the hints.
  std::map<std::string, SettingsStore::Value> stored;
  /// Stored beforehand too, so that neither the tutorial nor the daily reward's popup gets in the way.
  bool tutorialDone = true;
  bool dailyRewardClaimed = true;

  /// The device's.
  std::string language = "English";
  bool network = true;
  Adverts adverts = Adverts::VideosOnly;
  std::uint64_t seed = 1;
  MakerSettings maker{.contentServer = "http://content.test", .storePage = "https://store.test/kitbloom"};

  /// Builders that take the place of the game's own templates, by resource path.
  std::map<std::string, Resources::Builder> templates;
  /// When false, a start returns before its first frame.
  bool waitsForHome = true;
  /// The screen and any real services. Its `prepare` and `boot` run after the game's own.
  DriverOptions driver;
};

class Game : public Driver {
 public:
  explicit Game(const GameOptions& options = {});

  /// Starts the game again on the same device. Without a Quit before it, the old run ends as if killed.
  void Restart();
  /// Steps until the start-up cover is gone, closing a fake interstitial on the way; a real one ends the
  /// wait. Throws when the game fails to start.
  void WaitForHome();
  /// Whether the home canvases are switched on.
  bool IsAtHome() const;

  /// A short cut past the catalogue: opens the model of that key in its play mode, locked or not.
  void OpenModel(const std::string& key);
  /// Lets the fake advert that covers the screen end, a video with or without its reward. Throws when none
  /// does.
  void CloseAdvert(bool withReward = true);

  /// What the store holds now; the default of `T` when it holds no `T` under that key.
  template <class T>
  T Stored(std::string_view key) const {
    return GetWorld().GetDevice().store.Get<T>(key);
  }

 private:
  bool waitsForHome_;
};

}  // namespace kitbloom
