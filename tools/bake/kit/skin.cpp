/*
 * Stretches a shell of triangles over rings of points and gives each triangle corner a normal of
 * its own. Skin checks the rings and hands them to a SkinBuilder, which welds coinciding points
 * and keeps a grid of their numbers for the later steps. The side quads come first, since closing
 * an end also adjusts normals that the sides already have. Turning the shell outwards comes last,
 * because it goes by the volume of the whole shell.
 */
#include "bake/kit/skin.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "bake/kit/numbers.h"
#include "bake/kit/polygon.h"
#include "bake/kit/refine.h"

namespace kitbloom {
namespace {

constexpr float kWeldGrid = 1e-5f;
// Bends under about 14 degrees are smooth at any size and bends over about 52 are creases; between
// the two, the size of the kink decides.
constexpr float kCosineOfCrease = 0.62f;
constexpr float kCosineOfGentleBend = 0.97f;

/// The direction of `edge` at the end where `next` follows on. Their sum weighs each by its length.
Vec3 Tangent(Vec3 edge, Vec3 next) {
  const float cosine = glm::dot(Normalized(edge), Normalized(next));
  // The shorter length times the turn in radians is, on a sampled arc, about eight times the gap
  // between chord and curve. The clamp matters because rounding can push the cosine past 1, where
  // acos gives NaN.
  const float kink =
      std::min(glm::length(edge), glm::length(next)) * std::acos(std::clamp(cosine, -1.f, 1.f));
  const bool smooth =
      cosine > kCosineOfGentleBend || (cosine > kCosineOfCrease && kink < 30 * Detail::Tolerance());
  return Normalized(smooth ? edge + next : edge);
}

class SkinBuilder {
 public:
  SkinBuilder(const std::vector<Path>& rings, SkinEnds ends)
      : rows_(static_cast<int>(rings.size())), columns_(static_cast<int>(rings[0].size())), ends_(ends) {
    std::map<std::array<long, 3>, std::uint32_t> numbers;
    for (const Path& ring : rings) {
      for (const Vec3 p : ring) {
        const std::array key{std::lround(p.x / kWeldGrid), std::lround(p.y / kWeldGrid),
                             std::lround(p.z / kWeldGrid)};
        // A new point takes the next index. A repeat keeps the number and position of the first,
        // yet still fills its own place in the grid.
        const auto [entry, isNew] = numbers.try_emplace(key, shape_.points.size());
        if (isNew) shape_.points.push_back(p);
        grid_.push_back(entry->second);
      }
    }
  }

  Shape Build() {
    for (int row = 0; row < (ends_ == SkinEnds::Joined ? rows_ : rows_ - 1); ++row) {
      for (int column = 0; column < columns_; ++column) AddQuad(row, column);
    }
    if (ends_ == SkinEnds::Capped) {
      CloseEnd(0);
      CloseEnd(rows_ - 1);
    }
    FaceOutwards();
    return std::move(shape_);
  }

 private:
  std::uint32_t Number(int row, int column) const {
    row = ends_ == SkinEnds::Joined ? (row + rows_) % rows_ : std::clamp(row, 0, rows_ - 1);
    return grid_[row * columns_ + (column + columns_) % columns_];
  }
  Vec3 Point(int row, int column) const { return shape_.points[Number(row, column)]; }

  /// The corner at (row, column) of the quad that lies towards `up` and `along`, each 1 or -1.
  Shape::Corner CornerOf(int row, int column, int up, int along) const {
    // Where the quad's own edge has no length, the edge opposite tells the direction.
    const int r = Number(row, column) == Number(row, column + along) ? row + up : row;
    const int c = Number(row, column) == Number(row + up, column) ? column + along : column;
    const Vec3 u =
        Tangent(Point(r, column + along) - Point(r, column), Point(r, column) - Point(r, column - along));
    const Vec3 v = Tangent(Point(row + up, c) - Point(row, c), Point(row, c) - Point(row - up, c));
    // Looking backwards along one axis flips the cross product; the sign flips it back, so the
    // four corners of a quad agree on a side.
    return {Number(row, column), Normalized(glm::cross(u, v)) * static_cast<float>(up * along)};
  }

