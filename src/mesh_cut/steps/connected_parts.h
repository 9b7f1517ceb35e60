// Groups the triangles of one side of a cut into the parts that exactly equal positions hold together. A part
// is a chain through the side's triangles, and one set of positions serves all parts, so neither finding a
// part nor merging two costs more as they grow.
#pragma once

#include <optional>
#include <vector>

#include "mesh_cut/containers/cut_records.h"
#include "mesh_cut/containers/list_pooler.h"
#include "mesh_cut/steps/cut_vertex.h"

namespace kitbloom {

/// A part as it is built: three vertices for each triangle, and then those of its caps.
struct ProtoPart {
  /// Has no submeshes yet.
  Mesh vertices;
  ProtoMesh tris;
};

/// Parts stand in the order they were started, but for the last one moving into the place of one merged away.
class ConnectedParts {
 public:
  /// What is known of a position: the part that holds it, and the first vertex there.
  struct Holder {
    std::size_t part;
    std::uint32_t vertex;
  };

  /// The triangles are of these vertices, which may grow in number, and must outlive this.
  explicit ConnectedParts(const Mesh& vertices) : vertices_(vertices) {}

  /// The triangle starts a part, or joins the first that it touches, which then takes in the others, the last
  /// first. One that repeats a position is left out. `isBody` if it came from the source's first submesh.
  void AddTriToCorrectMeshObject(Corners corners, bool isBody);

  std::size_t Count() const { return slots_.size(); }
  std::optional<Holder> Find(Vec3 position);

  std::vector<ProtoPart> CreateBodyTris(ListPooler& pooler) const;

 private:
  static constexpr std::uint32_t kEnd = ~0u;

  struct Link {
    Corners corners;
    bool isBody = true;
    std::uint32_t next = kEnd;
  };

  struct Chain {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::uint32_t length = 0;
    /// Its own number until it is merged away.
    std::uint32_t mergedInto = 0;
    std::uint32_t slot = 0;
  };

  struct Source {
    std::uint32_t chain = 0;
    std::uint32_t vertex = 0;
  };

  /// The place among the parts of the one that the chain has become.
  std::uint32_t SlotOf(std::uint32_t chain);
  void Append(Chain& chain, const Chain& tail);
  void MyRemoveAt(std::uint32_t slot);

  const Mesh& vertices_;
  std::vector<Link> triangles_;
  std::vector<Chain> chains_;
  /// The chain of each part.
  Indices slots_;
  PositionSet positions_;
  /// Where each of `positions_` was first met.
  std::vector<Source> sources_;
};

}  // namespace kitbloom
