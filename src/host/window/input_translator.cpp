/*
 * Translates SDL events into InputEvent values, using the sizes from the last SetSizes. Mouse and
 * touch events both go through Touch, which gives each pressed finger a slot in fingers_ and drops
 * the events of fingers without one. ToScreen then maps window positions to the game's resolution.
 * Window events only switch inBackground_, and an event is returned just when that changes.
 */
#include "host/window/input_translator.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "host/window/letterbox.h"

namespace kitbloom {
namespace {

using Kind = InputEvent::Kind;

// The mouse's id in fingers_, which has to differ from the ids of real fingers.
constexpr SDL_FingerID kMouseFinger = std::numeric_limits<SDL_FingerID>::min();

std::optional<InputEvent> KeyPress(const SDL_KeyboardEvent& event) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_c, Key::C},
      {SDLK_g, Key::G},         {SDLK_h, Key::H},
  };
  for (const auto& [code, key] : kKeys) {
    // Holding a key makes SDL repeat the event; only the first press counts.
    if (code == event.keysym.sym && !event.repeat) return InputEvent{.kind = Kind::KeyDown, .key = key};
  }
  return std::nullopt;
}

}  // namespace

void InputTranslator::SetSizes(Size resolution, Size window) {
  resolution_ = resolution;
  window_ = window;
  picture_ = Letterbox(resolution, window);
}

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event) {
  const auto mouseButton = [&](Kind kind) -> std::optional<InputEvent> {
    if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
    return Touch(kind, kMouseFinger, Vec2(event.button.x, event.button.y));
  };
  const auto finger = [&](Kind kind) {
    // SDL gives finger positions as fractions of the window, unlike mouse positions. In a window
    // of 400 by 800, (0.5, 0.25) is the point (200, 200).
    return Touch(kind, event.tfinger.fingerId, Vec2(event.tfinger.x, event.tfinger.y) * window_);
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      return mouseButton(Kind::TouchDown);
    case SDL_MOUSEBUTTONUP:
      return mouseButton(Kind::TouchUp);
    case SDL_MOUSEMOTION:
      return Touch(Kind::TouchMove, kMouseFinger, Vec2(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
      return finger(Kind::TouchDown);
    case SDL_FINGERUP:
      return finger(Kind::TouchUp);
    case SDL_FINGERMOTION:
      return finger(Kind::TouchMove);
    case SDL_MOUSEWHEEL:
      return InputEvent{.kind = Kind::Wheel,
                        .position = ToScreen(Vec2(event.wheel.mouseX, event.wheel.mouseY)),
                        .notches = event.wheel.preciseY};
    case SDL_KEYDOWN:
      return KeyPress(event.key);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return SetInBackground(true);
      // A minimised window can come back in its normal size or maximised, so either event ends the
      // background state.
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        return SetInBackground(false);
      }
      return std::nullopt;
    case SDL_QUIT:
      return InputEvent{.kind = Kind::Quit};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> InputTranslator::Touch(Kind kind, SDL_FingerID id, Vec2 point) {
  auto slot = std::find(fingers_.begin(), fingers_.end(), id);
  if (kind == Kind::TouchDown) {
    // A finger that is already down can't go down twice, and a touch that starts on the bars
    // around the picture is ignored until it is lifted.
    if (slot != fingers_.end() || !picture_.Contains(point)) return std::nullopt;
    slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
  }
  // Reached by a move or release without a slot, such as a hovering mouse, and by an eleventh
  // finger.
  if (slot == fingers_.end()) return std::nullopt;

  *slot = kind == Kind::TouchUp ? std::nullopt : std::optional(id);
  // The slot's index is the finger's number while it stays down. If fingers 0 and 1 are down and 0
  // lifts, the next touch becomes 0 and the other remains 1.
  return InputEvent{
      .kind = kind, .finger = static_cast<int>(slot - fingers_.begin()), .position = ToScreen(point)};
}

std::optional<InputEvent> InputTranslator::SetInBackground(bool inBackground) {
  if (std::exchange(inBackground_, inBackground) == inBackground) return std::nullopt;
  return InputEvent{.kind = inBackground ? Kind::Background : Kind::Foreground};
}

Vec2 InputTranslator::ToScreen(Vec2 point) const {
  // Clamping keeps a drag that leaves the picture on its edge.
  const Vec2 fraction = glm::clamp((point - picture_.min) / picture_.Extent(), 0.f, 1.f);
  // The window counts y from the top and the game from the bottom. With a picture from (100, 0) to
  // (550, 800) and a resolution of 900 by 1600, the point (325, 200) becomes (450, 1200).
  return Vec2(fraction.x, 1 - fraction.y) * resolution_;
}

}  // namespace kitbloom
