/*
 * Maps between screen pixels and scene units through one view rectangle, whose size comes from the
 * canvas fixed at construction.
 */
#include "engine/scene/camera.h"

#include <algorithm>
#include <cmath>

namespace kitbloom {

constexpr float kShortestCanvas = 1920;
constexpr float kTallestCanvas = 2520;

// A 1440 by 2560 screen gives a height of 1920; an 800 by 1000 one gives 1350, raised to 1920.
Camera::Camera(Size screen)
    : screen_(screen),
      canvasSize_(kCanvasWidth, std::clamp(std::round(kCanvasWidth * screen.y / screen.x), kShortestCanvas,
                                           kTallestCanvas)) {}

Rect Camera::View() const {
  const Vec2 half = canvasSize_ * (kCanvasScale / 2);
  return {Vec2(kPosition) - half, Vec2(kPosition) + half};
}

Vec3 Camera::ScreenToScene(Vec2 screen) const {
  const Rect view = View();
  return {view.min + screen / Vec2(screen_) * view.Extent(), kPosition.z};
}

Vec2 Camera::SceneToScreen(Vec3 scene) const {
  const Rect view = View();
  return (Vec2(scene) - view.min) / view.Extent() * Vec2(screen_);
}

}  // namespace kitbloom
