// The stage's one camera: orthographic, looking along +z at the canvases in the plane z = 0.
#pragma once

#include "engine/math/math.h"

namespace kitbloom {

/// The canvas's width in canvas units, on every screen.
inline constexpr float kCanvasWidth = 1080;
/// Scene units to a canvas unit.
inline constexpr float kCanvasScale = 1.f / 192;

/// Screen positions are pixels from the bottom left corner.
class Camera {
 public:
  static constexpr Vec3 kPosition{0, 1, -10};

  /// The screen's shape fixes the canvas's height for good.
  explicit Camera(Size screen);

  /// In canvas units: 1080 by 1920 to 2520.
  Vec2 CanvasSize() const { return canvasSize_; }
  Size ScreenSize() const { return screen_; }
  void SetScreenSize(Size screen) { screen_ = screen; }
  /// What is seen, in scene units.
  Rect View() const;

  /// The point of the camera's own plane (z = -10) under a screen position.
  Vec3 ScreenToScene(Vec2 screen) const;
  Vec2 SceneToScreen(Vec3 scene) const;

 private:
  Size screen_;
  Vec2 canvasSize_;
};

}  // namespace kitbloom
