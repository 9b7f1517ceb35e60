// A multisampled surface with depth to draw on in place of a window.
#pragma once

#include "engine/draw/picture.h"
#include "host/graphics/gl_objects.h"

namespace kitbloom {

class RenderTarget {
 public:
  /// With `depthFormat` GL_DEPTH24_STENCIL8, it has a stencil too. Throws std::runtime_error when the device
  /// has no surface of that size.
  explicit RenderTarget(Size pixels, GLenum depthFormat = GL_DEPTH_COMPONENT24);

  Size PixelSize() const { return size_; }
  /// Sends what is drawn from now on here.
  void Bind() const;
  /// Averages each pixel's samples, as showing a window's frame does, and waits until that is done.
  void Resolve() const;
  /// The picture as last resolved. What was drawn is taken to be premultiplied.
  Picture Read() const;

 private:
  void Attach(GLuint buffer, GLenum attachment, GLenum format, int samples) const;

  Size size_;
  GlRenderbuffer colorSamples_;
  GlRenderbuffer depthSamples_;
  GlRenderbuffer resolvedColor_;
  GlFramebuffer multisampled_;
  GlFramebuffer resolved_;
};

}  // namespace kitbloom
