/*
 * Draws into multisampled renderbuffers and copies their average into a second, plain framebuffer,
 * since glReadPixels can't read multisampled storage. Callers Bind, draw, Resolve and then Read,
 * which sees nothing drawn after the last Resolve.
 */
#include "host/graphics/render_target.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "host/graphics/gl_context.h"

namespace kitbloom {
namespace {

Color32 Unpremultiplied(Color32 c) {
  if (c.a == 0 || c.a == 255) return c;
  const auto restored = [&](int channel) {
    // Adding half the alpha rounds to the nearest: 64 at alpha 128 gives 16384 / 128 = 128. The
    // cap catches a channel above its alpha, which would overflow the byte.
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + c.a / 2) / c.a));
  };
  return {restored(c.r), restored(c.g), restored(c.b), c.a};
}

}  // namespace

RenderTarget::RenderTarget(Size pixels, GLenum depthFormat) : size_(pixels) {
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  Attach(resolvedColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
  // Bound second, so that the attachments and the check below, and drawing right after
  // construction, concern the multisampled framebuffer.
  Bind();
  Attach(colorSamples_, GL_COLOR_ATTACHMENT0, GL_RGBA8, kMultisamples);
  const GLenum depthAttachment =
      depthFormat == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
  Attach(depthSamples_, depthAttachment, depthFormat, kMultisamples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("can't draw a picture of {} x {} pixels", size_.x, size_.y));
  }
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
}

void RenderTarget::Resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glFinish();
}

Picture RenderTarget::Read() const {
  Picture picture(size_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // GL's rows run from the bottom up, so they are swapped around the middle; of 5 rows, the third
  // stays put.
  for (int y = 0; y < size_.y / 2; ++y) {
    Color32* row = &picture.At(0, y);
    std::swap_ranges(row, row + size_.x, &picture.At(0, size_.y - 1 - y));
  }
  for (Color32& pixel : picture.pixels) pixel = Unpremultiplied(pixel);
  return picture;
}

// Works on whichever framebuffer is bound to GL_FRAMEBUFFER; 0 samples gives plain storage.
void RenderTarget::Attach(GLuint buffer, GLenum attachment, GLenum format, int samples) const {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace kitbloom
