#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/device/log.h"

int main(int argc, char** argv) {
  using kitbloom::LogLevel;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Cut off from the desktop session, a game that a test starts can set no timer in it.
  unsetenv("XDG_RUNTIME_DIR");
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  testing::InitGoogleTest(&argc, argv);
  const kitbloom::LogSink sink([](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) ADD_FAILURE() << "logged error: " << line;
  });
  return RUN_ALL_TESTS();
}
