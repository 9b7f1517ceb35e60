/*
 * Draws the frame's UI quads out of one vertex buffer, which BeginFrame fills with the batches of
 * `behind`, `labels` and `front` in turn. Draw isn't told where its batches lie: nextQuad_ just
 * moves on, so they must be drawn in that same order, and leaving some out would shift all that
 * follow. The quads share an index buffer that only ever grows.
 */
#include "host/graphics/quad_pass.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace kitbloom {
namespace {

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
uniform mat4 projection;
out vec2 uv;
out vec4 tint;

void main() {
  gl_Position = projection * vec4(position, 1.0);
  uv = corner;
  tint = vec4(color.rgb * color.a, color.a);
}
)";

// Grey mixes towards alpha, which is white when premultiplied. White thus stays white, opaque
// black becomes kDarkestGrey, black at alpha 0.5 becomes half of that, and a clear pixel stays
// clear.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 pixel;

// Keeps to the larger mipmap for longer, since only one is sampled.
const float kSharpen = -0.35;
// What black becomes in a grey picture: lifted, or dark ones would turn into blots, and a little warm.
const vec3 kDarkestGrey = vec3(0.35, 0.28, 0.38);

void main() {
  pixel = tint;
#ifdef TEXTURED
  pixel *= texture(picture, uv, kSharpen);
#endif
#ifdef GREY
  pixel.rgb = mix(vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), vec3(pixel.a), kDarkestGrey);
#endif
}
)";

/// By Fill.
constexpr std::string_view kDefines[] = {"", "#define TEXTURED", "#define TEXTURED\n#define GREY"};

/// Texels a pixel from which the shader picks the first mipmap.
constexpr float kMinifiedFrom = 1.8f;

}  // namespace

// The value of `fill` picks the entry, so kDefines must keep the order of the enum.
QuadPass::Program::Program(Fill fill)
    : program(kVertexSource, kFragmentSource, kDefines[static_cast<int>(fill)]),
      projection(program.Uniform("projection")) {}

QuadPass::QuadPass() {
  // The index buffer's binding belongs to the vertex array, so this has to be bound first.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto attribute = [](GLuint index, int size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Integer types are normalised, so a colour byte of 255 reaches the shader as 1.0; floats pass
    // unchanged.
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(UiVertex), BufferOffset(offset));
  };
  attribute(0, 3, GL_FLOAT, offsetof(UiVertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(UiVertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color));
}

void QuadPass::BeginFrame(const DrawList& list, const Mat4& projection, Vec2 pixelsPerUnit) {
  projection_ = projection;
  pixelsPerUnit_ = pixelsPerUnit;
  nextQuad_ = 0;

  const std::span<const UiBatch> runs[] = {list.behind, list.labels, list.front};
  drawn_.clear();
  std::size_t vertexCount = 0;
  for (const auto run : runs) {
    for (const UiBatch& batch : run) {
      // Null for a batch without a texture.
      drawn_.push_back(batch.texture.get());
      vertexCount += batch.vertices.size();
    }
  }
  textures_.BeginFrame(drawn_);
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Asks for fresh storage each frame, so the driver needn't wait for draws that still read the
  // old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(UiVertex)), nullptr,
               GL_STREAM_DRAW);
  std::size_t offset = 0;
  for (const auto run : runs) {
    for (const UiBatch& batch : run) {
      const std::span<const UiVertex> vertices = batch.vertices;
      glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset),
                      static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
      offset += vertices.size_bytes();
    }
  }
  // Needs layout_ to be bound still, since the index data goes to the buffer that it records.
  ReserveQuads(vertexCount / 4);
}

void QuadPass::Draw(std::span<const UiBatch> batches) {
  glBindVertexArray(layout_);
  for (const UiBatch& batch : batches) {
    const std::span<const UiVertex> quads = batch.vertices;
    bool opaque = std::ranges::all_of(quads, [](const UiVertex& vertex) { return vertex.color.a == 255; });
    Fill fill = Fill::Plain;
    if (batch.texture) {
      // Unlike &&, this binds the texture even when the vertices have already ruled out opaque.
      opaque &= textures_.Bind(batch.texture, DetailNeeded(quads, batch.texture->PixelSize()));
      fill = batch.grey ? Fill::Grey : Fill::Textured;
    }
    DrawQuads(fill, opaque, nextQuad_, quads.size() / 4);
    nextQuad_ += quads.size() / 4;
  }
}

void QuadPass::ReserveQuads(std::size_t count) {
  if (count <= indexedQuads_) return;
  // Rounding up to a power of two keeps a slowly growing UI from rebuilding the indices every
  // frame. For 5 quads it makes room for 8, or 48 indices, and the second quad gets 4 5 6 4 6 7.
  indexedQuads_ = std::bit_ceil(count);
  Indices indices;
  for (GLuint first = 0; first < indexedQuads_ * 4; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

TextureCache::Detail QuadPass::DetailNeeded(std::span<const UiVertex> quads, Size textureSize) const {
  // True when an edge packs at least 1.8 texels into a pixel: 200 texels over 100 pixels pass, as
  // 200 >= 180, but over 120 pixels they would have to be 216.
  const auto squeezed = [&](const UiVertex& from, const UiVertex& to) {
    return glm::length((to.uv - from.uv) * Vec2(textureSize)) >=
           glm::length(Vec2(to.position - from.position) * pixelsPerUnit_) * kMinifiedFrom;
  };
  // Looks at the two sides that meet in each quad's first corner. A single quad squeezed along
  // neither needs the full texture for the whole batch; being squeezed along one is enough for
  // half.
  for (std::size_t i = 0; i < quads.size(); i += 4) {
    if (!squeezed(quads[i], quads[i + 1]) && !squeezed(quads[i], quads[i + 3]))
      return TextureCache::Detail::Full;
  }
  return TextureCache::Detail::Half;
}

void QuadPass::DrawQuads(Fill fill, bool opaque, std::size_t first, std::size_t count) {
  const Program& program = programs_.try_emplace(fill, fill).first->second;
  program.program.Use();
  glUniformMatrix4fv(program.projection, 1, GL_FALSE, &projection_[0].x);
  // Opaque quads would come out the same with blending, only at a higher cost.
  SetEnabled(GL_BLEND, !opaque);
  // Six indices a quad, and the offset is in bytes: quad 10 starts at 10 * 6 * 4 = 240.
  glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT, BufferOffset(first * 6 * sizeof(GLuint)));
}

}  // namespace kitbloom
