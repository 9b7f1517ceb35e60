// The game with its real window, sound, store and adverts, playing itself for whoever watches its memory and
// its processor time:
//
//   kitbloom-played-window STRIDE [KEY...]
//
// It plays those models in turn, as fast as it can and drawing one frame in STRIDE. Then it rests in the
// settings popup, at the game's own pace, until it is told to quit.

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include <malloc.h>

#include "bare/bare_frame.h"
#include "core/data/game_data_mgr.h"
#include "core/general_variables.h"
#include "core/prefs_mgr.h"
#include "engine/device/log.h"
#include "engine/resources/temp_folder.h"
#include "host/adverts/house_ads.h"
#include "host/audio/mixer_output.h"
#include "host/services/desktop_services.h"
#include "host/system_clock.h"
#include "host/window/window_display.h"
#include "played/reports.h"
#include "player/game.h"
#include "player/home_player.h"
#include "player/layer_player.h"
#include "player/slice_player.h"
#include "templates/adverts/house_adverts.h"

namespace kitbloom {
namespace {

/// Long enough for any screen to come in, and for confetti and coins to land.
constexpr float kSettleSeconds = 3;

class PlayedWindow {
 public:
  explicit PlayedWindow(int stride) : stride_(stride) {
    game_.afterFrame = [this] { Draw(); };
    game_.WaitForHome();
    Settle();
  }

  /// From the model's card to its victory, and home again.
  void Play(const std::string& key) {
    RevealCard(game_, key);
    game_.OpenModel(key);
    Settle();
    if (FindModel(key).IsFinished()) TapAndSettle("bt_replay");
    if (Variables().playMode == PlayMode::FixedModel) {
      LayerPlayer(game_).PlayToVictory();
    } else {
      SlicePlayer(game_).PlayToVictory();
    }
    Settle();
    TapAndSettle("bt_next");
  }

  /// Returns the number of frames drawn.
  int Rest() {
    stride_ = 1;
    TapAndSettle("bt_setting");
    const int before = FramesChanged();
    LogDebug(kRestingReport);
    for (std::vector<InputEvent> events;
         std::ranges::count(events, InputEvent::Kind::Quit, &InputEvent::kind) == 0;) {
      display_.WaitForNextFrame();
      display_.PollInput(events);
      game_.Step();
    }
    return FramesChanged() - before;
  }

 private:
  int FramesChanged() { return game_.GetDevice().display.presentCount; }

  void Draw() {
    if (FramesChanged() < lastDrawn_ + stride_) return;
    lastDrawn_ = FramesChanged();
    display_.Present(game_.GetWorld().LastDrawList());
  }

  void Settle() {
    game_.Wait(kSettleSeconds);
    if (!ads_.IsCoveringScreen()) return;
    game_.Back();
    Settle();
  }

  void TapAndSettle(const char* button) {
    game_.Tap(button);
    Settle();
  }

  int stride_;
  int lastDrawn_ = 0;
  TempFolder data_;
  SystemClock clock_;
  DesktopServices services_{data_.Path(), true, clock_};
  WindowDisplay display_{"Played window", kBareFrameSize};
  MixerOutput audio_;
  HouseAds ads_{{ListPictures(FindContentFolder(), kAdvertPictures), LayOutHouseAdvert}};
  /// Rated already, so that no popup asks for it.
  Game game_{{.stored = {{PrefsMgr::PrefRateGame, 1}},
              .maker = {},
              .waitsForHome = false,
              .driver = {.store = &services_.store,
                         .http = &services_.http,
                         .ads = &ads_,
                         .audio = &audio_,
                         .analytics = &services_.analytics}}};
};

std::size_t HeapInUse() {
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

}  // namespace
}  // namespace kitbloom

int main(int argc, char** argv) {
  using namespace kitbloom;
  try {
    if (argc < 2) throw std::runtime_error("expected STRIDE [KEY...]");
    PlayedWindow window(std::stoi(argv[1]));
    for (int i = 2; i < argc; ++i) {
      window.Play(argv[i]);
      LogDebug("{}{}", PlayedReport(i - 1), HeapInUse());
    }
    LogDebug("{}{}", kFramesAtRestReport, window.Rest());
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "kitbloom-played-window: {}\n", error.what());
    return 1;
  }
}
