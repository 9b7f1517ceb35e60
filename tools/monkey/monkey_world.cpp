// What happens around the game: the calendar, the network, the adverts and the end of the process.
#include "core/services/server_mgr.h"
#include "engine/resources/files.h"
#include "monkey/monkey.h"

namespace kitbloom {

void Monkey::VisitBackground() {
  game_.Background();
  // The time passes while the game is away, so it finds the clock moved on when it returns.
  game_.GetDevice().clock.Advance(random_.Between(0, 30));
  if (Chance(10)) ChangeDay();
  game_.Foreground();
}

void Monkey::ChangeDay() {
  // One day in most cases, otherwise a jump that may also be zero or go backwards.
  game_.GetDevice().clock.SkipDays(Chance(80) ? 1 : random_.Range(-3, 40));
}

void Monkey::ChangeReception() {
  FakeDevice& device = game_.GetDevice();
  device.system.reachable = Chance(80);
  device.sharing.permitted = Chance(80);
  device.sharing.galleryFull = Chance(20);
  // Emptied first, or failures would pile up from one change to the next.
  device.ads.failingToLoad.clear();
  device.ads.failingToShow.clear();
  for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
    if (Chance(20)) device.ads.failingToLoad.insert(format);
    if (Chance(10)) device.ads.failingToShow.insert(format);
  }
}

void Monkey::EndAdvert() {
  FakeAds& ads = game_.GetDevice().ads;
  if (Chance(15)) {
    ads.ReportCovering(AdReport::LeftApplication);
    VisitBackground();
  }
  // Asked again, since the visit to the background runs in between. The reward is reported before
  // the advert closes, at times with a few frames between the two.
  if (ads.Covering() == AdFormat::Rewarded && Chance(75)) {
    ads.ReportCovering(AdReport::RewardEarned);
    game_.Step(random_.Range(0, 3));
  }
  ads.Close();
  game_.Step();
}

// Between answers the server keeps every download waiting.
void Monkey::AnswerDownload() {
  FakeHttp& http = game_.GetDevice().http;
  if (http.PendingCount() == 0) return;
  const std::string url = http.requested.back();
  // The key is what follows the last slash. One without a pack makes at() throw std::out_of_range,
  // a logic_error, which ends the run as an error.
  const std::string pack = ReadWholeFile(content_.packs.at(url.substr(url.rfind('/') + 1)));
  const FakeHttp::Answer failures[] = {
      {.status = 404}, {.error = "timed out"}, {.body = pack.substr(0, pack.size() / 2)}};
  // The real answer stands in for the waiting one during a single Poll, then the waiting one is
  // put back, so that a later request for the same pack waits as well. Half a pack plays the part
  // of a damaged download.
  const FakeHttp::Answer waiting =
      std::exchange(http.answers[url], Chance(70) ? FakeHttp::Answer{.body = pack} : random_.Pick(failures));
  http.Poll();
  http.answers[url] = waiting;
  game_.Step();
}

/// After a quit, or as if the process had been killed.
void Monkey::Relaunch() {
  // After this Quit the next Act sees that the World has quit and calls Relaunch again, which then
  // goes on to the restart.
  if (!game_.GetWorld().HasQuit() && Chance(50)) return game_.Quit();
  game_.Restart();
  gameMgr_ = {};
  // Balances from the old World mustn't be compared with those of the new one.
  invariants_ = {};
  victoriesCounted_ = 0;
  if (Chance(50)) ChangeDay();
  if (Chance(50)) ChangeReception();
}

void Monkey::Start() {
  Note("start");
  for (const auto& [key, file] : content_.packs) {
    game_.GetDevice().http.answers[ServerConfig::URL_ASSET_BUNDLE() + key] = {.progress = 0.4f};
  }
  // The touches fall on the loading screen too. Should they quit the game, AfterFrame breaks this
  // off and Act relaunches.
  if (Chance(50)) Scribble();
  if (!game_.WaitUntil([&] { return static_cast<bool>(gameMgr_); }))
    throw BrokenInvariant("the game doesn't start");
}

}  // namespace kitbloom