  void AddQuad(int row, int column) {
    const Shape::Corner a = CornerOf(row, column, 1, 1), b = CornerOf(row, column + 1, 1, -1),
                        c = CornerOf(row + 1, column + 1, -1, -1), d = CornerOf(row + 1, column, -1, 1);
    // At a pole two corners share a number: if a and b do, the triangle a, b, c is dropped and a,
    // c, d remains.
    for (const Shape::Face& face : {Shape::Face{a, b, c}, Shape::Face{a, c, d}}) {
      if (face[0].point != face[1].point && face[1].point != face[2].point &&
          face[2].point != face[0].point) {
        shape_.faces.push_back(face);
      }
    }
  }

  void CloseEnd(int row) {
    std::vector<std::uint32_t> loop;
    for (int column = 0; column < columns_; ++column) {
      // Ring numbers 4, 4, 5, 6 give the loop 4, 5, 6. A ring that is one point throughout gives
      // an empty loop, which marks a pole.
      if (Number(row, column) != Number(row, column + 1)) loop.push_back(Number(row, column));
    }
    if (loop.empty()) return RoundPole(Number(row, 0));
    // The sides run with the columns on row 0 and against them on the last row, and the filling
    // has to run the other way along the shared edges.
    if (row == 0) std::ranges::reverse(loop);

    const Vec3 origin = shape_.points[loop[0]];
    Vec3 area = kZero;
    for (std::size_t i = 1; i + 1 < loop.size(); ++i) {
      area += glm::cross(shape_.points[loop[i]] - origin, shape_.points[loop[i + 1]] - origin);
    }
    const Vec3 normal = Normalized(area);
    const Vec3 x = Normalized(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight)),
               y = glm::cross(normal, x);
    Outline flat;
    for (const std::uint32_t point : loop) {
      flat.emplace_back(glm::dot(shape_.points[point] - origin, x),
                        glm::dot(shape_.points[point] - origin, y));
    }
    Align(loop, normal);
    for (const auto [a, b, c] : FillOutline(flat)) {
      shape_.faces.push_back({{{loop[a], normal}, {loop[b], normal}, {loop[c], normal}}});
    }
  }

  void RoundPole(std::uint32_t pole) {
    Vec3 sum = kZero;
    for (const Shape::Face& face : shape_.faces) {
      for (const Shape::Corner& corner : face) sum += corner.point == pole ? corner.normal : kZero;
    }
    Align({pole}, Normalized(sum));
  }

  /// Gives `normal` to the corners at these points that nearly have it already.
  void Align(std::vector<std::uint32_t> points, Vec3 normal) {
    std::ranges::sort(points);
    for (Shape::Face& face : shape_.faces) {
      for (Shape::Corner& corner : face) {
        // 0.88 is about 28 degrees: the last strip of a round bevel blends into the flat end,
        // while a side at right angles keeps its crease.
        if (glm::dot(corner.normal, normal) > 0.88f && std::ranges::binary_search(points, corner.point)) {
          corner.normal = normal;
        }
      }
    }
  }

  void FaceOutwards() {
    float volume = 0;
    for (const Shape::Face& face : shape_.faces) {
      // Adds up signed volumes of pyramids with their tips at point 0; only the sign of the total
      // counts, negative meaning inside out.
      volume += glm::dot(shape_.points[face[0].point] - shape_.points[0], AreaNormal(shape_, face));
    }
    if (volume >= 0) return;
    for (Shape::Face& face : shape_.faces) {
      std::swap(face[1], face[2]);
      for (Shape::Corner& corner : face) corner.normal = -corner.normal;
    }
  }

  int rows_;
  int columns_;
  SkinEnds ends_;
  /// Row by row, the number of each ring point in the shape.
  std::vector<std::uint32_t> grid_;
  Shape shape_;
};

}  // namespace

Shape Skin(const std::vector<Path>& rings, SkinEnds ends) {
  if (rings.size() < 2 || rings[0].size() < 3)
    throw std::runtime_error("a solid needs two rings of three points");
  for (const Path& ring : rings) {
    if (ring.size() != rings[0].size())
      throw std::runtime_error("the rings of a solid differ in their points");
    if (!std::ranges::all_of(ring, IsFinite))
      throw std::runtime_error("a solid has a point that is not finite");
  }
  return SkinBuilder(rings, ends).Build();
}

}  // namespace kitbloom
