/*
 * Starts the game and owns its managers. OnFirstShown registers the instance, builds the managers
 * in order and reports that no loads are outstanding, which applies the stored settings, loads the
 * home scene and, after a delay, lifts the cover. The ads start in a routine of their own that
 * waits for the network, so the home scene doesn't wait for them. The delay helpers serve both
 * this start and other code, and differ in the clock they follow.
 */
#include "core/game_mgr.h"

#include <stdexcept>

#include "core/ads/ads_mgr.h"
#include "core/data/game_data_mgr.h"
#include "core/effects/ultil_effect.h"
#include "core/game_config.h"
#include "core/game_events.h"
#include "core/general_variables.h"
#include "core/holders/holders.h"
#include "core/pool/prefabs_mgr.h"
#include "core/prefs_mgr.h"
#include "core/scenes/scene_mgr.h"
#include "core/screens/popup_mgr.h"
#include "core/screens/ui_mgr.h"
#include "core/services/audio_mgr.h"
#include "core/services/notification_mgr.h"
#include "core/services/server_mgr.h"
#include "core/text/localize_mgr.h"
#include "core/text/xml_mgr.h"
#include "core/tutorial_mgr.h"
#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

constexpr int kFrameRate = 60;
/// Pixels.
constexpr float kWidestScreen = 1500;

// Seconds of game time from the main scene's first frame.
constexpr float kNetworkWatchDelay = 0.1f;
constexpr float kNotificationDelay = 1;

Ref<GameMgr>& CurrentInstance() {
  return World::Current().Static<Ref<GameMgr>>();
}

// The callback is taken by value, as a coroutine keeps its parameters in its own frame; a
// reference could dangle once the caller has returned.
Routine ieDelayAction(float seconds, std::function<void()> callback) {
  co_await Seconds{seconds};
  callback();
}

Routine ieLoadObject(std::string path, std::function<void(Node*)> callback) {
  // The wait comes before the lookup, so the callback runs in a later frame and not inside
  // LoadObjectAsync.
  co_await NextFrame{};
  Node* loaded = World::Current().GetResources().FindTemplate(path);
  if (callback) callback(loaded);
}

}  // namespace

GameMgr::GameMgr() = default;

// A copy takes over only the prefabs. It has no managers until its own OnFirstShown builds them.
GameMgr::GameMgr(const GameMgr& original)
    : Component(original),
      SpriteMgrPrefab(original.SpriteMgrPrefab),
      MaterialMgrPrefab(original.MaterialMgrPrefab),
      LayermaskMgrPrefab(original.LayermaskMgrPrefab) {}

GameMgr::~GameMgr() = default;

GameMgr& GameMgr::Instance() {
  GameMgr* instance = CurrentInstance().Get();
  if (!instance) throw std::logic_error("the game manager hasn't started yet");
  return *instance;
}

void GameMgr::OnFirstShown() {
  // Set before the managers are built, so that Instance already works in their constructors.
  CurrentInstance() = *this;
  GetNode().KeepAcrossScenes();
  // Half a start would leave the player looking at the cover for ever.
  try {
    BuildManagers();
    generalVariables->InitVariable();
    Setresolution(1);
    StartRoutine(ieInitAdsWhenOnline());
    // With 0 outstanding the rest of the start runs at once, inside this try, so an exception
    // there also ends in Fail. The callbacks it delays run later, outside the try.
    SetReportLoadAsyncDone(0);
  } catch (const std::exception& error) {
    GetWorld().Fail(error.what());
  }
}

// Each manager may use those before it.
void GameMgr::BuildManagers() {
  generalVariables = std::make_unique<GeneralVariables>(*this);
  popupMgr = std::make_unique<PopupMgr>(*this);
  localizeMgr = std::make_unique<LocalizeMgr>(*this);
  audioMgr = std::make_unique<AudioMgr>(*this);
  prefabMgr = std::make_unique<PrefabsMgr>(*this);
  prefsMgr = std::make_unique<PrefsMgr>(*this);
  sceneMgr = std::make_unique<SceneMgr>(*this);
  // GameDataMgr needs this bus while it is being built, so this must stay above it.
  gameEvents = std::make_unique<GameEvents>(*this);
  xmlMgr = std::make_unique<XMLMgr>(*this);
  adsMgr = std::make_unique<AdsMgr>(*this);
  tutorialMgr = std::make_unique<TutorialMgr>(*this);
  serverMgr = std::make_unique<ServerMgr>(*this);
  gameDataMgr = std::make_unique<GameDataMgr>(*this);
  uiMgr = std::make_unique<UIMgr>();
  ultilEffect = std::make_unique<UltilEffect>(*this);
  notificationMgr = std::make_unique<NotificationMgr>(*this);

  spriteMgr = SpriteMgrPrefab->Copy().Require<SpriteMgr>();
  materialMgr = MaterialMgrPrefab->Copy().Require<MaterialMgr>();
  layermaskMgr = LayermaskMgrPrefab->Copy().Require<LayermaskMgr>();
}

