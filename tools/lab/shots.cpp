// kitbloom-lab shots: plays its way to every screen and popup, and takes a picture of each. A name with a
// suffix, such as UIGameplayV1_dark, is a further state of that screen.
#include <memory>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/screens/popup_mgr.h"
#include "core/tutorial_mgr.h"
#include "engine/device/log.h"
#include "engine/resources/files.h"
#include "engine/resources/picture_file.h"
#include "host/adverts/house_ads.h"
#include "host/window/window_size.h"
#include "lab/contact_sheet.h"
#include "lab/verbs.h"
#include "player/game.h"
#include "player/home_player.h"
#include "player/layer_player.h"
#include "player/screens.h"
#include "player/slice_player.h"
#include "templates/adverts/house_adverts.h"

namespace kitbloom {
namespace {

using enum PopupName;

/// Seconds: for a popup to pop in or a part to glide home, and for coins to fly and locks to break.
constexpr float kSettle = 0.5f, kEffects = 4;

struct Options {
  std::string folder;
  std::string language = "English";
  Size window = DriverOptions().screen;
};

/// One run of the game, with a camera.
class Visit : public Game {
 public:
  Visit(const Options& options, GameOptions game)
      : Game(OnDeviceOf(options, std::move(game))), folder_(options.folder) {}

  void Shoot(const std::string& name) {
    WriteWholeFile(folder_ + '/' + name + ".png", EncodePng(TakePicture()));
  }

  /// Once the screen is there and has settled.
  void Shoot(PopupName screen, const std::string& suffix = "") {
    const std::string name(NameOf(screen));
    Await(name, [&] { return Popups().CheckPopupActive(screen); });
    Wait(kSettle);
    Shoot(name + suffix);
  }

  /// Taps a control once it can be reached, and lets what follows settle.
  void Choose(const std::string& control) {
    Await(control, [&] { return CanTap(control); });
    Tap(control);
    Wait(kSettle);
  }

  /// Opens a popup by one control, takes its picture and closes it by another.
  void Glance(const std::string& opener, PopupName popup, const std::string& closer = "bt_close") {
    Choose(opener);
    Shoot(popup);
    Choose(closer);
  }

  void Await(const std::string& what, const std::function<bool()>& condition) {
    if (!WaitUntil(condition)) throw std::runtime_error("waited in vain for " + what);
  }

 private:
  static GameOptions OnDeviceOf(const Options& options, GameOptions game) {
    game.language = options.language;
    game.driver.screen = options.window;
    return game;
  }

