// Turns SDL's events into the game's: a phone's, whatever the device. The mouse is one finger that can't
// hover.
#pragma once

#include <array>
#include <optional>

#include <SDL_events.h>

#include "engine/device/display.h"

namespace kitbloom {

class InputTranslator {
 public:
  /// `window` is in the units of SDL's mouse positions, which on a dense display are larger than pixels.
  void SetSizes(Size resolution, Size window);
  /// Nothing for an event that the game has no use for.
  std::optional<InputEvent> Translate(const SDL_Event& event);
  bool IsInBackground() const { return inBackground_; }

 private:
  /// `point` is in the window, from its top left.
  std::optional<InputEvent> Touch(InputEvent::Kind kind, SDL_FingerID id, Vec2 point);
  std::optional<InputEvent> SetInBackground(bool inBackground);
  Vec2 ToScreen(Vec2 point) const;

  Vec2 resolution_{1};
  Vec2 window_{1};
  /// The picture in the window, from its top left.
  Rect picture_{{0, 0}, {1, 1}};
  /// SDL's name for each finger that is down, at the index that the game knows it by.
  std::array<std::optional<SDL_FingerID>, 10> fingers_;
  bool inBackground_ = false;
};

}  // namespace kitbloom
