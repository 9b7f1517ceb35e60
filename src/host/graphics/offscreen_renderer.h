// The game's renderer without a window, for thumbnails, screenshots and tests. It needs no display.
#pragma once

#include <memory>

#include "engine/draw/draw_list.h"
#include "engine/draw/picture.h"

namespace kitbloom {

/// Making one costs a GL context, so keep it for many pictures. Use it on one thread only.
class OffscreenRenderer {
 public:
  /// Throws std::runtime_error when there is no OpenGL ES 3 to be had.
  OffscreenRenderer();
  ~OffscreenRenderer();

  /// What `list.view` shows, stretched over `pixels` and multisampled as in the window. A background that is
  /// see-through stays so in the picture.
  Picture Render(const DrawList& list, Size pixels);
  /// Draws as Render does and waits for the result, but leaves it where it is: the cost of a frame.
  void Draw(const DrawList& list, Size pixels);

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace kitbloom
