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
