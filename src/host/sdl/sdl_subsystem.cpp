#include "host/sdl/sdl_subsystem.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

namespace kitbloom {

SdlSubsystem::SdlSubsystem(std::uint32_t flags, std::string_view failure) : flags_(flags) {
  if (SDL_InitSubSystem(flags) != 0) ThrowSdlError(failure);
}

SdlSubsystem::~SdlSubsystem() {
  SDL_QuitSubSystem(flags_);
}

void ThrowSdlError(std::string_view failure) {
  throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

}  // namespace kitbloom

#ifdef __SANITIZE_ADDRESS__
// SDL unloads the graphics driver before leaks are looked for. What the driver's globals hold would then be
// reported as lost, by code that no longer has a name, so in a sanitized program every library stays loaded.
extern "C" int dlclose(void*) noexcept {
  return 0;
}

// Where it finds no desktop bus, SDL never frees the bus library's error message.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
