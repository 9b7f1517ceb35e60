// How much of the space around each point is solid, on a grid.
#pragma once

#include <vector>

#include "bake/kit/shape.h"

namespace kitbloom {

class DensityGrid {
 public:
  /// The inside of the shape's shells, in cubes `cell` wide. Where shells overlap, they count once.
  DensityGrid(const Shape& shape, float cell);

  /// The same with cells twice as wide.
  DensityGrid Coarser() const;
  /// Spreads each cell into its neighbours.
  void Blur();

  float Cell() const { return cell_; }
  /// From 0 to 1, blended between cells.
  float At(Vec3 point) const;

 private:
  /// Empty, and large enough to hold `box` and its blur.
  DensityGrid(const Bounds& box, float cell);

  std::size_t Index(glm::ivec3 at) const {
    return (static_cast<std::size_t>(at.x) * size_.y + at.y) * size_.z + at.z;
  }

  Bounds box_;
  float cell_;
  /// The low corner of cell (0, 0, 0).
  Vec3 origin_;
  glm::ivec3 size_;
  std::vector<float> values_;
};

}  // namespace kitbloom
