// One cut of a mesh into every connected part on each side of a plane, with a cap over each outline. It knows
// nothing of the scene.
#pragma once

#include <limits>
#include <vector>

#include "mesh_cut/containers/list_pooler.h"
#include "mesh_cut/steps/triangle_split.h"

namespace kitbloom {

struct CutPart {
  /// In scene space. Submesh 0 is what came from the source's first; submesh 1 is the rest, and then the
  /// caps.
  Mesh mesh;
  /// The vertices from here on are the caps', whose normals are in scene space. The others' are as they came.
  std::size_t firstOfCaps = 0;
};

struct MultiPartOptions {
  /// A cut that would make more makes none.
  std::int64_t maxParts = std::numeric_limits<std::int64_t>::max();
  /// Logs triangles whose corners coincide.
  bool logCoincidingCorners = false;
  /// Logs each outline's number of points.
  bool logOutlines = false;
};

/// The up side's parts, then the down side's; none when the plane doesn't divide the mesh. `source` has its
/// positions in scene space. Throws std::invalid_argument unless it passes CheckCuttable and has tangents.
std::vector<CutPart> CutIntoParts(const Mesh& source, const CutPlane& plane, ListPooler& pooler,
                                  const MultiPartOptions& options = {});

/// Gives a part's lists back to the pooler, for the next cut.
void Recycle(CutPart part, ListPooler& pooler);

}  // namespace kitbloom
