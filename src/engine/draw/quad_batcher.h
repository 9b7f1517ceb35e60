// Gathers the quads of one layer into few draw calls.
//
// Order matters only between elements that overlap. So an element joins the earliest batch of its texture
// that it can reach without passing below something it covers, and a grid of cards takes one call for all
// their grounds and one for all their texts. A batch remembers only so many separate areas and then merges
// them, which can cost a draw call but never changes the picture.
//
// Each frame is compared with the one on screen while it is gathered, where its quads are still in the cache,
// and only until the first difference.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/draw_list.h"

namespace kitbloom {

class QuadBatcher {
 public:
  /// Starts a frame, which is to be compared with `shown`, the list that holds this layer's batches on
  /// screen. `same` is cleared as soon as a difference is seen, and the comparing stops there.
  void Begin(const std::vector<UiBatch>& shown, bool& same);
  /// Where an element's vertices went: the batch, in the order of their making this frame, and the first
  /// vertex in it.
  struct Place {
    std::uint32_t batch = 0;
    std::uint32_t offset = 0;
  };

  /// `area` encloses the vertices.
  Place Add(const SharedTexture& texture, bool grey, std::span<const UiVertex> vertices, const Rect& area);
  /// Moves everything added into `batches` from position `next` on, trading its vertices for the storage of
  /// the batches that stood there, and returns the position after them. `positions` tells where each batch of
  /// a Place went.
  std::size_t Flush(std::vector<UiBatch>& batches, std::size_t next, std::vector<std::uint32_t>& positions);

 private:
  struct Batch {
    SharedTexture texture;
    bool grey = false;
    std::vector<UiVertex> vertices;
    std::vector<Rect> areas;
    /// Each encloses a run of the areas, so that most of them needn't be looked at.
    std::vector<Rect> groups;
    /// Where this batch stood in the last frame's list, or -1.
    std::ptrdiff_t shownAt = -1;

    bool Overlaps(const Rect& area) const;
    void Remember(const Rect& area);
  };

  Batch& BatchFor(const SharedTexture& texture, bool grey, const Rect& area);
  /// Whether the batch so far, with `vertices` to come, still matches the one it stood for on screen.
  bool StillShown(const Batch& batch, std::span<const UiVertex> vertices) const;

  /// In order of creation, and kept from frame to frame for their storage.
  std::vector<Batch> batches_;
  /// The batches in use, back to front.
  std::vector<int> order_;
  const std::vector<UiBatch>* shown_ = nullptr;
  bool* same_ = nullptr;
  /// The batch that the last element joined, when its area has some size, and that area.
  int last_ = -1;
  Rect lastArea_;
};

}  // namespace kitbloom
