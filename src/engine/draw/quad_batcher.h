// Gathers the quads of one layer into few draw calls.
//
// Order matters only between elements that overlap. So an element joins the earliest batch of its texture
// that it can reach without passing below something it covers, and a grid of cards takes one call for all
// their grounds and one for all their texts. A batch remembers only so many separate areas and then merges
// them, which can cost a draw call but never changes the picture.
#pragma once

#include <span>
#include <vector>

#include "engine/draw/draw_list.h"

namespace kitbloom {

class QuadBatcher {
 public:
  /// `area` encloses the vertices.
  void Add(const SharedTexture& texture, bool grey, std::span<const UiVertex> vertices, const Rect& area);
  /// Appends everything added, and starts afresh.
  void Flush(std::vector<UiVertex>& vertices, std::vector<UiBatch>& batches);

 private:
  struct Batch {
    SharedTexture texture;
    bool grey = false;
    std::vector<UiVertex> vertices;
    std::vector<Rect> areas;
    /// Each encloses a run of the areas, so that most of them needn't be looked at.
    std::vector<Rect> groups;

    bool Overlaps(const Rect& area) const;
    void Remember(const Rect& area);
  };

  Batch& BatchFor(const SharedTexture& texture, bool grey, const Rect& area);

  /// In order of creation, and kept from frame to frame for their storage.
  std::vector<Batch> batches_;
  /// The batches in use, back to front.
  std::vector<int> order_;
};

}  // namespace kitbloom
