// Turns the edges that a cut leaves open into the triangles that close it.
#pragma once

#include <span>

#include "engine/geometry/mesh.h"
#include "engine/geometry/section/holes.h"

namespace kitbloom {

/// Unit vectors at right angles, with cross(u, v) == normal.
struct SectionAxes {
  explicit SectionAxes(glm::dvec3 unitNormal);

  glm::dvec3 normal;
  glm::dvec3 u;
  glm::dvec3 v;
};

/// `ends` holds two points for each edge, in the direction that the cap's triangle is to run along it, and
/// `noise` is how far rounding may have moved them. The triangles face along the normal. They, and `shellOf`,
/// name a point by the first of the ends that lies there.
Indices FillSection(std::span<const Vec3> ends, const SectionAxes& axes, double noise,
                    const ShellOfPoint& shellOf);

}  // namespace kitbloom
