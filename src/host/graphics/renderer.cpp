#include "host/graphics/renderer.h"

#include <string_view>

#include <glm/ext/matrix_clip_space.hpp>

namespace kitbloom {
namespace {

/// A software rasteriser bins all of a frame before it draws any of it, on cores that idle meanwhile, unless
/// it is flushed. A tiling GPU would store its tiles and load them again instead.
bool DrawsOnFlush() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && std::string_view(name).find("llvmpipe") != std::string_view::npos;
}

}  // namespace

Renderer::Renderer() : drawsOnFlush_(DrawsOnFlush()), meshes_(drawsOnFlush_) {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

void Renderer::Draw(const DrawList& list, const Rect& viewport) {
  const Color& ground = list.background;
  glViewport(viewport.min.x, viewport.min.y, viewport.Width(), viewport.Height());
  glClearColor(ground.r * ground.a, ground.g * ground.a, ground.b * ground.a, ground.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  const Rect& view = list.view;
  const Mat4 projection =
      glm::orthoLH_NO(view.min.x, view.max.x, view.min.y, view.max.y, list.nearZ, list.farZ);
  quads_.BeginFrame(list, projection, viewport.Extent() / view.Extent());
  quads_.Draw(list.behind);
  if (drawsOnFlush_) glFlush();

  meshes_.Draw(list.meshes, projection, viewport);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  quads_.Draw(list.labels);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);

  quads_.Draw(list.front);
}

}  // namespace kitbloom
