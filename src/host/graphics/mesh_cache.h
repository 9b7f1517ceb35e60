// The GPU's copies of meshes, each kept for as long as its mesh lives.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/geometry/mesh.h"
#include "host/graphics/gl_objects.h"

namespace kitbloom {

class MeshCache {
 public:
  /// Drops the copies of meshes that are gone.
  void BeginFrame();
  /// Draws with the program in use, whose attributes 0, 1 and 2 are position, normal and colour.
  void Draw(const SharedMesh& mesh, std::size_t submesh);

 private:
  struct Copy {
    explicit Copy(const SharedMesh& mesh);

    std::weak_ptr<const Mesh> source;
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    /// Where each submesh starts in `indices`, in bytes.
    std::vector<std::size_t> submeshStarts;
  };

  std::unordered_map<const Mesh*, Copy> copies_;
};

}  // namespace kitbloom
