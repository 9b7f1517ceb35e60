/*
 * Uploads the picture and the sphere once, in the constructor, and leaves the texture, buffers,
 * vertex attribute, blend function, culling and viewport set in the GL context. Draw binds none of
 * them again, so they must still be in place when it runs. It switches only the program, winding,
 * blending and depth test.
 */
#include "bare/bare_frame.h"

#include <cmath>

#include "engine/draw/picture.h"

namespace kitbloom {
namespace {

// Needs no vertex buffer: gl_VertexID 0 to 3 gives uv (0,0), (1,0), (0,1) and (1,1), which become
// the corners of clip space.
constexpr std::string_view kQuadVertex = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kQuadFragment = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(picture, uv); })";

// The scale offsets the frame's shape: 0.8 of half of 540 and 0.45 of half of 960 are both 216
// pixels, so the sphere looks round.
constexpr std::string_view kSphereVertex = R"(
layout(location = 0) in vec3 position;
out vec3 normal;
void main() {
  normal = position;
  gl_Position = vec4(position * vec3(0.8, 0.45, 0.5), 1.0);
})";

constexpr std::string_view kSphereFragment = R"(
in vec3 normal;
out vec4 pixel;
void main() {
  float light = 0.4 + 0.6 * max(dot(normalize(normal), vec3(-0.48, 0.64, -0.6)), 0.0);
  pixel = vec4(vec3(1.0, 0.4, 0.35) * light, 1.0);
})";

}  // namespace

Mesh MakeSphere() {
  constexpr std::uint32_t kSteps = 100;
  Mesh mesh;
  Indices& indices = mesh.submeshes.emplace_back();
  for (std::uint32_t ring = 0; ring <= kSteps; ++ring) {
    for (std::uint32_t step = 0; step <= kSteps; ++step) {
      const float down = kPi * ring / kSteps, round = 2 * kPi * step / kSteps;
      mesh.positions.emplace_back(std::sin(down) * std::cos(round), std::cos(down),
                                  std::sin(down) * std::sin(round));
      // A ring has 101 vertices, as its last repeats the first position: ring 1, step 2 is vertex
      // 103, and the one below it 204.
      const std::uint32_t here = ring * (kSteps + 1) + step, below = here + kSteps + 1;
      if (ring < kSteps && step < kSteps)
        indices.insert(indices.end(), {here, here + 1, below, here + 1, below + 1, below});
    }
  }
  // On a unit sphere around the origin, a point is its own normal.
  mesh.normals = mesh.positions;
  return mesh;
}

BareFrame::BareFrame() : quad_(kQuadVertex, kQuadFragment), sphere_(kSphereVertex, kSphereFragment) {
  const Picture picture({512, 512}, {255, 246, 233, 128});
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  // The default filter expects mipmaps; with level 0 alone the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

  const Mesh sphere = MakeSphere();
  indexCount_ = sphere.submeshes[0].size();
  glBindBuffer(GL_ARRAY_BUFFER, positions_);
  glBufferData(GL_ARRAY_BUFFER, sphere.positions.size() * sizeof(Vec3), sphere.positions.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexCount_ * sizeof(GLuint), sphere.submeshes[0].data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);

  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
  glViewport(0, 0, kBareFrameSize.x, kBareFrameSize.y);
}

void BareFrame::Draw() const {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  quad_.Use();
  glFrontFace(GL_CCW);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glEnable(GL_BLEND);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glDisable(GL_BLEND);

  sphere_.Use();
  // Depth isn't flipped, so the near side is at negative z, where these triangles run clockwise on
  // screen; culling would otherwise leave the far side.
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  // Left on, it would make the next frame's second quad fail the default less-than test against
  // the first, which has the same depth.
  glDisable(GL_DEPTH_TEST);
}

}  // namespace kitbloom
