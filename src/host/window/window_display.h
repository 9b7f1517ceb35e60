// The game's screen as a phone-shaped window.
#pragma once

#include <optional>

#include "engine/device/display.h"
#include "engine/draw/picture.h"
#include "host/graphics/gl_context.h"
#include "host/graphics/renderer.h"
#include "host/window/frame_pacer.h"
#include "host/window/input_translator.h"

namespace kitbloom {

/// Always draws at the window's own density, so the picture stays sharp whatever its Resolution. Closing the
/// window, SIGTERM and SIGINT all arrive as Quit.
class WindowDisplay final : public Display {
 public:
  /// With no `size`, the window is fitted to the display. Throws std::runtime_error, with a one-line reason,
  /// when there is no display or no OpenGL ES 3.
  WindowDisplay(const char* title, std::optional<Size> size);

  void SetIcon(Picture icon);
  /// Sleeps until the next frame is due.
  void WaitForNextFrame();

  Size Resolution() const override { return resolution_; }
  void SetResolution(Size pixels) override { resolution_ = pixels; }
  void SetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
  void PollInput(std::vector<InputEvent>& events) override;
  void Present(const DrawList& list) override;

 private:
  Size SurfaceSize() const;
  void Redraw();

  SdlSubsystem video_;
  GlContext context_;
  Renderer renderer_;
  Size resolution_;
  InputTranslator input_;
  FramePacer pacer_;
  int frameRate_ = 60;
  const DrawList* shown_ = nullptr;
};

}  // namespace kitbloom
