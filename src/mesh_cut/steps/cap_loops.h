// Chains the segments of a cut into closed outlines.
#pragma once

#include <vector>

#include "mesh_cut/containers/cut_records.h"

namespace kitbloom {

/// An outline grows at both ends, and both lists are in the order of discovery.
struct EdgeChain {
  Indices edges;
  /// Each once.
  std::vector<Vec3> points;
};

/// The result is that of scanning the segments round and round for one that fits either end of the outline in
/// hand, and starting the next outline with the first that is left; an index stands in for the scan. Ends fit
/// within kSameDistance, but an exact fit goes first. Segments without length, and outlines that don't close
/// round three points or more, are left out. The points must be finite.
std::vector<EdgeChain> GroupConnectedCenterVerts(const std::vector<Edge>& centerEdges);

}  // namespace kitbloom
