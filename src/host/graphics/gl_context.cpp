#include "host/graphics/gl_context.h"

#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include "engine/device/log.h"

namespace kitbloom {
namespace {

constexpr std::string_view kNoGl = "no OpenGL ES 3 context";

/// A software rasteriser allocates and frees megabytes in every frame. Left to itself, the C library hands
/// them back to the system each time, and faulting them in again doubles the cost of a heavy frame.
void KeepFreedMemoryBetweenFrames() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace

SdlSubsystem StartVideoOnDisplay() {
  // Left to choose, SDL would settle for a driver that shows nothing, and Wayland's library complains aloud
  // when it is tried in vain. SDL_VIDEODRIVER overrides the list.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  return {SDL_INIT_VIDEO, "no display"};
}

SdlSubsystem StartVideoOffscreen() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // SDL would turn Ctrl-C into an event, which no tool waits for.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return {SDL_INIT_VIDEO, kNoGl};
}

GlContext::GlContext() {
  if (!TryOpen("", {1, 1}, SDL_WINDOW_HIDDEN, 0)) ThrowSdlError(kNoGl);
}

GlContext::GlContext(const char* title, Size size, std::uint32_t flags) {
  if (!TryOpen(title, size, flags, kMultisamples) && !TryOpen(title, size, flags, 0)) ThrowSdlError(kNoGl);
}

void GlContext::MakeCurrent() const {
  SDL_GL_MakeCurrent(window_.get(), context_.get());
}

void GlContext::ShowFrame() {
  SDL_GL_SwapWindow(window_.get());
  if (std::exchange(hasShownFrame_, true)) return;
  glFinish();
  Log(LogLevel::Debug, kFirstFrameLine);
}

bool GlContext::TryOpen(const char* title, Size size, std::uint32_t flags, int samples) {
  const std::pair<SDL_GLattr, int> attributes[] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
      {SDL_GL_RED_SIZE, 8},
      {SDL_GL_GREEN_SIZE, 8},
      {SDL_GL_BLUE_SIZE, 8},
      {SDL_GL_DEPTH_SIZE, 24},
      {SDL_GL_STENCIL_SIZE, 8},
      {SDL_GL_MULTISAMPLEBUFFERS, samples > 0},
      {SDL_GL_MULTISAMPLESAMPLES, samples},
  };
  for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);

  KeepFreedMemoryBetweenFrames();
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 flags | SDL_WINDOW_OPENGL));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  return context_ != nullptr;
}

}  // namespace kitbloom
