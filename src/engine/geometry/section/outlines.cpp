#include "engine/geometry/section/outlines.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace kitbloom {
namespace {

/// The widest gap that is closed, in multiples of the grid's noise.
constexpr double kGapInNoise = 16;
/// How many choices are weighed for one step, which keeps a hostile mesh from costing quadratic time.
constexpr std::size_t kMaxChoices = 32;

/// Joins the end of each open path to the nearest start of one, as at a seam whose two sides were rounded
/// apart.
void CloseGaps(const Grid& grid, std::vector<Segment>& segments) {
  std::vector<int> surplus(grid.points.size());
  for (const Segment& segment : segments) {
    ++surplus[segment.from];
    --surplus[segment.to];
  }
  std::vector<std::pair<std::int64_t, std::uint32_t>> startsByX;
  for (std::uint32_t point = 0; point < surplus.size(); ++point) {
    if (surplus[point] > 0) startsByX.emplace_back(grid[point].x, point);
  }
  std::ranges::sort(startsByX);

  for (Segment& segment : segments) {
    const std::uint32_t end = segment.to;
    if (surplus[end] >= 0) continue;
    double gap = kGapInNoise * grid.noise;
    auto start =
        std::ranges::lower_bound(startsByX, std::pair(grid[end].x - static_cast<std::int64_t>(gap), 0u));
    for (std::size_t tried = 0; start != startsByX.end() && tried < kMaxChoices; ++start, ++tried) {
      const double distance = Length(grid[start->second] - grid[end]);
      if (surplus[start->second] <= 0 || distance > gap) continue;
      gap = distance;
      segment.to = start->second;
    }
    ++surplus[end];
    --surplus[segment.to];
  }
}

/// The segments that no outline has used yet, by the point they leave.
class Exits {
 public:
  Exits(std::size_t pointCount, const std::vector<Segment>& segments)
      : firsts_(pointCount + 1), counts_(pointCount), targets_(segments.size()) {
    for (const Segment& segment : segments) ++firsts_[segment.from + 1];
    std::partial_sum(firsts_.begin(), firsts_.end(), firsts_.begin());
    for (const auto [from, to] : segments) {
      if (from == to) continue;
      const std::span<const std::uint32_t> back = From(to);
      if (const auto opposite = std::ranges::find(back, from); opposite != back.end()) {
        Take(to, opposite - back.begin());
      } else {
        targets_[firsts_[from] + counts_[from]++] = to;
      }
    }
  }

  std::span<const std::uint32_t> From(std::uint32_t point) const {
    return {targets_.data() + firsts_[point], std::min<std::size_t>(counts_[point], kMaxChoices)};
  }

  /// Uses up From(point)[choice], and returns it.
  std::uint32_t Take(std::uint32_t point, std::size_t choice) {
    std::uint32_t* targets = targets_.data() + firsts_[point];
    std::swap(targets[choice], targets[--counts_[point]]);
    return targets[counts_[point]];
  }

 private:
  std::vector<std::uint32_t> firsts_;
  std::vector<std::uint32_t> counts_;
  std::vector<std::uint32_t> targets_;
};

/// Grows with the angle of the turn, from -2 for right about to 2 for left about. Rounding can't tell those
/// two apart, so going back along the way one came, as between shells that share a wall, always counts as
/// least.
double Leftness(const Grid& grid, std::uint32_t from, std::uint32_t via, std::uint32_t to) {
  const GridPoint in = grid[via] - grid[from], out = grid[to] - grid[via];
  const auto ahead = static_cast<double>(Dot(in, out)), aside = static_cast<double>(Cross(in, out));
  if (ahead <= 0 && std::abs(aside) <= grid.noise * std::max(Length(in), Length(out))) return -2;
  const double bend = 1 - ahead / (std::abs(ahead) + std::abs(aside));
  return aside < 0 ? -bend : bend;
}

/// Empty when no way leads back to `start`.
Outline TraceFrom(std::uint32_t start, const Grid& grid, Exits& exits) {
  Outline path{start, exits.Take(start, 0)};
  while (path.size() > 1) {
    const std::uint32_t here = path.back();
    const auto leftness = [&](std::uint32_t to) { return Leftness(grid, path[path.size() - 2], here, to); };
    const std::span<const std::uint32_t> choices = exits.From(here);
    const auto best = choices.size() > 1 ? std::ranges::max_element(choices, {}, leftness) : choices.begin();
    if (here == start && (choices.empty() || leftness(path[1]) >= leftness(*best))) break;
    if (choices.empty()) {
      path.pop_back();
    } else {
      path.push_back(exits.Take(here, best - choices.begin()));
    }
  }
  path.pop_back();
  return path;
}

}  // namespace

std::vector<Outline> TraceOutlines(const Grid& grid, std::vector<Segment> segments) {
  CloseGaps(grid, segments);
  Exits exits(grid.points.size(), segments);
  std::vector<Outline> outlines;
  for (std::uint32_t point = 0; point < grid.points.size(); ++point) {
    while (!exits.From(point).empty()) {
      Outline outline = TraceFrom(point, grid, exits);
      if (outline.size() >= 3) outlines.push_back(std::move(outline));
    }
  }
  return outlines;
}

}  // namespace kitbloom
