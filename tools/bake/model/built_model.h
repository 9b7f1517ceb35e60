// A model as the baker has built it: what is written to its files, and what is shown in its pictures.
#pragma once

#include <string>
#include <vector>

#include "engine/resources/model_file.h"

namespace kitbloom {

/// Every model fits a sphere of this radius about its origin, in scene units.
inline constexpr float kModelRadius = 2.4f;
/// Degrees; the player looks down on the model a little.
inline constexpr float kModelPitch = -25;

struct PlacedMesh {
  SharedMesh mesh;
  Vec3 position = kZero;
};

/// Meshes that are shown together.
using Assembly = std::vector<PlacedMesh>;

struct BuiltModel {
  /// A layer by itself, and its loose parts.
  struct Stage {
    Assembly complete;
    std::vector<Assembly> parts;
  };

  ModelFile file;
  /// The text of its information file, and of its authored cut if it has one.
  std::string info;
  std::string cut;

  Assembly whole;
  /// Degrees by which the assemblies are turned for the player.
  float yaw = 0;
  /// For the submeshes of the assemblies.
  std::vector<Material> materials{Material{}};
  /// The pieces of its authored cut, drawn apart.
  Assembly exploded;
  std::vector<Stage> stages;
  /// Counts and findings, for whoever is working on the model.
  std::string report;
};

}  // namespace kitbloom
