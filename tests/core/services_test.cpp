/*
 * Checks the game's dealings with services outside it: adverts, sound, the daily notification and
 * downloads. The first three run on the fake device, whose lists of loads, clips and notifications
 * show what the game asked for. Downloads go through a real HTTP client to a content server that
 * the test runs, so those tests step the game until an answer arrives instead of waiting for a
 * fixed time.
 */
#include <optional>

#include <gmock/gmock.h>

#include "core/ads/ads_mgr.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "core/services/audio_mgr.h"
#include "core/services/server_mgr.h"
#include "engine/resources/files.h"
#include "host/services/curl_http.h"
#include "player/game.h"
#include "support/content_server.h"
#include "support/eventually.h"
#include "support/logged_lines.h"

namespace kitbloom {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the requests and any repetition, so a format asked for twice fails the
// comparisons below.
std::vector<AdFormat> FormatsRequested(Game& game) {
  std::vector<AdFormat> formats;
  for (const FakeAds::Load& load : game.GetDevice().ads.loads) formats.push_back(load.format);
  return formats;
}

TEST(Adverts, TheCoverWaitsForTheOpeningInterstitialToCloseOrFail) {
  // Without waitsForHome the constructor doesn't play past the opening, and the test can see the
  // cover.
  Game game({.adverts = Adverts::All, .waitsForHome = false});
  FakeAds& ads = game.GetDevice().ads;
  game.Wait(3);
  EXPECT_TRUE(game.IsVisible("firstLoading"));
  EXPECT_FALSE(ads.IsBannerShown());
  game.CloseAdvert();
  EXPECT_FALSE(game.IsVisible("firstLoading"));
  EXPECT_TRUE(Ads().CheckAdsLoaded(AdsNetwork::DefaultAds, AdsType::Interstitial));

  // An interstitial that can't be shown never closes, so its failure has to lift the cover as
  // well.
  ads.failingToShow = {AdFormat::Interstitial};
  game.Restart();
  game.Wait(3);
  EXPECT_FALSE(game.IsVisible("firstLoading"));
}

TEST(Adverts, AreRequestedOnceWhenTheNetworkFirstAppears) {
  Game game({.network = false, .adverts = Adverts::All, .maker = {.ads = {.bannerUnit = "B"}}});
  game.Wait(2);
  EXPECT_THAT(FormatsRequested(game), IsEmpty());

  game.GetDevice().system.reachable = true;
  game.Wait(2);
  // Stops the test if the list differs, because the next line reads its first entry.
  ASSERT_THAT(FormatsRequested(game),
              ElementsAre(AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded));
  EXPECT_EQ(game.GetDevice().ads.loads[0].unit, "B");
}

TEST(Adverts, RemovingThemLeavesOnlyTheVideos) {
  Game game({.adverts = Adverts::All});
  FakeAds& ads = game.GetDevice().ads;
  game.Step();
  Prefs().SetRemoveAds(true);
  Ads().ShowAds(AdsNetwork::DefaultAds, AdsType::Banner);
  Ads().ShowAds(AdsNetwork::DefaultAds, AdsType::Interstitial);
  game.Step();
  EXPECT_FALSE(ads.IsBannerShown() || ads.Covering());

  // Forgets the requests made before the restart, so that only those of the new run are compared.
  // The removal is a stored preference and carries over.
  ads.loads.clear();
  game.Restart();
  EXPECT_THAT(FormatsRequested(game), ElementsAre(AdFormat::Rewarded));
  Ads().ShowAds(AdsNetwork::DefaultAds, AdsType::RewardVideo);
  EXPECT_EQ(ads.Covering(), AdFormat::Rewarded);
}

TEST(Adverts, AnInterstitialThatIsNotLoadedDropsItsCallbackAndIsRequestedAgain) {
  Game game;
  game.GetDevice().ads.failingToLoad.clear();
  // Nothing is loaded yet, so this call only leads to a new request. The callback must be dropped:
  // kept until the second call shows the interstitial, it would run at the close and fail the
  // test.
  Ads().ShowAds(AdsNetwork::DefaultAds, AdsType::Interstitial, [] { ADD_FAILURE(); });
  game.Step();
  Ads().ShowAds(AdsNetwork::DefaultAds, AdsType::Interstitial);
  game.CloseAdvert();
}

TEST(VideoGate, PaysOnlyForAVideoWatchedAndSaysSoForGoodOnceALoadHasFailed) {
  Game game;
  int rewards = 0;
  const auto offer = [&] { Ads().OfferRewardVideo(CanvasType::CanvasPopupHome, [&] { ++rewards; }); };
  offer();
  // Closes the video before it was watched to the end, which must pay nothing.
  game.CloseAdvert(false);
  EXPECT_EQ(rewards, 0);

  const LoggedLines log;
  offer();
  // Set while the second video is still showing, so this one plays and pays, and it is the load
  // for the next one that fails.
  game.GetDevice().ads.failingToLoad = {AdFormat::Rewarded};
  game.CloseAdvert(true);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(game.Find("txt_content"));
  EXPECT_THAT(log.lines,
              Contains(testing::StartsWith("HandleRewardedAdFailedToLoad event received with message: ")));

  // Loading would work again from here, but the earlier failure stands: even after five seconds
  // the offer shows a message and no video.
  game.GetDevice().ads.failingToLoad.clear();
  game.Wait(5);
  offer();
  EXPECT_FALSE(game.GetDevice().ads.Covering());
  EXPECT_EQ(game.TextOf("CanvasPopupHome/txt_content"), Variables().TEXT_VIDEO_NOT_AVAILABLE);
}

TEST(Audio, StoredVolumesReachTheirGroupsAndTheSlidersEndIsSilence) {
  // -50 is the lower end of the slider and becomes -90, which is silence. -49.5, just above it, is
  // passed on unchanged.
  Game game({.stored = {{"PrefMusicVolume", -50.f}, {"PrefSoundVolume", -49.5f}}});
  EXPECT_EQ(game.GetDevice().audio.volumes[AudioGroup::Music], -90);
  EXPECT_EQ(game.GetDevice().audio.volumes[AudioGroup::Sound], -49.5f);
}

TEST(Audio, ASoundRestartsUnlessACopyIsAskedForWhichEndsWithItsClip) {
  Game game;
  const auto playing = [&] { return game.GetDevice().audio.Unstopped(AudioGroup::Sound).size(); };
  Audio().PlaySound(AudioConfig::Sound_corrected, true);
  Audio().PlaySound(AudioConfig::Sound_corrected, true);
  EXPECT_EQ(playing(), 1u);
  // With false, a copy plays beside the first sound, which makes two. Once the clip's length has
  // passed, the copy is gone and one remains.
  Audio().PlaySound(AudioConfig::Sound_corrected, false);
  EXPECT_EQ(playing(), 2u);
  game.Wait(game.GetDevice().audio.clipSeconds + 0.1f);
  EXPECT_EQ(playing(), 1u);
}

TEST(Audio, EveryTemplateHasItsClipAndOnlyMusicLoops) {
  Game game;
  for (const char* track : AudioMgr::musicGameplays) Audio().PlaySound(track, true);
  Audio().PlaySound(AudioConfig::Music_LevelWin, true);
  Audio().PlaySound(AudioConfig::Sound_corrected, true);
  for (const FakeAudio::Playing& clip : game.GetDevice().audio.played) {
    EXPECT_TRUE(FileExists(clip.path)) << clip.path;
    // A clip must loop exactly when its path lies in the Music folder, so a sound that loops fails
    // as well as a track that doesn't.
    EXPECT_EQ(clip.loop, clip.path.find("/Music/") != std::string::npos) << clip.path;
  }
}

TEST(DailyNotification, EachStartReplacesItWithOneForThisEvening) {
  Game game({.language = "Japanese"});
  game.Wait(1);
  // At 21:00 the evening's time has already passed, yet the notification is still set for today
  // between 20:00 and 20:29, with a daily repeat. A single entry after two starts shows that the
  // second replaced the first.
  game.GetDevice().clock.SetNow({2025, 7, 1, 21, 0, 0});
  game.Restart();
  game.Wait(1);

  const FakeNotifier& notifier = game.GetDevice().notifier;
  ASSERT_EQ(notifier.scheduled.size(), 1u);
  const auto& [notification, channelId] = notifier.scheduled[0];
  EXPECT_TRUE(notifier.channels.contains(channelId));
  // The text stays English although the device is set to Japanese.
  EXPECT_EQ(notification.text, "Building models, open your imagination.");
  EXPECT_GE(notification.fireTime, (DateTime{2025, 7, 1, 20, 0, 0}));
  EXPECT_LE(notification.fireTime, (DateTime{2025, 7, 1, 20, 29, 0}));
  EXPECT_EQ(notification.repeatSeconds, kSecondsPerDay);
}

class Downloads : public testing::Test {
 protected:
  static ServerMgr& Server() { return *GameMgr::Instance().serverMgr; }

