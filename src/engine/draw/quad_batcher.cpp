#include "engine/draw/quad_batcher.h"

#include <algorithm>
#include <cstring>

namespace kitbloom {
namespace {

constexpr std::size_t kMostAreas = 64;
constexpr std::size_t kGroupSize = 8;

void MergeNeighbours(std::vector<Rect>& rects) {
  for (std::size_t i = 0; i < rects.size() / 2; ++i) rects[i] = rects[2 * i].Union(rects[2 * i + 1]);
  rects.resize(rects.size() / 2);
}

}  // namespace

// The newest areas are the likeliest to be hit.
bool QuadBatcher::Batch::Overlaps(const Rect& area) const {
  for (std::size_t group = groups.size(); group-- > 0;) {
    if (!groups[group].Overlaps(area)) continue;
    for (std::size_t i = std::min((group + 1) * kGroupSize, areas.size()); i-- > group * kGroupSize;) {
      if (areas[i].Overlaps(area)) return true;
    }
  }
  return false;
}

void QuadBatcher::Batch::Remember(const Rect& area) {
  if (areas.size() == kMostAreas) {
    MergeNeighbours(areas);
    MergeNeighbours(groups);
  }
  if (areas.size() % kGroupSize == 0) groups.push_back(area);
  groups.back() = groups.back().Union(area);
  areas.push_back(area);
}

QuadBatcher::Batch& QuadBatcher::BatchFor(const SharedTexture& texture, bool grey, const Rect& area) {
  const auto fits = [&](int index) {
    return batches_[index].texture == texture && batches_[index].grey == grey;
  };
  const auto earliest = std::ranges::find_if(order_, fits);
  int joinable = -1;
  auto above = order_.end();
  for (; above != order_.begin(); --above) {
    if (fits(above[-1])) joinable = above[-1];
    if (above - 1 == earliest || batches_[above[-1]].Overlaps(area)) break;
  }
  if (joinable >= 0) return batches_[joinable];

  const int index = static_cast<int>(order_.size());
  order_.insert(above, index);
  if (order_.size() > batches_.size()) batches_.emplace_back();
  batches_[index].texture = texture;
  batches_[index].grey = grey;
  return batches_[index];
}

void QuadBatcher::Begin(const std::vector<UiBatch>& shown, bool& same) {
  shown_ = &shown;
  same_ = &same;
  last_ = -1;
}

// The same bytes draw the same picture. Compared as bytes rather than field by field, a vertex takes a
// fraction of the time, which tells most when nothing moves and every vertex of the frame is compared.
static_assert(sizeof(UiVertex) == sizeof(Vec3) + sizeof(Vec2) + sizeof(Color32), "a vertex has no padding");

bool QuadBatcher::StillShown(const Batch& batch, std::span<const UiVertex> vertices) const {
  if (batch.shownAt < 0 || static_cast<std::size_t>(batch.shownAt) >= shown_->size()) return false;
  const UiBatch& shown = (*shown_)[batch.shownAt];
  const std::size_t from = batch.vertices.size();
  return shown.texture == batch.texture && shown.grey == batch.grey &&
         shown.vertices.size() >= from + vertices.size() &&
         std::memcmp(shown.vertices.data() + from, vertices.data(), vertices.size_bytes()) == 0;
}

QuadBatcher::Place QuadBatcher::Add(const SharedTexture& texture, bool grey,
                                    std::span<const UiVertex> vertices, const Rect& area) {
  if (vertices.empty()) return {};
  // An element inside the last one, of its texture, goes where that one went, as a picture on a card does:
  // that batch covers it, and nothing above the batch reaches it.
  // Areas of no size overlap nothing, so they take the long way.
  const bool sized = area.Width() > 0 && area.Height() > 0;
  int joined = last_;
  if (!sized || last_ < 0 || batches_[last_].texture != texture || batches_[last_].grey != grey ||
      !lastArea_.Contains(area)) {
    Batch& found = BatchFor(texture, grey, area);
    found.Remember(area);
    joined = static_cast<int>(&found - batches_.data());
    last_ = sized ? joined : -1;
    lastArea_ = area;
  }
  Batch& batch = batches_[joined];
  if (*same_) *same_ = StillShown(batch, vertices);
  const Place place{static_cast<std::uint32_t>(joined), static_cast<std::uint32_t>(batch.vertices.size())};
  batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
  return place;
}

std::size_t QuadBatcher::Flush(std::vector<UiBatch>& batches, std::size_t next,
                               std::vector<std::uint32_t>& positions) {
  if (batches.size() < next + order_.size()) batches.resize(next + order_.size());
  positions.resize(order_.size());
  for (int index : order_) {
    positions[index] = static_cast<std::uint32_t>(next);
    Batch& batch = batches_[index];
    const auto at = static_cast<std::ptrdiff_t>(next);
    if (*same_) *same_ = batch.shownAt == at && (*shown_)[next].vertices.size() == batch.vertices.size();
    UiBatch& out = batches[next++];
    out.texture = std::move(batch.texture);
    out.grey = batch.grey;
    // The storage of two frames ago comes back, and in a steady scene it is just the right size.
    std::swap(out.vertices, batch.vertices);
    batch.vertices.clear();
    batch.areas.clear();
    batch.groups.clear();
    batch.shownAt = at;
  }
  // The batches in use are always the first ones.
  for (std::size_t i = order_.size(); i < batches_.size(); ++i) batches_[i].shownAt = -1;
  order_.clear();
  last_ = -1;
  return next;
}

}  // namespace kitbloom
