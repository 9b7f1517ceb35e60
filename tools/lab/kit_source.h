// What the lab gives the mesh-cutting kit of a mesh read from a file.
#pragma once

#include "engine/draw/material.h"
#include "engine/geometry/mesh.h"

namespace kitbloom {

/// Of the caps.
inline constexpr Material kCapMaterial{Color::Hex(0xf3d9a4)};

/// The kit wants every attribute: texture coordinates and tangents that a file lacks are made up.
inline SharedMesh WithAllAttributes(Mesh mesh) {
  mesh.uvs.resize(mesh.positions.size(), Vec2(0));
  mesh.tangents.resize(mesh.positions.size(), Vec4(kRight, 1));
  return Share(std::move(mesh));
}

}  // namespace kitbloom
