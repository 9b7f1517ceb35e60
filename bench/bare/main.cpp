// A window that shows a bare frame until it is told to quit: the yardstick for launch time and memory.

#include <SDL.h>

#include "bare/bare_frame.h"
#include "host/graphics/gl_context.h"

int main() {
  using namespace kitbloom;
  const SdlSubsystem video = StartVideoOnDisplay();
  GlContext context("Bare window", kBareFrameSize, 0);
  const BareFrame frame;
  frame.Draw();
  context.ShowFrame();

  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
  }
}