  // Transfers take real time and are handed over only while the game runs, so each try advances it
  // by one frame before it looks at the condition.
  template <class Condition>
  bool StepUntil(Condition condition) {
    return Eventually([&] {
      game_.Step();
      return condition();
    });
  }

  // The order matters: the game is given the server's address and the client's pointer, so both
  // must be constructed before it and destroyed after it.
  ContentServer server_;
  CurlHttp http_;
  Game game_{{.maker = {.contentServer = server_.Url()}, .driver = {.http = &http_}}};
};

TEST_F(Downloads, APackIsHandedOverFinishedWhetherOrNotItCameWhole) {
  // Zero bytes also show that the body is compared as binary data and isn't cut at the first zero.
  const std::string pack(300'000, '\0');
  server_.Serve("/kitbloom/whole", pack);
  server_.ServeTruncated("/kitbloom/torn", pack);

  for (const std::string key : {"whole", "torn", "missing"}) {
    std::optional<bool> whole;
    std::vector<float> progress;
    Server().DownloadAssetbundle(
        ServerConfig::URL_ASSET_BUNDLE() + key,
        [&](const HttpRequest& request) { whole = request.Succeeded() && request.body == pack; },
        [&](float fraction) { progress.push_back(fraction); });
    ASSERT_TRUE(StepUntil([&] { return whole.has_value(); }));
    EXPECT_EQ(*whole, key == "whole");
    EXPECT_TRUE(!progress.empty() && std::ranges::is_sorted(progress));
  }
}

TEST_F(Downloads, APictureReportsItsOutcomeAndAStoppedPackNothing) {
  server_.Serve("/picture", "bytes");
  // Stopped right after its start. Its callback would fail the test if the steps taken for the
  // pictures below still brought it.
  Server().DownloadAssetbundle(server_.Url("/picture"), [](const HttpRequest&) { ADD_FAILURE(); }, {}).Stop();

  const std::pair<std::string, HttpRequestCallback> kCases[] = {
      {server_.Url("/picture"), HttpRequestCallback::Success},
      {server_.Url("/missing"), HttpRequestCallback::Error},
      {"file:///etc/hostname", HttpRequestCallback::Error}};
  for (const auto& [url, expected] : kCases) {
    std::optional<HttpRequestCallback> outcome;
    Server().DownloadImageServer(url, [&](const HttpRequest&, HttpRequestCallback told) { outcome = told; });
    ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, expected) << url;
  }
}

TEST(Download, ThatEndsAtOnceIsHandedOverAtOnceWithNoProgress) {
  // Its request is done before it is returned and carries no body, so the download is over before
  // the game has taken a frame.
  struct RefusingHttp final : Http {
    std::unique_ptr<HttpRequest> Get(const std::string&) override {
      auto request = std::make_unique<HttpRequest>();
      request->done = true;
      return request;
    }
    void Poll() override {}
  } http;
  Game game({.driver = {.http = &http}});
  std::string calls;
  GameMgr::Instance().serverMgr->DownloadAssetbundle(
      "", [&](const HttpRequest&) { calls += "done"; }, [&](float) { calls += "progress "; });
  // The order of the calls is kept in one string, so progress before or after the end would show.
  EXPECT_EQ(calls, "done");

  // So the download popup ends while it is still being opened.
  Popups().ShowPopup(PopupName::PopupDownloadModel, CanvasType::CanvasPopupHome);
  game.Wait(0.3f);
  EXPECT_FALSE(Popups().CheckPopupActive(PopupName::PopupDownloadModel));
  EXPECT_TRUE(game.IsVisible("PopupText (1)/txt_content"));
}

TEST_F(Downloads, TheServersAddressMayBeWrittenLoosely) {
  const std::pair<const char*, const char*> kCases[] = {
      {"packs.test:81", "http://packs.test:81/kitbloom/"},
      {"https://packs.test/a/", "https://packs.test/a/kitbloom/"}};
  for (const auto& [setting, expected] : kCases) {
    // The setting is changed in a running game, so the address has to be put together anew at each
    // call.
    MakerSettings::Current().contentServer = setting;
    EXPECT_EQ(ServerConfig::URL_ASSET_BUNDLE(), expected);
  }
}

}  // namespace
}  // namespace kitbloom
