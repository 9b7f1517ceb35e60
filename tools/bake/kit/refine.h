// Adding triangles to a shape without opening it, and other work on faces that the kit and the baker share.
#pragma once

#include <glm/mat3x3.hpp>

#include "bake/kit/shape.h"

namespace kitbloom {

/// The same for both directions of an edge.
inline std::uint64_t EdgeKey(std::uint32_t a, std::uint32_t b) {
  return a < b ? std::uint64_t{a} << 32 | b : std::uint64_t{b} << 32 | a;
}

/// Asks `where` once for each edge, by its points: a share of the way from the first to the second puts a new
/// point there, and 0 leaves the edge whole. Both faces of an edge get the point, so shells stay closed. New
/// points come after the old ones. Returns whether there are any.
bool SplitEdges(Shape& shape, const std::function<float(std::uint32_t, std::uint32_t)>& where);

/// Halves the edges that are `tooCoarse`, given their ends, and the halves again, `passes` times at most.
void Refine(Shape& shape, int passes, const std::function<bool(Vec3, Vec3)>& tooCoarse);

/// Outwards, and twice as long as the face's area.
Vec3 AreaNormal(const Shape& shape, const Shape::Face& face);

/// What becomes of a normal when the axes of space become `axes`. Zero if they flatten its surface to a line.
Vec3 CarryNormal(const glm::mat3& axes, Vec3 normal);

/// Calls `visit` for points all over a face, its corners included, at most about `spacing` apart.
void SampleFace(const Shape& shape, const Shape::Face& face, float spacing,
                const std::function<void(Vec3)>& visit);

}  // namespace kitbloom
