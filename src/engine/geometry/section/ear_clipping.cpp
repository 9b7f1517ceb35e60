#include "engine/geometry/section/ear_clipping.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <queue>
#include <span>
#include <tuple>

namespace kitbloom {
namespace {

/// Corners of a polygon as a k-d tree: each range has its median in the middle, by x and y in turn.
class CornerTree {
 public:
  struct Entry {
    GridPoint at;
    std::uint32_t corner = 0;
  };

  explicit CornerTree(std::vector<Entry> entries = {}) : entries_(std::move(entries)) {
    Arrange(entries_, true);
  }

  template <class Test>
  bool AnyIn(const GridBox& box, const Test& test) const {
    return AnyIn(entries_, true, box, test);
  }

 private:
  static constexpr std::size_t kLeafSize = 16;

  static std::int64_t Along(GridPoint p, bool x) { return x ? p.x : p.y; }

  static void Arrange(std::span<Entry> range, bool byX) {
    if (range.size() <= kLeafSize) return;
    const std::size_t half = range.size() / 2;
    std::ranges::nth_element(range, range.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [byX](const Entry& entry) { return Along(entry.at, byX); });
    Arrange(range.first(half), !byX);
    Arrange(range.subspan(half + 1), !byX);
  }

  template <class Test>
  static bool AnyIn(std::span<const Entry> range, bool byX, const GridBox& box, const Test& test) {
    const auto passes = [&](const Entry& entry) { return box.Contains(entry.at) && test(entry); };
    if (range.size() <= kLeafSize) return std::ranges::any_of(range, passes);
    const std::size_t half = range.size() / 2;
    const std::int64_t median = Along(range[half].at, byX);
    return passes(range[half]) ||
           (Along(box.min, byX) <= median && AnyIn(range.first(half), !byX, box, test)) ||
           (Along(box.max, byX) >= median && AnyIn(range.subspan(half + 1), !byX, box, test));
  }

  std::vector<Entry> entries_;
};

class EarClipper {
 public:
  EarClipper(const Grid& grid, const Outline& outline) : outline_(outline), noise_(grid.noise) {
    const auto count = static_cast<std::uint32_t>(outline.size());
    corners_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      corners_.push_back({grid[outline[i]], i == 0 ? count - 1 : i - 1, i + 1 == count ? 0 : i + 1});
    }
    triangles_.reserve(3 * outline.size());
  }

  /// Nothing when the polygon crosses itself, unless `force`.
  std::optional<Indices> Run(bool force) && {
    if (force) UntieKnots();
    CollectBlockers(force);
    OfferAll();
    while (CornersLeft() > 2) {
      const Offer offer = offers_.top();
      offers_.pop();
      const Grade grade = offer.GetGrade();
      const std::uint32_t corner = offer.GetCorner();
      if (corners_[corner].clipped || offer != corners_[corner].offer) continue;
      if (grade == Grade::Ear && !IsEar(corner)) {
        OfferAsLastResort(corner);
      } else if (grade > Grade::Sliver && !force) {
        return std::nullopt;
      } else if (grade > Grade::Sliver && forcedSinceReview_ && reviewsLeft_-- > 0) {
        OfferAll();
      } else {
        forcedSinceReview_ |= grade != Grade::Ear;
        Clip(corner);
      }
    }
    return std::move(triangles_);
  }

 private:
  /// From the best corner to cut off to the worst. Only a polygon that crosses itself runs out of ears.
  enum class Grade : std::uint8_t {
    Ear,
    /// Too thin to matter, whichever way it runs.
    Sliver,
    /// An ear but for a far part of the polygon that lies over it.
    Overlapped,
    Other,
  };

  /// A grade, a cost and a corner in one number, which orders offers by the three in turn.
  struct Offer {
    Offer() = default;
    /// The bits of a float that isn't negative grow with it.
    Offer(Grade grade, float cost, std::uint32_t corner)
        : bits(static_cast<std::uint64_t>(grade) << 62 |
               std::uint64_t{std::bit_cast<std::uint32_t>(cost) >> 1} << 32 | corner) {}

    Grade GetGrade() const { return static_cast<Grade>(bits >> 62); }
    std::uint32_t GetCorner() const { return static_cast<std::uint32_t>(bits); }
    auto operator<=>(const Offer&) const = default;

    std::uint64_t bits = 0;
  };

  struct Corner {
    GridPoint at;
    std::uint32_t before = 0;
    std::uint32_t after = 0;
    /// The latest; any other is void.
    Offer offer;
    bool clipped = false;
  };

  std::size_t CornersLeft() const { return corners_.size() - triangles_.size() / 3; }

  std::array<GridPoint, 3> TriangleAt(std::uint32_t i) const {
    return {corners_[corners_[i].before].at, corners_[i].at, corners_[corners_[i].after].at};
  }

