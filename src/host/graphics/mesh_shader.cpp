/*
 * Builds one pair of sources into a variant for each Shader by means of defines, and readies a
 * variant for a mesh. Light is worked out and turned to sRGB in the vertex stage; the fragment
 * stage blends the results, adds the highlight and multiplies by opacity. The position is computed
 * alike in all variants and declared invariant, which lets a depth pass with one shader serve a
 * colour pass with another.
 */
#include "host/graphics/mesh_shader.h"

#include <glm/mat3x3.hpp>

namespace kitbloom {
namespace {

// The models are finely divided and the lights are distant, so all but the highlight is worked out for each
// vertex. That leaves a software rasteriser next to nothing to do for each pixel.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 paint;
uniform mat4 toClip;
uniform mat3 normalToScene;
uniform vec4 color;  // Linear light, straight alpha.
invariant gl_Position;
out vec3 shade;
out vec2 offHighlight;
out float opacity;

const vec3 kSky = vec3(0.54, 0.55, 0.59);
const vec3 kGround = vec3(0.41, 0.33, 0.30);
const vec3 kKey = vec3(0.60, 0.55, 0.46);
const vec3 kRim = vec3(0.10, 0.10, 0.12);
const float kWrap = 0.45;
const vec3 kToKey = normalize(vec3(-0.45, 0.72, -0.53));
const vec3 kHalfway = normalize(kToKey + vec3(0.0, 0.0, -1.0));
const vec3 kAcross = normalize(cross(kHalfway, vec3(0.0, 1.0, 0.0)));
const vec3 kAlong = cross(kHalfway, kAcross);
const float kHighlightRadius = 0.38;

vec3 ToSrgb(vec3 light) {
  light = clamp(light, 0.0, 1.0);
  return min(light * 12.92, 1.055 * pow(max(light, 0.0031308), vec3(1.0 / 2.4)) - 0.055);
}

void main() {
  gl_Position = toClip * vec4(position, 1.0);
#ifdef FLAT
  shade = ToSrgb(color.rgb);
#else
  vec3 n = normalToScene * normal;
  n *= inversesqrt(max(dot(n, n), 1e-30));
  float edge = 1.0 - abs(n.z);
  float key = max(dot(n, kToKey) + kWrap, 0.0) / (1.0 + kWrap);
  vec3 light = mix(kGround, kSky, n.y * 0.5 + 0.5) + kKey * key;

#if defined(GLASS)
  vec3 albedo = color.rgb;
  opacity = min(color.a * (0.85 + 0.9 * edge * edge), 1.0);
#elif defined(GREY)
  vec3 albedo = vec3(dot(paint * color.rgb, vec3(0.2126, 0.7152, 0.0722)));
  light = light.ggg;
#else
  vec3 albedo = paint * color.rgb;
#endif

  shade = ToSrgb(albedo * light + kRim * (albedo + 0.15) * edge * edge * edge);
  // Unlike the highlight's strength, this offset blends truly across a triangle, so the spot stays round.
  offHighlight = vec2(dot(n, kAcross), dot(n, kAlong)) / kHighlightRadius;
#endif
}
)";

// The highlight moves the shade towards white by 0.26 * (1 - d²)³, where d is the length of
// offHighlight: 0.26 in the middle, 0.0325 at d² = 0.5, nothing from d = 1 outwards. Being a share
// of what is missing to white, it can't overshoot. Opacity multiplies all four channels last, so
// the highlight is premultiplied too.
constexpr std::string_view kFragmentSource = R"(
uniform vec4 color;
in vec3 shade;
in vec2 offHighlight;
#ifdef GLASS
in float opacity;
#endif
out vec4 pixel;

const float kHighlight = 0.26;

void main() {
  pixel = vec4(shade, 1.0);
#ifndef FLAT
  float spot = max(1.0 - dot(offHighlight, offHighlight), 0.0);
  pixel.rgb += (1.0 - shade) * (kHighlight * spot * spot * spot);
#endif
#if defined(GLASS)
  pixel *= opacity;
#elif defined(TRANSPARENT)
  pixel *= color.a;
#endif
}
)";

// Without a default case, a compiler can warn of a Shader that isn't handled; a value that matches
// none is built like Lit.
std::string_view Defines(Shader shader) {
  switch (shader) {
    case Shader::Lit:
      return "";
    case Shader::LitTransparent:
      return "#define TRANSPARENT";
    case Shader::Glass:
      return "#define GLASS";
    case Shader::Flat:
      return "#define FLAT";
    case Shader::Grey:
      return "#define GREY";
  }
  return "";
}

}  // namespace

// The program is declared first in the class and so is built before its locations are looked up.
// The flat variant doesn't use normalToScene, and setting its location of -1 does nothing.
MeshShader::MeshShader(Shader shader)
    : program_(kVertexSource, kFragmentSource, Defines(shader)),
      toClip_(program_.Uniform("toClip")),
      normalToScene_(program_.Uniform("normalToScene")),
      color_(program_.Uniform("color")) {}

void MeshShader::Use(const MeshDraw& draw, const Mat4& projection) const {
  // The cofactors carry normals as the inverse transpose does, and still exist for a scale of zero.
  const Vec3 x = draw.toScene[0], y = draw.toScene[1], z = draw.toScene[2];
  // A scale of (2, 1, 1) gives (1, 2, 2), twice the inverse transpose (0.5, 1, 1). The vertex
  // stage normalises, so only the direction matters.
  const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
  // This is the determinant. Below zero it would also turn the normals round: a scale of (-1, 1,
  // 1) has the cofactors (1, -1, -1), and negating them gives the right (-1, 1, 1).
  const bool mirrored = glm::dot(x, cofactors[0]) < 0;
  const glm::mat3 normalToScene = mirrored ? -cofactors : cofactors;
  const Mat4 toClip = projection * draw.toScene;
  const Vec4 color(draw.material.color.Linear(), draw.material.color.a);

  program_.Use();
  // Mirroring reverses the winding on screen, so the front face flips with it; otherwise culling
  // would remove the outside of a mirrored mesh.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  glUniformMatrix4fv(toClip_, 1, GL_FALSE, &toClip[0].x);
  glUniformMatrix3fv(normalToScene_, 1, GL_FALSE, &normalToScene[0].x);
  glUniform4fv(color_, 1, &color.x);
}

}  // namespace kitbloom
