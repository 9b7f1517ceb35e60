#include "bake/model/occlusion.h"

#include <algorithm>
#include <unordered_set>

#include "bake/kit/refine.h"
#include "bake/model/density_grid.h"

namespace kitbloom {
namespace {

constexpr float kFinestCell = 0.04f;
/// How much each grid, from the finest on, darkens when it is solid.
constexpr std::array kStrengths{0.2f, 0.34f, 0.38f, 0.34f};
/// About what the foot of a wall sees. Buried points count no darker, or they would stain what shows.
constexpr float kDensest = 0.55f;
/// The share of the lost light that comes back in the surface's own colour, which keeps shadows saturated.
constexpr float kBounce = 0.25f;

constexpr float kVisibleError = 0.03f;
constexpr float kShortestSplitEdge = 0.15f;
constexpr float kSmallestSplitArea = 0.004f;
constexpr int kPasses = 14;

class AmbientLight {
 public:
  explicit AmbientLight(const Shape& shape) {
    grids_.emplace_back(shape, kFinestCell);
    while (grids_.size() < kStrengths.size()) grids_.push_back(grids_.back().Coarser());
    for (DensityGrid& grid : grids_) grid.Blur();
  }

  /// 1 in the open.
  float At(Vec3 point, Vec3 normal) const {
    float light = 1;
    for (std::size_t i = 0; i < grids_.size(); ++i) {
      light *= 1 - kStrengths[i] * std::min(kDensest, grids_[i].At(point + normal * (2 * grids_[i].Cell())));
    }
    return light;
  }

  bool IsBuried(Vec3 point, Vec3 normal) const { return grids_[0].At(point + normal * kFinestCell) > 0.9f; }

 private:
  std::vector<DensityGrid> grids_;
};

struct CoarseEdge {
  float urgency = 0;
  std::uint64_t key = 0;
};

/// The face's longest edge; of no urgency if blending the light at its corners is good enough.
CoarseEdge Judge(const Shape& shape, const Shape::Face& face, const AmbientLight& light) {
  const glm::mat3 points(shape.points[face[0].point], shape.points[face[1].point],
                         shape.points[face[2].point]);
  const std::array lengths{glm::distance(points[0], points[1]), glm::distance(points[1], points[2]),
                           glm::distance(points[2], points[0])};
  const auto longest = std::ranges::max_element(lengths) - lengths.begin();
  const float area = glm::length(AreaNormal(shape, face)) / 2;
  if (lengths[longest] < kShortestSplitEdge || area < kSmallestSplitArea) return {};

  const glm::mat3 normals(face[0].normal, face[1].normal, face[2].normal);
  const Vec3 atCorners(light.At(points[0], normals[0]), light.At(points[1], normals[1]),
                       light.At(points[2], normals[2]));
  const int steps = std::clamp(static_cast<int>(lengths[longest] / kShortestSplitEdge), 2, 12);
  float error = 0;
  for (int i = 0; i < steps; ++i) {
    for (int j = 0; i + j <= steps; ++j) {
      const Vec3 weights = Vec3(i, j, steps - i - j) / static_cast<float>(steps);
      const Vec3 point = points * weights, normal = Normalized(normals * weights);
      if (light.IsBuried(point, normal)) continue;
      error = std::max(error, std::abs(light.At(point, normal) - glm::dot(atCorners, weights)));
    }
  }
  if (error < kVisibleError) return {};
  return {error * area, EdgeKey(face[longest].point, face[(longest + 1) % 3].point)};
}

void DivideForShade(Shape& shape, const AmbientLight& light, std::size_t mostFaces) {
  for (int pass = 0; pass < kPasses; ++pass) {
    std::vector<CoarseEdge> edges;
    for (const Shape::Face& face : shape.faces) {
      if (const CoarseEdge edge = Judge(shape, face, light); edge.urgency > 0) edges.push_back(edge);
    }
    // A split adds two faces, or four where a shell touches itself. Half of the room is kept for later
    // passes.
    std::ranges::stable_sort(edges, std::greater{}, &CoarseEdge::urgency);
    edges.resize(std::min(edges.size(), (mostFaces - shape.faces.size()) / 4));
    if (edges.empty()) return;
    std::unordered_set<std::uint64_t> chosen;
    for (const CoarseEdge& edge : edges) chosen.insert(edge.key);
    SplitEdges(shape,
               [&](std::uint32_t a, std::uint32_t b) { return chosen.contains(EdgeKey(a, b)) ? 0.5f : 0; });
  }
}

}  // namespace

Shape WithOcclusion(Shape shape, std::size_t spareFaces) {
  const AmbientLight light(shape);
  DivideForShade(shape, light, shape.faces.size() + spareFaces);
  for (Shape::Face& face : shape.faces) {
    for (Shape::Corner& corner : face) {
      const float direct = light.At(shape.points[corner.point], corner.normal);
      corner.color *= direct + (1 - direct) * kBounce * corner.color;
    }
  }
  return shape;
}

}  // namespace kitbloom
