/*
 * Renders draw lists into a target of its own on a hidden window's context. Draw makes the context
 * current, fits the target to the size and resolves it; Render then reads that target back.
 */
#include "host/graphics/offscreen_renderer.h"

#include "host/graphics/gl_context.h"
#include "host/graphics/render_target.h"
#include "host/graphics/renderer.h"

namespace kitbloom {

// The order matters: each member needs those above it, and destruction runs upwards from the
// target.
struct OffscreenRenderer::State {
  SdlSubsystem video = StartVideoOffscreen();
  GlContext context;
  Renderer renderer;
  std::unique_ptr<RenderTarget> target;
};

OffscreenRenderer::OffscreenRenderer() : state_(std::make_unique<State>()) {}

OffscreenRenderer::~OffscreenRenderer() {
  // The state is destroyed after this body, and its GL objects are deleted in whichever context is
  // current.
  state_->context.MakeCurrent();
}

Picture OffscreenRenderer::Render(const DrawList& list, Size pixels) {
  Draw(list, pixels);
  return state_->target->Read();
}

void OffscreenRenderer::Draw(const DrawList& list, Size pixels) {
  state_->context.MakeCurrent();
  std::unique_ptr<RenderTarget>& target = state_->target;
  if (!target || target->PixelSize() != pixels) {
    // Frees the old target before the new one is made, so the two never take memory together.
    target.reset();
    target = std::make_unique<RenderTarget>(pixels, GL_DEPTH24_STENCIL8);
  }
  target->Bind();
  state_->renderer.Draw(list, {{0, 0}, pixels});
  target->Resolve();
}

}  // namespace kitbloom
