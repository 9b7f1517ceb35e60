#include "mesh_cut/steps/cap_loops.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "mesh_cut/steps/cut_vertex.h"

namespace kitbloom {
namespace {

class EdgeChainer {
 public:
  explicit EdgeChainer(const std::vector<Edge>& edges) : edges_(edges), visited_(edges.size()) {
    for (std::uint32_t i = 0; i < edges.size(); ++i) {
      visited_[i] = edges[i].start == edges[i].end;
      if (!visited_[i]) ends_.insert(ends_.end(), {{KeyOf(edges[i].start), i}, {KeyOf(edges[i].end), i}});
    }
    std::ranges::sort(ends_);
  }

  std::vector<EdgeChain> Run() {
    std::vector<EdgeChain> chains;
    for (std::uint32_t i = 0; i < edges_.size(); ++i) {
      if (visited_[i]) continue;
      EdgeChain chain{{i}, {edges_[i].start, edges_[i].end}};
      visited_[i] = true;
      if (Close(chain) && chain.points.size() >= 3) chains.push_back(std::move(chain));
    }
    return chains;
  }

 private:
  /// An unvisited segment that continues the outline from one of its ends.
  struct Step {
    bool isLoose = false;
    /// How many segments the scan passes before it.
    std::size_t wait = 0;
    std::uint32_t edge = 0;
    Vec3 to{0};
  };

  /// How far a point lies along a direction that no likely plane or edge is square to.
  static double KeyOf(Vec3 point) { return glm::dot(glm::dvec3(point), glm::dvec3(0.3713, 0.5519, 0.7466)); }

  std::optional<Step> StepFrom(Vec3 tip) const {
    std::optional<Step> best;
    const double key = KeyOf(tip);
    auto end = std::ranges::lower_bound(ends_, std::pair(key - kSameDistance, 0u));
    for (; end != ends_.end() && end->first <= key + kSameDistance; ++end) {
      const std::uint32_t index = end->second;
      if (visited_[index]) continue;
      const Edge& edge = edges_[index];
      for (const auto& [from, to] : {std::pair(edge.start, edge.end), std::pair(edge.end, edge.start)}) {
        if (!IsSamePoint(tip, from)) continue;
        const Step step{tip != from, (index + edges_.size() - scan_) % edges_.size(), index, to};
        if (!best || std::tie(step.isLoose, step.wait) < std::tie(best->isLoose, best->wait)) best = step;
      }
    }
    return best;
  }

  /// False when the outline stays open.
  bool Close(EdgeChain& chain) {
    Vec3 back = chain.points[0], front = chain.points[1];
    for (bool closed = false; !closed;) {
      const std::optional<Step> fromBack = StepFrom(back), fromFront = StepFrom(front);
      const bool goesOnExactly = (fromBack && !fromBack->isLoose) || (fromFront && !fromFront->isLoose);
      if (chain.points.size() > 2 && !goesOnExactly && IsSamePoint(back, front)) break;
      if (!fromBack && !fromFront) return false;

      const bool atBack = fromBack && (!fromFront || fromBack->wait <= fromFront->wait);
      const Step& step = atBack ? *fromBack : *fromFront;
      (atBack ? back : front) = step.to;
      chain.points.push_back(step.to);
      chain.edges.push_back(step.edge);
      visited_[step.edge] = true;
      scan_ = step.edge + 1;
      closed = back == front;
    }
    chain.points.pop_back();
    return true;
  }

  const std::vector<Edge>& edges_;
  std::vector<bool> visited_;
  /// The key of each segment's two ends, with its index.
  std::vector<std::pair<double, std::uint32_t>> ends_;
  /// The segment that the scan has come to.
  std::size_t scan_ = 0;
};

}  // namespace

std::vector<EdgeChain> GroupConnectedCenterVerts(const std::vector<Edge>& centerEdges) {
  return EdgeChainer(centerEdges).Run();
}

}  // namespace kitbloom
