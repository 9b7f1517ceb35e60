// Gives each hole of a section to the outline round it, and joins the two by a slit of no width, which leaves
// only polygons without holes. Each hole costs a pass over its polygon, so thousands in one polygon are slow.
#pragma once

#include <functional>

#include "engine/geometry/section/grid.h"

namespace kitbloom {

/// The shell that a point of the section lies on.
using ShellOfPoint = std::function<std::uint32_t(std::uint32_t point)>;

struct Polygon {
  /// Anticlockwise.
  Outline outline;
  /// A hole with nothing round it, as in a shell that is inside out. Its cap has to face the other way.
  bool reversed = false;
};

/// Where shells overlap, several outlines may surround a hole: one of its own shell goes first, then the
/// smallest. Only then is `shellOf` asked.
std::vector<Polygon> JoinHoles(const Grid& grid, std::vector<Outline> outlines, const ShellOfPoint& shellOf);

}  // namespace kitbloom
