/*
 * Looks a shader up by its exact name in a fixed table; case counts, so "glass" does not find
 * "Glass". An unknown name throws instead of falling back to a default.
 */
#include "engine/draw/material.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace kitbloom {

Shader FindShader(std::string_view name) {
  constexpr std::pair<std::string_view, Shader> kShaders[] = {
      {"Legacy Shaders/Diffuse", Shader::Lit},
      {"Legacy Shaders/Transparent/Diffuse", Shader::LitTransparent},
      {"Glass", Shader::Glass},
      {"Flat", Shader::Flat},
      {"Grey", Shader::Grey},
  };
  for (const auto& [known, shader] : kShaders) {
    if (known == name) return shader;
  }
  throw std::invalid_argument("no shader is named " + std::string(name));
}

}  // namespace kitbloom
