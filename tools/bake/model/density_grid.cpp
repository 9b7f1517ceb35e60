#include "bake/model/density_grid.h"

#include <algorithm>
#include <cmath>

#include <glm/vector_relational.hpp>

#include "bake/kit/polygon.h"

namespace kitbloom {
namespace {

constexpr int kMarginCells = 4;
/// A column of cells is probed by this many lines along z in x, and as many in y.
constexpr int kProbes = 2;

/// Where a probing line passes through a face.
struct Crossing {
  int x, y;
  float z;
  /// 1 going in, -1 coming out.
  int winding;

  auto operator<=>(const Crossing&) const = default;
};

/// The corners are in units of probing lines for x and y, and of cells for z.
void AddCrossings(Vec3 a, Vec3 b, Vec3 c, std::vector<Crossing>& crossings) {
  // Off centre, so that a line seldom runs exactly through an edge of a regular shape.
  constexpr Vec2 kLine{0.5137f, 0.4719f};
  const float area = Cross(b - a, c - a);
  if (area == 0) return;
  const Size low(glm::ceil(Vec2(glm::min(a, glm::min(b, c))) - kLine));
  const Size high(glm::floor(Vec2(glm::max(a, glm::max(b, c))) - kLine));
  for (int x = low.x; x <= high.x; ++x) {
    for (int y = low.y; y <= high.y; ++y) {
      const Vec2 offset = Vec2(x, y) + kLine - Vec2(a);
      const float u = Cross(offset, c - a) / area, v = Cross(b - a, offset) / area;
      if (u < 0 || v < 0 || u + v > 1) continue;
      crossings.push_back({x, y, a.z + u * (b.z - a.z) + v * (c.z - a.z), area < 0 ? 1 : -1});
    }
  }
}

}  // namespace

DensityGrid::DensityGrid(const Bounds& box, float cell)
    : box_(box),
      cell_(cell),
      origin_((glm::floor(box.min / cell) - float{kMarginCells}) * cell),
      size_(glm::ivec3((box.max - origin_) / cell) + kMarginCells + 1),
      values_(static_cast<std::size_t>(size_.x) * size_.y * size_.z) {}

DensityGrid::DensityGrid(const Shape& shape, float cell) : DensityGrid(shape.Extents(), cell) {
  std::vector<Crossing> crossings;
  const auto local = [&](const Shape::Corner& corner) {
    return (shape.points[corner.point] - origin_) / cell_ * Vec3(kProbes, kProbes, 1);
  };
  for (const Shape::Face& face : shape.faces)
    AddCrossings(local(face[0]), local(face[1]), local(face[2]), crossings);
  std::ranges::sort(crossings);

  int winding = 0;
  for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
    const Crossing &from = crossings[i], &to = crossings[i + 1];
    winding = from.x == to.x && from.y == to.y ? winding + from.winding : 0;
    if (winding <= 0) continue;
    float* column = &values_[Index({from.x / kProbes, from.y / kProbes, 0})];
    for (int z = static_cast<int>(from.z); z <= static_cast<int>(to.z); ++z) {
      column[z] += (std::min(to.z, z + 1.f) - std::max(from.z, z + 0.f)) / (kProbes * kProbes);
    }
  }
}

DensityGrid DensityGrid::Coarser() const {
  DensityGrid coarse(box_, 2 * cell_);
  const glm::ivec3 shift(glm::round((origin_ - coarse.origin_) / cell_));
  for (glm::ivec3 at(0); at.x < size_.x; ++at.x) {
    for (at.y = 0; at.y < size_.y; ++at.y) {
      for (at.z = 0; at.z < size_.z; ++at.z)
        coarse.values_[coarse.Index((at + shift) / 2)] += values_[Index(at)] / 8;
    }
  }
  return coarse;
}

void DensityGrid::Blur() {
  // The margin is empty, so a neighbour across the end of a row adds nothing.
  std::vector<float> blurred(values_.size());
  for (const std::size_t stride : {Index({0, 0, 1}), Index({0, 1, 0}), Index({1, 0, 0})}) {
    for (std::size_t i = stride; i + stride < values_.size(); ++i) {
      blurred[i] = (values_[i - stride] + 2 * values_[i] + values_[i + stride]) / 4;
    }
    values_.swap(blurred);
  }
}

float DensityGrid::At(Vec3 point) const {
  const Vec3 place = (point - origin_) / cell_ - 0.5f;
  const glm::ivec3 low(glm::floor(place));
  if (glm::any(glm::lessThan(low, glm::ivec3(0))) || glm::any(glm::greaterThanEqual(low + 1, size_)))
    return 0;
  const Vec3 t = place - Vec3(low);
  const auto alongZ = [&](int x, int y) {
    const float* pair = &values_[Index(low + glm::ivec3(x, y, 0))];
    return glm::mix(pair[0], pair[1], t.z);
  };
  return glm::mix(glm::mix(alongZ(0, 0), alongZ(0, 1), t.y), glm::mix(alongZ(1, 0), alongZ(1, 1), t.y), t.x);
}

}  // namespace kitbloom
