/*
 * Draws a frame's meshes in stages, each relying on the depths that the one before has left.
 * Solids come first, then stencil marks for the ghosts they don't hide, then the glass, and last
 * the ghosts themselves. Sort keeps pointers into the caller's draws, and ghosts_ holds spans of
 * transparent_, so transparent_ must not change once they are cut.
 */
#include "host/graphics/mesh_pass.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace kitbloom {
namespace {

/// Scene units. The glass is a slightly shrunken model, which would poke out of solid pieces wherever their
/// surface faces the middle; it is depth-tested as if it stood this much further away.
constexpr float kGlassSetBack = 0.08f;
/// Scene units. A ghost wins over a solid surface in the very same place, and doesn't flicker through it.
constexpr float kGhostSetForward = 0.002f;
/// The stencil bits that the ghosts in the glass may take, one each.
constexpr std::size_t kStencilBits = 8;

// The same as projection * a translation by z, which alters only the last column: with z = 0.08, a
// point at z = 1 lands where 1.08 would.
Mat4 Shifted(const Mat4& projection, float z) {
  Mat4 shifted = projection;
  shifted[3] += projection[2] * z;
  return shifted;
}

/// Nearest first, with the submeshes of one object side by side.
auto DepthOrder(const MeshDraw* draw) {
  // The pointer comes last, so submeshes with the same middle keep the order of the caller's list.
  const Vec3 middle = TransformPoint(draw->toScene, draw->mesh->bounds.Center());
  return std::tuple(middle.z, middle.x, middle.y, draw);
}

/// The whole pixels around a mesh.
Rect PixelsOf(const MeshDraw& draw, const Mat4& projection, const Rect& viewport) {
  const Bounds clip = draw.mesh->bounds.Transformed(projection * draw.toScene);
  // Clip space runs from -1 to 1: in a viewport 800 wide from 0, a clip x of 0.5 is pixel 400 +
  // 0.5 * 800 / 2 = 600.
  const auto pixel = [&](Vec2 point) { return viewport.Center() + point * viewport.Extent() / 2.f; };
  return Rect{glm::floor(pixel(clip.min)), glm::ceil(pixel(clip.max))}.Intersection(viewport);
}

}  // namespace

void MeshPass::Draw(std::span<const MeshDraw> draws, const Mat4& projection, const Rect& viewport) {
  meshes_.BeginFrame();
  Sort(draws);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);

  glDisable(GL_BLEND);
  DrawColor(opaque_, projection);
  if (flushesSolids_) glFlush();
  glEnable(GL_BLEND);
  // Marking and drawing must share this projection, or the marks would not fit the ghosts' depths.
  const Mat4 ghostProjection = Shifted(projection, -kGhostSetForward);
  const std::optional<Rect> ghostsInGlass = GhostsInGlass(projection, viewport);
  // Where no ghost meets the glass, neither marks nor a clear are needed, and the ghosts are
  // simply tested against all the depths so far.
  const bool marked = ghostsInGlass && MarkGhosts(ghostProjection);
  DrawShell(glass_, Shifted(projection, kGlassSetBack));
  if (ghostsInGlass) ForgetGlassDepth(*ghostsInGlass, marked, projection, viewport);
  DrawTransparent(ghostProjection, marked);

  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

void MeshPass::Sort(std::span<const MeshDraw> draws) {
  for (auto* group : {&opaque_, &glass_, &transparent_}) group->clear();
  for (const MeshDraw& draw : draws) {
    const Shader shader = draw.material.shader;
    auto& group = shader == Shader::Glass            ? glass_
                  : shader == Shader::LitTransparent ? transparent_
                                                     : opaque_;
    group.push_back(&draw);
  }
  std::ranges::sort(transparent_, {}, DepthOrder);

  ghosts_.clear();
  // Cuts whole objects off the far end. With b farther than a, the order a1 b1 b2 gives the groups
  // {b1, b2} and {a1}. When one object is left, the search ends at rend and takes all the rest.
  for (Group rest = transparent_; !rest.empty();) {
    const MeshDraw& farthest = *rest.back();
    const auto otherObject = std::find_if(rest.rbegin(), rest.rend(), [&](const MeshDraw* draw) {
      return draw->mesh != farthest.mesh || draw->toScene != farthest.toScene;
    });
    const std::size_t submeshes = otherObject - rest.rbegin();
    ghosts_.push_back(rest.last(submeshes));
    rest = rest.first(rest.size() - submeshes);
  }
}

