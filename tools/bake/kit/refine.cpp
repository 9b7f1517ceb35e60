/*
 * Divides faces along their shared edges, and measures and samples them. Refine runs SplitEdges
 * once a pass; that takes one decision for each edge, and AddDivided then rebuilds each face round
 * its divided edges. Positions belong to points but normals and colours to corners, so these are
 * blended face by face, and creases and crisp colours survive.
 */
#include "bake/kit/refine.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace kitbloom {
namespace {

using Corner = Shape::Corner;

struct Split {
  std::uint32_t point = 0;
  /// From the end with the lower number; 0 for an edge that stays whole.
  float share = 0;
};

// The share counts from the lower-numbered end, but a face may run the other way: with 0.3 on the
// edge of points 4 and 9, a face that goes from 9 to 4 blends by 0.7.
Corner Between(const Corner& a, const Corner& b, const Split& split) {
  const float t = a.point < b.point ? split.share : 1 - split.share;
  return {split.point, Normalized(glm::mix(a.normal, b.normal, t)), glm::mix(a.color, b.color, t)};
}

/// `middles[i]` lies between corners i and i + 1, and counts only if `divided[i]`.
void AddDivided(Shape& shape, const Shape::Face& face, const std::array<Corner, 3>& middles,
                std::array<bool, 3> divided) {
  const auto count = std::ranges::count(divided, true);
  if (count == 0) return shape.faces.push_back(face);

  // Turns the face until a divided edge follows a whole one: with edges 0 and 2 divided, `first`
  // becomes 2. Each case below then has a single layout: ab alone, or ab and bc.
  int first = 0;
  while (count < 3 && (!divided[first] || divided[(first + 2) % 3])) ++first;
  const int second = (first + 1) % 3, third = (first + 2) % 3;
  const Corner &a = face[first], &b = face[second], &c = face[third];
  const Corner &ab = middles[first], &bc = middles[second], &ca = middles[third];
  const auto add = [&](std::initializer_list<Shape::Face> faces) {
    shape.faces.insert(shape.faces.end(), faces);
  };
  if (count == 1) return add({{a, ab, c}, {ab, b, c}});
  if (count == 3) return add({{a, ab, ca}, {ab, b, bc}, {bc, c, ca}, {ab, bc, ca}});

  const auto span = [&](const Corner& p, const Corner& q) {
    return glm::distance(shape.points[p.point], shape.points[q.point]);
  };
  // Cutting off b leaves four sides, which are halved along the shorter diagonal.
  if (span(a, bc) < span(ab, c)) return add({{ab, b, bc}, {a, ab, bc}, {a, bc, c}});
  add({{ab, b, bc}, {a, ab, c}, {ab, bc, c}});
}

}  // namespace

bool SplitEdges(Shape& shape, const std::function<float(std::uint32_t, std::uint32_t)>& where) {
  const std::size_t oldPoints = shape.points.size();
  // `where` is called while the faces are only partly rebuilt, so it must go by points, not by
  // `shape.faces`.
  const std::vector<Shape::Face> faces = std::exchange(shape.faces, {});
  shape.faces.reserve(faces.size());
  std::unordered_map<std::uint64_t, Split> splits(faces.size() * 2);
  for (const Shape::Face& face : faces) {
    std::array<Corner, 3> middles{};
    std::array<bool, 3> divided{};
    for (int i = 0; i < 3; ++i) {
      const Corner &a = face[i], &b = face[(i + 1) % 3];
      const auto [entry, isNew] = splits.try_emplace(EdgeKey(a.point, b.point));
      Split& split = entry->second;
      if (isNew) {
        const auto [low, high] = std::minmax(a.point, b.point);
        split = {static_cast<std::uint32_t>(shape.points.size()), where(low, high)};
        if (split.share > 0)
          shape.points.push_back(glm::mix(shape.points[low], shape.points[high], split.share));
      }
      divided[i] = split.share > 0;
      if (divided[i]) middles[i] = Between(a, b, split);
    }
    AddDivided(shape, face, middles, divided);
  }
  return shape.points.size() > oldPoints;
}

void Refine(Shape& shape, int passes, const std::function<bool(Vec3, Vec3)>& tooCoarse) {
  std::size_t firstUntested = 0;
  for (int pass = 0; pass < passes; ++pass) {
    const std::size_t count = shape.points.size();
    const bool grew = SplitEdges(shape, [&](std::uint32_t low, std::uint32_t high) {
      // An edge between two older points was tested in the pass before and left whole. If the
      // first pass takes 100 points to 120, the second tests just the edges whose higher end is
      // 100 or more.
      return high >= firstUntested && tooCoarse(shape.points[low], shape.points[high]) ? 0.5f : 0;
    });
    if (!grew) return;
    firstUntested = count;
  }
}

Vec3 AreaNormal(const Shape& shape, const Shape::Face& face) {
  const Vec3 origin = shape.points[face[0].point];
  return glm::cross(shape.points[face[1].point] - origin, shape.points[face[2].point] - origin);
}

// Cross products of the axes replace an inverse, which a flattening wouldn't have. Doubling x
// takes (1, 1, 0) to the direction of (1, 2, 0). Under a reflection the result points the wrong
// way, so Transformed negates the normal first.
Vec3 CarryNormal(const glm::mat3& axes, Vec3 normal) {
  return Normalized(glm::cross(axes[1], axes[2]) * normal.x + glm::cross(axes[2], axes[0]) * normal.y +
                    glm::cross(axes[0], axes[1]) * normal.z);
}

void SampleFace(const Shape& shape, const Shape::Face& face, float spacing,
                const std::function<void(Vec3)>& visit) {
  // Never zero, and always enough to keep steps shorter than `spacing`: a length of 1 at 0.3 gives
  // 4 steps of 0.25.
  const auto steps = [&](Vec3 from, Vec3 to) {
    return 1 + static_cast<int>(glm::distance(from, to) / spacing);
  };
  Vec3 tip = shape.points[face[0].point], a = shape.points[face[1].point], b = shape.points[face[2].point];
  if (glm::distance(tip, a) < glm::distance(a, b)) std::swap(tip, b);
  const int rows = std::max(steps(tip, a), steps(tip, b));
  visit(tip);
  for (int row = 1; row <= rows; ++row) {
    const float t = static_cast<float>(row) / rows;
    const Vec3 from = glm::mix(tip, a, t), to = glm::mix(tip, b, t);
    const int columns = steps(from, to);
    for (int column = 0; column <= columns; ++column)
      visit(glm::mix(from, to, static_cast<float>(column) / columns));
  }
}

}  // namespace kitbloom
