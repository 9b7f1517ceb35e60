/*
 * Opens the window, collects its input and draws the game's frames into it. The picture's
 * resolution is taken from the surface at the start; a resize handled here changes only the
 * rectangle from Letterbox. Present remembers the draw list, so that PollInput can draw it again
 * when the window's content was lost. The background state in input_ slows the frames and stops
 * the drawing.
 */
#include "host/window/window_display.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "host/window/letterbox.h"

namespace kitbloom {
namespace {

constexpr Size kSmallestWindow{180, 320};
/// Of the display's free height; the rest is for the title bar.
constexpr float kHeightShare = 0.9f;
/// Frames a second while minimised: enough to notice a signal and to keep downloads going.
constexpr int kBackgroundFrameRate = 10;

SdlSubsystem StartVideo() {
  // The first two hints stop SDL from making mouse events out of touches and touches out of the
  // mouse; otherwise one tap would arrive twice. They are set before video starts, so that they
  // hold from the beginning.
  constexpr std::pair<const char*, const char*> kHints[] = {
      {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},
      {SDL_HINT_MOUSE_TOUCH_EVENTS, "0"},
      {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
      {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
      {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
  };
  for (const auto& [hint, value] : kHints) SDL_SetHint(hint, value);
  return StartVideoOnDisplay();
}

Size FittedToDisplay() {
  // These bounds remain in use if SDL can't tell the display's.
  SDL_Rect free{0, 0, 540, 960};
  SDL_GetDisplayUsableBounds(0, &free);
  // Counting in units of 9 by 16 keeps the shape exact. Free space of 1920 by 1040 allows min(213,
  // 58) = 58 units, a window of 522 by 928.
  const int ninths = std::min(free.w / 9, static_cast<int>(free.h * kHeightShare) / 16);
  return glm::max(Size(9, 16) * ninths, kSmallestWindow);
}

bool SpoilsPicture(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                           event.window.event == SDL_WINDOWEVENT_RESTORED);
}

}  // namespace

WindowDisplay::WindowDisplay(const char* title, std::optional<Size> size)
    : video_(StartVideo()),
      context_(title, size.value_or(FittedToDisplay()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      resolution_(PictureSizeFor(SurfaceSize())) {
  SDL_SetWindowMinimumSize(context_.Window(), kSmallestWindow.x, kSmallestWindow.y);
  SDL_GL_SetSwapInterval(1);
  // An input method would swallow the letter keys.
  SDL_StopTextInput();
}

void WindowDisplay::SetIcon(Picture icon) {
  // The surface only borrows the icon's pixels, which must stay valid until SDL_SetWindowIcon has
  // made its own copy.
  const SdlOwned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(context_.Window(), surface.get());
}

void WindowDisplay::WaitForNextFrame() {
  using Seconds = std::chrono::duration<double>;
  const Seconds now = std::chrono::steady_clock::now().time_since_epoch();
  const int rate = input_.IsInBackground() ? kBackgroundFrameRate : frameRate_;
  // The pacer compares this time with the previous call's, so both must come from the same clock.
  // The rate is a divisor and has to be above zero.
  std::this_thread::sleep_for(Seconds(pacer_.Rest(now.count(), 1.0 / rate)));
}

void WindowDisplay::PollInput(std::vector<InputEvent>& events) {
  bool spoilt = false;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    Size window;
    // Input uses the window's size in mouse units, while drawing uses pixels from SurfaceSize; the
    // two can differ on a dense display.
    SDL_GetWindowSize(context_.Window(), &window.x, &window.y);
    input_.SetSizes(resolution_, window);
    if (const auto translated = input_.Translate(event)) events.push_back(*translated);
    spoilt = spoilt || SpoilsPicture(event);
  }
  // Drawing once after the loop covers any number of spoiling events. By then a restored window
  // has left the background state, so Redraw doesn't skip it.
  if (spoilt) Redraw();
}

void WindowDisplay::Present(const DrawList& list) {
  // Only the address is kept, so the list must stay alive until the next Present replaces it.
  shown_ = &list;
  Redraw();
}

Size WindowDisplay::SurfaceSize() const {
  Size pixels;
  SDL_GL_GetDrawableSize(context_.Window(), &pixels.x, &pixels.y);
  return pixels;
}

void WindowDisplay::Redraw() {
  // Nothing can be drawn before the first Present, and a minimised window needs no picture.
  if (!shown_ || input_.IsInBackground()) return;
  renderer_.Draw(*shown_, Letterbox(resolution_, SurfaceSize()));
  context_.ShowFrame();
  // With no screen to wait for, frames would pile up in the driver, unfinished, by the hundred megabytes.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") glFinish();
}

}  // namespace kitbloom