std::optional<Rect> MeshPass::GhostsInGlass(const Mat4& projection, const Rect& viewport) const {
  const auto pixelsOf = [&](const MeshDraw* draw) { return PixelsOf(*draw, projection, viewport); };
  // One box around every overlap, so it may take in pixels between them: overlaps at 0..10 and
  // 40..50 give 0..50.
  std::optional<Rect> shared;
  for (const MeshDraw* glass : glass_) {
    for (const MeshDraw* ghost : transparent_) {
      if (!pixelsOf(glass).Overlaps(pixelsOf(ghost))) continue;
      const Rect both = pixelsOf(glass).Intersection(pixelsOf(ghost));
      shared = shared.value_or(both).Union(both);
    }
  }
  return shared;
}

bool MeshPass::MarkGhosts(const Mat4& projection) {
  GLint bits = 0;
  glGetIntegerv(GL_STENCIL_BITS, &bits);
  // All or nothing: with a ninth ghost there is no bit left, and the solids' depths are drawn
  // again instead.
  if (ghosts_.size() > kStencilBits || bits < static_cast<GLint>(kStencilBits)) return false;

  glEnable(GL_STENCIL_TEST);
  // The reference has every bit set and the mask lets one through, so ghost 2 writes just the
  // value 4. A fragment that fails the depth test keeps its bit clear.
  glStencilFunc(GL_ALWAYS, 0xFF, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  // Ghosts must not hide one another here, as each mark compares a ghost with the solids alone.
  glDepthMask(GL_FALSE);
  for (std::size_t i = 0; i < ghosts_.size(); ++i) {
    glStencilMask(1u << i);
    DrawDepth(ghosts_[i], projection);
  }
  glDepthMask(GL_TRUE);
  // Clearing the stencil buffer obeys this mask too, so a narrow one would leave old marks behind.
  glStencilMask(0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDisable(GL_STENCIL_TEST);
  return true;
}

void MeshPass::ForgetGlassDepth(const Rect& pixels, bool ghostsMarked, const Mat4& projection,
                                const Rect& viewport) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(pixels.min.x, pixels.min.y, pixels.Width(), pixels.Height());
  // The scissor box limits the clear, so depths outside it stay.
  glClear(GL_DEPTH_BUFFER_BIT);
  if (!ghostsMarked) {
    // The solids' colours are done, so the list can be cut down to those that reach into the
    // cleared pixels.
    std::erase_if(opaque_, [&](const MeshDraw* draw) {
      return !PixelsOf(*draw, projection, viewport).Overlaps(pixels);
    });
    DrawDepth(opaque_, projection);
  }
  glDisable(GL_SCISSOR_TEST);
}

void MeshPass::DrawTransparent(const Mat4& projection, bool ghostsMarked) {
  if (ghostsMarked) glEnable(GL_STENCIL_TEST);
  // Farthest first, so that nearer ghosts blend over the ones behind. The mask cuts both sides of
  // the comparison to one bit: ghost 2 passes where the stored value has 4 set.
  for (std::size_t i = 0; i < ghosts_.size(); ++i) {
    // With the solid meshes' depths forgotten, the mark tells where the ghost is in front of them.
    glStencilFunc(GL_EQUAL, 0xFF, 1u << i);
    DrawShell(ghosts_[i], projection);
  }
  glDisable(GL_STENCIL_TEST);
}

void MeshPass::DrawShell(Group group, const Mat4& projection) {
  // The colour pass meets the very depths written here, so the depth function must let equal
  // values pass; this class doesn't set it.
  DrawDepth(group, projection);
  glDepthMask(GL_FALSE);
  DrawColor(group, projection);
  glDepthMask(GL_TRUE);
}

void MeshPass::DrawDepth(Group group, const Mat4& projection) {
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // The flat shader is enough where no colour is written, and its depths match the other shaders'
  // exactly.
  for (const MeshDraw* draw : group) DrawOne(*draw, Shader::Flat, projection);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void MeshPass::DrawColor(Group group, const Mat4& projection) {
  for (const MeshDraw* draw : group) DrawOne(*draw, draw->material.shader, projection);
}

void MeshPass::DrawOne(const MeshDraw& draw, Shader shader, const Mat4& projection) {
  shaders_.try_emplace(shader, shader).first->second.Use(draw, projection);
  meshes_.Draw(draw.mesh, draw.submesh);
}

}  // namespace kitbloom
