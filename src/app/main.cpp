// Puts a desktop's device together and runs the game on it.

#include <cstdio>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "app/options.h"
#include "engine/math/random.h"
#include "engine/resources/files.h"
#include "engine/resources/picture_file.h"
#include "engine/scene/world.h"
#include "host/adverts/house_ads.h"
#include "host/audio/mixer_output.h"
#include "host/services/desktop_services.h"
#include "host/system_clock.h"
#include "host/window/window_display.h"
#include "templates/adverts/house_adverts.h"
#include "templates/templates.h"

namespace kitbloom {
namespace {

// Locals are destroyed in reverse order, so the world goes before the clock, display, audio and
// services it was given. Keep it declared after them.
void Run(const Options& options) {
  const std::string content = FindContentFolder();
  SystemClock clock;
  Random random(std::random_device{}());
  // Before the window, so that a second copy of the game stops without showing one.
  DesktopServices services(options.dataFolder, options.reachable, clock);
  WindowDisplay display("Kitbloom", options.window);
  display.SetIcon(DecodePicture(ReadWholeFile(content + "/Icons/kitbloom.png")));
  MixerOutput audio;
  HouseAds ads({ListPictures(content, kAdvertPictures), LayOutHouseAdvert, options.maker.storePage});

  // Designated initialisers have to follow the order in which the members are declared, or this
  // does not compile.
  World world({.clock = clock,
               .random = random,
               .display = display,
               .audio = audio,
               .store = services.store,
               .http = services.http,
               .ads = ads,
               .notifier = services.notifier,
               .analytics = services.analytics,
               .sharing = services.sharing,
               .system = services.system},
              content);
  StartGame(world, options.maker);

  // Waiting comes before each step, so the display sets the pace. A failure is looked at only once
  // the world has quit; an empty text means an ordinary end, and other text reaches main as an
  // exception.
  while (!world.HasQuit()) {
    display.WaitForNextFrame();
    world.Step();
  }
  if (!world.Failure().empty()) throw std::runtime_error(world.Failure());
}

}  // namespace
}  // namespace kitbloom

int main(int argc, char** argv) {
  using namespace kitbloom;
  try {
    const auto options = ReadOptions(argc, argv);
    // Holding a code means there is nothing to run. It can be 0, as after a request for help, so
    // the pointer is tested and not the value.
    if (const ExitCode* code = std::get_if<ExitCode>(&options)) return *code;
    Run(std::get<Options>(options));
    return 0;
  } catch (const std::exception& error) {
    // By now Run's locals have been unwound, so the window object is already gone when the message
    // is printed.
    fmt::print(stderr, "kitbloom: {}\n", error.what());
    return 1;
  }
}
