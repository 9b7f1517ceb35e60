// An OpenGL ES 3 context, and the SDL window that it draws into.
#pragma once

#include <SDL_video.h>

#include "engine/math/math.h"
#include "host/sdl/sdl_subsystem.h"

namespace kitbloom {

/// Samples a pixel, in the window and off screen alike.
inline constexpr int kMultisamples = 4;

/// Logged once a window's first frame is on screen, for whoever times or awaits a launch.
inline constexpr std::string_view kFirstFrameLine = "the first frame is on screen";

/// Starts SDL's video on the player's display. Throws std::runtime_error when there is none.
SdlSubsystem StartVideoOnDisplay();
/// Starts SDL's video with no display, unless it is running already.
SdlSubsystem StartVideoOffscreen();

/// SDL's video must be running. The new context is the current one.
class GlContext {
 public:
  /// For a context that draws only into a RenderTarget.
  GlContext();
  /// For a window of `size` with depth, stencil and, where the device has it, multisampling. `flags` are
  /// SDL_WINDOW_ values. Both constructors throw std::runtime_error when there is no OpenGL ES 3.
  GlContext(const char* title, Size size, std::uint32_t flags);

  SDL_Window* Window() const { return window_.get(); }
  void MakeCurrent() const;
  /// Puts what was drawn on screen.
  void ShowFrame();

 private:
  bool TryOpen(const char* title, Size size, std::uint32_t flags, int samples);

  SdlOwned<SDL_Window, SDL_DestroyWindow> window_;
  SdlOwned<void, SDL_GL_DeleteContext> context_;
  bool hasShownFrame_ = false;
};

}  // namespace kitbloom