  std::string folder_;
};

GameOptions WithPurse(int gold, int gems, GameOptions options = {}) {
  options.stored.insert({{"firstplay", 1}, {"gold", gold}, {"gem", gems}, {"hint", 3}});
  return options;
}

const std::vector<std::string>& KeysOf(PlayMode mode, int category) {
  return CatalogueOf(mode).GetDataCategory(category).keyModels;
}

/// Of the first category of slice models.
std::string KeyPriced(UnlockModelType type) {
  for (const std::string& key : KeysOf(PlayMode::SliceModel, 0)) {
    if (FindModel(key).unlockType == type) return key;
  }
  throw std::runtime_error("the first category lacks a kind of price");
}

/// Pays for the model if need be, and starts it.
void Start(Visit& game, const std::string& key) {
  while (!FindModel(key).IsOpen()) {
    TapCard(game, key);
    FindModel(key).unlockType == UnlockModelType::RewardVideo ? game.CloseAdvert() : game.Choose("bt_buy");
    game.Wait(kEffects);
  }
  TapCard(game, key);
}

template <class Player>
void MakeMoves(Visit& game, int moves) {
  Player player(game);
  player.WaitUntilReady();
  for (int move = 0; move < moves; ++move) player.MakeMove();
  game.Wait(1);
}

void Leave(Visit& game) {
  game.Choose("bt_pause");
  game.Choose("bt_home");
}

void ShootInTheDark(Visit& game, PopupName screen) {
  for (const char* control : {"bt_pause", "bt_darkmode", "bt_resume"}) game.Choose(control);
  game.Shoot(screen, "_dark");
  for (const char* control : {"bt_pause", "bt_darkmode", "bt_resume"}) game.Choose(control);
}

void ShootRewards(const Options& options) {
  Visit game(options, {.dailyRewardClaimed = false, .waitsForHome = false});
  game.Wait(kSettle);
  game.Shoot("loading");
  game.WaitForHome();
  game.Shoot(UIDailyReward);
  game.Choose("bt_close");
  game.Shoot(UIMainHome, "_first_start");

  game.Choose("bt_spin");
  game.Shoot(PopupLuckySpin);
  game.Choose("bt_spin");
  game.Await("the wheel's prize", [&] { return game.CanTap("bt_x2reward"); });
  game.Shoot(PopupLuckySpin, "_prize");
  game.Restart();
  game.Choose("bt_close");

  game.Choose("bt_rewardfree");
  game.CloseAdvert();
  game.Shoot(PopupRewardFree);
}

/// What a player meets who has no money, and no video to watch instead.
void ShootOffers(const Options& options) {
  Visit game(options, WithPurse(40, 5, {.adverts = Adverts::None}));
  game.Glance("bt_setting", UISetting);
  game.Back();
  game.Shoot(PopupQuit);
  game.Choose("bt_cancel");
  game.Choose("bt_rewardfree");
  game.Shoot("PopupText");

  TapCard(game, KeyPriced(UnlockModelType::RewardVideo));
  game.Shoot(PopupVideoNotAvailable);
  game.Choose("bt_close");
  TapCard(game, KeyPriced(UnlockModelType::UnlockGold));
  game.Shoot(PopupBuyModel);
  game.Glance("bt_buy", PopupNotEnoughMoney, "bt_goshop");
  game.Shoot(UIShop);
  game.Glance("gold 1/bt_buy", PopupNotEnoughGem, "bt_ok");
  game.ScrollIntoView("gem 1/bt_buy");
  game.Glance("gem 1/bt_buy", PopupNotEnoughGold, "bt_ok");
  game.ScrollIntoView("remove ads/bt_buy");
  game.Shoot(UIShop, "_end");
  TapCard(game, KeysOf(PlayMode::SliceModel, 1).front());
  game.Shoot(PopupUnlockPreCategory);
  game.Choose("bt_confirm");

  TapCard(game, KeyPriced(UnlockModelType::Free));
  // The preview is free for the first few parts.
  do {
    MakeMoves<SlicePlayer>(game, 1);
  } while (Variables().unlock_showpreview);
  game.Glance("bt_view", PopupTurnOnPreview);
  game.Glance("bt_easymode", PopupTurnOnEasyMode);
  game.Glance("bt_ads", PopupWatchvideoHint);
}

/// The package is made to lack a model, and the server to stall in the middle of it.
void ShootDownload(const Options& options) {
  Visit game(options, {});
  CatalogueModel& model = FindModel(KeyPriced(UnlockModelType::Free));
  model.pathResoureModel = "left_out";
  game.GetDevice().http.answers[model.PackAddress()] = {.progress = 0.6f};
  TapCard(game, model.key_model);
  game.Shoot(PopupDownloadModel);
}

void ShootTutorial(const Options& options) {
  Visit game(options, {.tutorialDone = false});
  TapCard(game, KeyPriced(UnlockModelType::Free));
  SlicePlayer player(game);
  player.WaitUntilReady();
  game.Shoot(UITutorial);
  while (player.MakeMove() && Tutorial().isRunningTut) {
    game.Wait(1);
    game.Shoot(UITutorial, fmt::format("_{}", Tutorial().currentStep + 1));
  }
}

void ShootAdverts(const Options& options) {
  HouseAds ads({ListPictures(FindContentFolder(), kAdvertPictures), LayOutHouseAdvert, "https://store.test"});
  Visit game(options, {.driver = {.ads = &ads}});
  game.Wait(1);
  game.Shoot("advert_poster");
  game.Choose("bt_ad_close");
  game.Choose("bt_rewardfree");
  game.Wait(2);
  game.Shoot("advert_clip");
  game.Choose("bt_ad_close");

  const auto passAdvert = [&] {
    game.Wait(kSettle);
    if (ads.IsCoveringScreen()) game.Choose("bt_ad_close");
  };
  TapCard(game, KeysOf(PlayMode::FixedModel, 0).front());
  passAdvert();
  MakeMoves<LayerPlayer>(game, 2);
  game.Shoot(UIGameplayV2, "_banner");
  Leave(game);
  passAdvert();
  TapCard(game, KeyPriced(UnlockModelType::Free));
  passAdvert();
  MakeMoves<SlicePlayer>(game, 2);
  game.Shoot(UIGameplayV1, "_banner");
}

void ShootGallery(Visit& game, PopupName gallery) {
  OpenTab(game, HomeTab::MyWork);
  game.Shoot(gallery, "_under_way");
  game.Choose("tab_finished");
  game.Shoot(gallery);
}

/// Goes home from a victory screen, past whatever the victory brings about there.
void ComeHome(Visit& game) {
  game.Tap("bt_next");
  game.Step(2);
  if (Popups().CheckPopupActive(PopupNewCategoryUnlocked)) game.Shoot(PopupNewCategoryUnlocked);
  game.Wait(kEffects);
  if (!Popups().CheckPopupActive(PopupRate)) return;
  game.Shoot(PopupRate);
  game.Choose("bt_later");
}

/// The screens that a play mode has of its own.
struct Mode {
  PlayMode mode;
  PopupName catalogue, play, victory, gallery;
  /// Which model of the first category is pictured in play, and after how many moves.
  int pictured;
  int moves;
};

/// Finishes most of the first category, and leaves its last model half built.
template <class Player>
void ShootMode(const Options& options, const Mode& mode) {
  Visit game(options, WithPurse(2400, 120));
  std::vector<std::string> keys = KeysOf(mode.mode, 0);
  std::swap(keys.front(), keys.at(mode.pictured));
  Start(game, keys.front());
  MakeMoves<Player>(game, mode.moves);
  if (mode.mode == PlayMode::SliceModel && !Variables().unlock_showpreview) {
    game.Choose("bt_view");
    game.CloseAdvert();
    game.Wait(1);
  }
  game.Shoot(mode.play);
  ShootInTheDark(game, mode.play);
  game.Glance("bt_pause", PopupPause);
  game.Choose("bt_hint");
  game.Shoot(mode.play, "_hint");
  Player(game).PlayToVictory();
  game.Wait(1);
  game.Shoot(mode.victory);
  ComeHome(game);

  for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
    Start(game, keys[i]);
    Player(game).PlayToVictory();
    game.Wait(1);
    ComeHome(game);
    if (i == 1) game.Shoot(UIMainHome);
  }
  Start(game, keys.back());
  MakeMoves<Player>(game, mode.moves);
  Leave(game);
  RevealCard(game, keys.front());
  game.Shoot(mode.catalogue);
  ShootGallery(game, mode.gallery);
}

void ShootAll(const Options& options) {
  std::string firstError;
  const LogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error && firstError.empty()) firstError = line;
  });
  for (const auto shoot : {ShootRewards, ShootOffers, ShootDownload, ShootTutorial, ShootAdverts})
    shoot(options);
  ShootMode<LayerPlayer>(options,
                         {PlayMode::FixedModel, UITabHomeV2, UIGameplayV2, UISumaryV2, UIMyWorkV2, 1, 16});
  ShootMode<SlicePlayer>(options,
                         {PlayMode::SliceModel, UITabHomeV1, UIGameplayV1, UISumaryV1, UIMyWorkV1, 2, 3});

  for (const auto& [mode, file] : {std::pair(PlayMode::SliceModel, "/models_slice.png"),
                                   std::pair(PlayMode::FixedModel, "/models_layered.png")}) {
    WriteWholeFile(options.folder + file, EncodePng(DrawContactSheet(mode, options.language)));
  }
  if (!firstError.empty()) throw std::runtime_error(firstError);
}

}  // namespace

void AddShotsVerb(CLI::App& lab) {
  const auto options = std::make_shared<Options>();
  const auto setWindow = [options](const std::string& text) {
    const std::optional<Size> size = ParseWindowSize(text);
    if (!size) throw CLI::ValidationError("--window", kWindowSizeHelp);
    options->window = *size;
  };
  CLI::App& verb = *lab.add_subcommand("shots", "Take a picture of every screen, and of all the models");
  verb.add_option("DIR", options->folder, "Where the pictures go")->required();
  verb.add_option("--language", options->language, "The device's language")
      ->check(CLI::IsMember({"English", "Japanese"}));
  verb.add_option_function<std::string>("--window", setWindow, "The screen's size")->option_text("WxH");
  verb.callback([options] { ShootAll(*options); });
}

}  // namespace kitbloom