void GameMgr::SetReportLoadAsyncDone(int outstanding) {
  totalLoadAsync_ = outstanding;
  // Other counts are only stored. Each report of 0 runs everything below, so a second one would
  // load the home scene again.
  if (totalLoadAsync_ != 0) return;

  ApplyStoredSettings();
  DelayActionUseCoroutine(kNotificationDelay, [this] { notificationMgr->SendAllNotification(); });
  // The bonus is written before the home scene loads, so the scene finds the balances in place.
  if (prefsMgr->IsFirstPlay()) GrantFirstPlayBonus();
  sceneMgr->LoadSceneHome();
  DelayActionUseCoroutine(kCoverDelay, [this] { LiftCover(); });
}

void GameMgr::ApplyStoredSettings() const {
  audioMgr->SetMusicVolume(prefsMgr->MusicVolume());
  audioMgr->SetSoundVolume(prefsMgr->SoundVolume());
  generalVariables->currentLanguage = prefsMgr->GameLanguage();
}

void GameMgr::GrantFirstPlayBonus() const {
  prefsMgr->SetGold(GameConfig::BONUS_GOLD);
  prefsMgr->SetHint(GameConfig::BONUS_HINT);
  // Cleared last: a start that breaks off before this grants the bonus again, which does no harm
  // because the balances are set and not added to.
  prefsMgr->SetIsFirstPlay(false);
}

void GameMgr::LiftCover() const {
  const auto hideCover = [this] {
    popupMgr->firstLoading->SetActive(false);
    DelayAction(0, [] { Log(LogLevel::Debug, kHomeShownLine); });
  };
  // With an interstitial loaded, hiding the cover is left to the callback of ShowAds; otherwise
  // the cover goes at once.
  if (adsMgr->CheckAdsLoaded(AdsNetwork::DefaultAds, AdsType::Interstitial)) {
    adsMgr->ShowAds(AdsNetwork::DefaultAds, AdsType::Interstitial, hideCover);
  } else {
    hideCover();
  }
}

Routine GameMgr::ieInitAdsWhenOnline() const {
  // After this delay the network is checked once a frame without a limit. A device that stays
  // offline never gets to InitAds, and one that comes online later does so then.
  co_await Seconds{kNetworkWatchDelay};
  while (!GetWorld().GetDevice().system.IsNetworkReachable()) co_await NextFrame{};
  adsMgr->InitAds(AdsNetwork::DefaultAds);
}

void GameMgr::DelayAction(float seconds, std::function<void()> callback) const {
  // Real seconds pass during a pause too, so this suits work that mustn't wait for the game to
  // resume. An empty callback schedules nothing.
  if (callback) GetWorld().AfterRealSeconds(seconds, std::move(callback));
}

RoutineHandle GameMgr::DelayActionUseCoroutine(float seconds, std::function<void()> callback) {
  // Game time stands still in a pause, and the callback with it. It must not be empty, as
  // ieDelayAction calls it without a check.
  return StartRoutine(ieDelayAction(seconds, std::move(callback)));
}

void GameMgr::LoadObjectAsync(std::string path, std::function<void(Node*)> callback) {
  StartRoutine(ieLoadObject(std::move(path), std::move(callback)));
}

void GameMgr::Setresolution(float percentDefResolution) const {
  Display& display = GetWorld().GetDevice().display;
  display.SetFrameRate(kFrameRate);

  // Limits the width to 1500 and shrinks the height by the same factor, which keeps the screen's
  // shape. At 1, a screen of 3000 by 2000 becomes 1500 by 1000, while 1080 by 1920 stays as it is.
  const Vec2 screen(display.Resolution());
  const Vec2 size = screen.x * percentDefResolution < kWidestScreen ? screen * percentDefResolution
                                                                    : screen * kWidestScreen / screen.x;
  GetWorld().SetResolution({RoundToInt(size.x), RoundToInt(size.y)});
}

const Camera& GameMgr::MainCamera() const {
  return GetWorld().GetCamera();
}

}  // namespace kitbloom
