// How a surface is drawn. Materials are values: changing a renderer's material changes that renderer alone.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/color.h"

namespace kitbloom {

enum class Shader : std::uint8_t {
  /// Opaque and lit: vertex colour times material colour.
  Lit,
  /// As Lit, blended by the material's alpha. Only the nearest surface shows.
  LitTransparent,
  /// One see-through shell in the material's colour, with other transparent meshes visible inside it.
  Glass,
  /// An opaque silhouette in the material's colour.
  Flat,
  /// For images: their picture without its colours.
  Grey,
};

/// Throws when no shader has that name.
Shader FindShader(std::string_view name);

struct Material {
  Color color = kWhite;
  Shader shader = Shader::Lit;

  bool operator==(const Material&) const = default;
};

}  // namespace kitbloom
