#include "engine/draw/quad_batcher.h"

#include <algorithm>

namespace kitbloom {

constexpr std::size_t kMostAreas = 64;

bool QuadBatcher::Batch::Overlaps(const Rect& area) const {
  return whole.Overlaps(area) &&
         std::ranges::any_of(areas, [&](const Rect& own) { return own.Overlaps(area); });
}

void QuadBatcher::Batch::Remember(const Rect& area) {
  whole = areas.empty() ? area : whole.Union(area);
  if (areas.size() == kMostAreas) {
    for (std::size_t i = 0; i < kMostAreas / 2; ++i) areas[i] = areas[2 * i].Union(areas[2 * i + 1]);
    areas.resize(kMostAreas / 2);
  }
  areas.push_back(area);
}

QuadBatcher::Batch& QuadBatcher::BatchFor(const SharedTexture& texture, bool grey, const Rect& area) {
  int joinable = -1;
  auto above = order_.end();
  for (; above != order_.begin(); --above) {
    const Batch& batch = batches_[above[-1]];
    if (batch.texture == texture && batch.grey == grey) joinable = above[-1];
    if (batch.Overlaps(area)) break;
  }
  if (joinable >= 0) return batches_[joinable];

  const int index = static_cast<int>(order_.size());
  order_.insert(above, index);
  if (order_.size() > batches_.size()) batches_.emplace_back();
  batches_[index].texture = texture;
  batches_[index].grey = grey;
  return batches_[index];
}

void QuadBatcher::Add(const SharedTexture& texture, bool grey, std::span<const UiVertex> vertices,
                      const Rect& area) {
  if (vertices.empty()) return;
  Batch& batch = BatchFor(texture, grey, area);
  batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
  batch.Remember(area);
}

void QuadBatcher::Flush(std::vector<UiVertex>& vertices, std::vector<UiBatch>& batches) {
  for (int index : order_) {
    Batch& batch = batches_[index];
    batches.push_back({std::move(batch.texture), batch.grey, static_cast<std::uint32_t>(vertices.size() / 4),
                       static_cast<std::uint32_t>(batch.vertices.size() / 4)});
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    batch.vertices.clear();
    batch.areas.clear();
  }
  order_.clear();
}

}  // namespace kitbloom
