// A model as plain data, and its form on disk: one binary glTF 2.0 file, which also serves as a downloadable
// pack. glTF is right-handed; reading and writing convert, so a ModelFile is always in the engine's space.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/material.h"
#include "engine/geometry/mesh.h"

namespace kitbloom {

struct ModelNode {
  std::string name;
  /// An index into ModelFile::nodes, lower than this node's own; -1 for the root.
  int parent = -1;
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;
  /// May be null.
  SharedMesh mesh;
  /// One for each submesh.
  std::vector<Material> materials;
  /// The components authored on the node: type name to a JSON object of its fields, as text. A field that
  /// refers to nodes (`fixedPart`, `layerConnect`, `partsRequire`) holds their indices in ModelFile::nodes,
  /// or null. Stored in the node's `extras.components`.
  std::map<std::string, std::string> components;
};

struct ModelFile {
  /// The root comes first, and siblings stand in their order.
  std::vector<ModelNode> nodes;
  /// Text assets by name. Stored in the document's `extras.texts`.
  std::map<std::string, std::string> texts;
};

/// Takes untrusted bytes: it opens no other file, reads nothing outside them, and throws std::runtime_error,
/// saying why, unless every accessor, index and node reference is in range, every position is finite, each
/// node's matrix is a translation, rotation and scale, and the nodes form a tree. Missing normals are filled
/// in, and a scene of several roots gets one above them. Textures, skins, animations, points and lines are
/// left out.
ModelFile ReadModelFile(std::string_view bytes);
/// Vertex colours are rounded to 16 bits. Empty submeshes and bones are left out, and of a material's shader
/// only whether it blends is kept.
std::string WriteModelFile(const ModelFile& model);

}  // namespace kitbloom
