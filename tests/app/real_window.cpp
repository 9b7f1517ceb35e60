#include "app/real_window.h"

#include <stdexcept>

#include <fmt/core.h>

#include "support/eventually.h"
#include "support/pixels.h"

namespace kitbloom {
namespace {

/// Seconds of the twin's time, for whatever pops in or slides.
constexpr float kSettleSeconds = 1;
/// Pixels around a control's middle that are compared: all on its face, none on a random background.
constexpr int kPatchReach = 8;

/// From the top left, as a desktop counts.
Size PixelOf(const Game& twin, const Target& control) {
  const Vec2 position = twin.PositionOf(control);
  return {position.x, RealWindow::kSize.y - position.y};
}

bool LookAlike(const Picture& a, const Picture& b, Size middle) {
  for (int y = middle.y - kPatchReach; y <= middle.y + kPatchReach; ++y) {
    for (int x = middle.x - kPatchReach; x <= middle.x + kPatchReach; ++x) {
      if (!testing::Value(a.At(x, y), Shows(Color::From(b.At(x, y))))) return false;
    }
  }
  return true;
}

}  // namespace

void RealWindow::Await(const Target& control) {
  const auto isThere = [&] { return twin_.IsVisible(control); };
  if (!twin_.WaitUntil(isThere)) throw std::runtime_error("the twin never shows a control");
  twin_.Wait(kSettleSeconds);
  const Picture expected = twin_.TakePicture();
  const Size middle = PixelOf(twin_, control);
  if (!Eventually([&] { return LookAlike(desktop_.Screenshot(), expected, middle); })) {
    throw std::runtime_error("the window never shows " + twin_.Get(control).Name());
  }
}

void RealWindow::Click(const Target& control) {
  Await(control);
  const Size pixel = PixelOf(twin_, control);
  desktop_.Xdotool(fmt::format("mousemove {} {} click 1", pixel.x, pixel.y));
  twin_.Tap(control);
}

}  // namespace kitbloom