  /// Where a surface is creased through itself, its outline has a small loop. Cut off while it is small, the
  /// loop
  /// does no harm; left in, it misleads the clipping of all round it. The shortest loops go first.
  void UntieKnots() {
    for (std::size_t length = 2; length <= kLongestKnot; ++length) {
      for (std::uint32_t i = 0; i < corners_.size() && 2 * length <= CornersLeft(); ++i) {
        if (corners_[i].clipped) continue;
        std::array<std::uint32_t, kLongestKnot> path{corners_[i].after};
        for (std::size_t k = 1; k < length; ++k) path[k] = corners_[path[k - 1]].after;
        if (EdgesCross(i, path[length - 1])) ClipAllButOne(std::span(path).first(length));
      }
    }
  }

  /// Of the edges that leave the two corners.
  bool EdgesCross(std::uint32_t i, std::uint32_t j) const {
    const auto divides = [this](std::uint32_t edge, std::uint32_t other) {
      const GridPoint from = corners_[edge].at, to = corners_[corners_[edge].after].at;
      const std::int64_t first = Turn(from, to, corners_[other].at);
      const std::int64_t second = Turn(from, to, corners_[corners_[other].after].at);
      return std::min(first, second) < 0 && std::max(first, second) > 0;
    };
    return divides(i, j) && divides(j, i);
  }

  void ClipAllButOne(std::span<std::uint32_t> knot) {
    const auto area = [this](std::uint32_t i) { return std::abs(std::apply(Turn, TriangleAt(i))); };
    for (; knot.size() > 1; knot = knot.subspan(1)) {
      std::swap(knot.front(), *std::ranges::min_element(knot, {}, area));
      Clip(knot.front());
    }
  }

  /// In a sound polygon, a triangle with any corner inside it also holds one that is not convex.
  void CollectBlockers(bool convexToo) {
    std::vector<CornerTree::Entry> blockers;
    blockers.reserve(corners_.size());
    for (std::uint32_t i = 0; i < corners_.size(); ++i) {
      if (convexToo || std::apply(Turn, TriangleAt(i)) <= 0) blockers.push_back({corners_[i].at, i});
    }
    blockers_ = CornerTree(std::move(blockers));
  }

  /// In a sound polygon, only a clipped corner's neighbours can become ears. Forcing a corner may free any.
  void OfferAll() {
    forcedSinceReview_ = false;
    for (std::uint32_t i = 0; i < corners_.size(); ++i) {
      if (!corners_[i].clipped) OfferAsEar(i);
    }
  }

  /// Whether it really is one is found out when its turn comes.
  void OfferAsEar(std::uint32_t i) {
    const auto [a, b, c] = TriangleAt(i);
    offers_.push(corners_[i].offer = {Grade::Ear, static_cast<float>(Dot(c - a, c - a)), i});
  }

  void OfferAsLastResort(std::uint32_t i) {
    const auto [a, b, c] = TriangleAt(i);
    const auto area = static_cast<float>(Turn(a, b, c));
    const GridPoint beforeA = TriangleAt(corners_[i].before)[0], afterC = TriangleAt(corners_[i].after)[2];
    Offer offer(Grade::Other, std::abs(area), i);
    if (std::abs(area) <= noise_ * std::max(Length(b - a), Length(c - b))) {
      offer = {Grade::Sliver, std::abs(area), i};
    } else if (area > 0 && StartsInside(beforeA, a, b, c) && StartsInside(b, c, afterC, a)) {
      offer = {Grade::Overlapped, static_cast<float>(Dot(c - a, c - a)), i};
    }
    offers_.push(corners_[i].offer = offer);
  }

  bool IsEar(std::uint32_t i) const {
    const std::array<GridPoint, 3> t = TriangleAt(i);
    if (Turn(t[0], t[1], t[2]) <= 0) return false;
    GridBox box;
    for (const GridPoint p : t) box.Enclose(p);
    return !blockers_.AnyIn(box, [&](const CornerTree::Entry& entry) {
      const GridPoint p = entry.at;
      return !corners_[entry.corner].clipped && p != t[0] && p != t[1] && p != t[2] &&
             Turn(t[2], t[0], p) >= 0 && Turn(t[0], t[1], p) >= 0 && Turn(t[1], t[2], p) >= 0;
    });
  }

  void Clip(std::uint32_t i) {
    Corner& corner = corners_[i];
    for (const std::uint32_t each : {corner.before, i, corner.after}) triangles_.push_back(outline_[each]);
    corner.clipped = true;

    corners_[corner.before].after = corner.after;
    corners_[corner.after].before = corner.before;
    OfferAsEar(corner.before);
    OfferAsEar(corner.after);
  }

  static constexpr int kMaxReviews = 8;
  /// In corners.
  static constexpr std::size_t kLongestKnot = 24;

  const Outline& outline_;
  double noise_;
  CornerTree blockers_;
  std::vector<Corner> corners_;
  /// Holds a valid offer for every corner that is left.
  std::priority_queue<Offer, std::vector<Offer>, std::greater<>> offers_;
  bool forcedSinceReview_ = false;
  int reviewsLeft_ = kMaxReviews;
  Indices triangles_;
};

}  // namespace

Indices ClipEars(const Grid& grid, const Outline& outline) {
  // The forced run always gives triangles.
  for (const bool force : {false, true}) {
    if (std::optional<Indices> triangles = EarClipper(grid, outline).Run(force)) return std::move(*triangles);
  }
  return {};
}

}  // namespace kitbloom
