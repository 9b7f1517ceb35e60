// Every triangle, or part of one, goes to exactly one half. Whatever edges of the negative half then lie in
// the plane without a partner are its open border, and the positive half's too, so one cap closes both. That
// holds however the plane meets the mesh, which is why vertices, edges and faces in the plane need no cases
// of their own.
#include "engine/geometry/slicer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/geometry/mesh_check.h"
#include "engine/geometry/section/section.h"
#include "engine/geometry/skinning.h"
#include "engine/geometry/weld.h"

namespace kitbloom {
namespace {

/// As bits, so that or-ing a triangle's corners tells where it lies.
enum Side : std::uint8_t { kInPlane = 0, kNegative = 1, kPositive = 2, kBothSides = 3 };

constexpr std::uint32_t kUnused = ~0u;

/// How near the plane a vertex counts as in it: a few roundings of the mesh's coordinates.
double NoiseOf(const Bounds& bounds) {
  const glm::dvec3 min(bounds.min), max(bounds.max);
  return 2.5e-7 * glm::length(glm::max(-min, max)) + 5e-7 * glm::distance(min, max);
}

/// A new vertex, `t` of the way along an edge from its negative end.
struct Crossing {
  std::uint32_t from = 0;
  std::uint32_t to = 0;
  float t = 0;
  Vec3 position{0};
};

/// The number of the crossing on each edge that has one, by the edge's ends. Every crossing is looked up
/// about as often as it is made, so open addressing spares an allocation for each.
class CrossingTable {
 public:
  /// The number of `edge`'s crossing, or else `next`, which becomes it; and whether it was new.
  std::pair<std::uint32_t, bool> Find(std::uint64_t edge, std::uint32_t next) {
    if (2 * (count_ + 1) > slots_.size()) Grow();
    Slot& slot = SlotFor(edge);
    if (slot.number != kUnused) return {slot.number, false};
    slot = {edge, next};
    ++count_;
    return {next, true};
  }

 private:
  struct Slot {
    std::uint64_t edge = 0;
    std::uint32_t number = kUnused;
  };

  Slot& SlotFor(std::uint64_t edge) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = (edge * 0x9e3779b97f4a7c15 >> 32) & mask;
    while (slots_[at].number != kUnused && slots_[at].edge != edge) at = (at + 1) & mask;
    return slots_[at];
  }

  void Grow() {
    std::vector<Slot> old =
        std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(64, 2 * slots_.size())));
    for (const Slot& slot : old) {
      if (slot.number != kUnused) SlotFor(slot.edge) = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

/// One half as it grows. It draws on the whole's vertices, after which the crossings are numbered.
struct Half {
  /// Makes room for a little more than `share` of the whole, so that its lists seldom have to move.
  void Prepare(const Mesh& whole, double share, std::size_t submeshCount) {
    const auto room = [share](std::size_t count) {
      return static_cast<std::size_t>(static_cast<double>(count) * (share + 0.2));
    };
    vertices.reserve(room(whole.positions.size()));
    numbers.assign(whole.positions.size(), kUnused);
    submeshes.resize(submeshCount);
    for (std::size_t i = 0; i < whole.submeshes.size(); ++i)
      submeshes[i].reserve(room(whole.submeshes[i].size()));
  }

  std::uint32_t Use(std::uint32_t vertex) {
    if (numbers[vertex] == kUnused) {
      numbers[vertex] = static_cast<std::uint32_t>(vertices.size());
      vertices.push_back(vertex);
    }
    return numbers[vertex];
  }

  void Add(std::size_t submesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Indices& indices = submeshes[submesh];
    indices.push_back(Use(a));
    indices.push_back(Use(b));
    indices.push_back(Use(c));
  }

  /// The whole's vertex for each of the half's, and the other way round.
  Indices vertices;
  /// How many of `vertices`, at their start, lie off the plane on this side: none of them is a crossing.
  std::size_t ownVertices = 0;
  Indices numbers;
  std::vector<Indices> submeshes;
};

class Slicer {
 public:
  Slicer(const Mesh& mesh, glm::dvec3 normal, double offset)
      : mesh_(mesh), axes_(normal), offset_(offset), noise_(NoiseOf(Bounds::Around(mesh.positions))) {}

  std::optional<Halves> Run(std::size_t capSubmesh) {
    if (!ClassifyVertices()) return std::nullopt;
    const double share =
        static_cast<double>(std::ranges::count(sides_, kNegative)) / static_cast<double>(sides_.size());
    const std::size_t submeshCount = std::max(mesh_.submeshes.size(), capSubmesh + 1);
    negative_.Prepare(mesh_, share, submeshCount);
    positive_.Prepare(mesh_, 1 - share, submeshCount);
    // Numbering the vertices in their own order, not as triangles come to them, spares the processor
    // guessing.
    for (std::uint32_t i = 0; i < sides_.size(); ++i) {
      if (sides_[i] != kInPlane) HalfOn(sides_[i]).Use(i);
    }
    negative_.ownVertices = negative_.vertices.size();
    positive_.ownVertices = positive_.vertices.size();
    for (std::size_t i = 0; i < mesh_.submeshes.size(); ++i) DealTriangles(i);

    Indices cap = FillCap();
    Halves halves{.negative = Finish(negative_, cap, capSubmesh, 1)};
    std::ranges::reverse(cap);
    halves.positive = Finish(positive_, cap, capSubmesh, -1);
    return halves;
  }

 private:
  Half& HalfOn(Side side) { return side == kNegative ? negative_ : positive_; }

  double Distance(std::uint32_t vertex) const {
    return glm::dot(axes_.normal, glm::dvec3(mesh_.positions[vertex])) - offset_;
  }

  const Crossing* CrossingAt(std::uint32_t vertex) const {
    return vertex < mesh_.positions.size() ? nullptr : &crossings_[vertex - mesh_.positions.size()];
  }

  Vec3 Position(std::uint32_t vertex) const {
    const Crossing* crossing = CrossingAt(vertex);
    return crossing ? crossing->position : mesh_.positions[vertex];
  }

  /// False when there is nothing to cut, or a number is not finite. Vertices of no triangle count as in the
  /// plane.
  bool ClassifyVertices() {
    sides_.assign(mesh_.positions.size(), kInPlane);
    for (const Indices& indices : mesh_.submeshes) {
      for (const std::uint32_t vertex : indices) sides_[vertex] = kBothSides;
    }
    int reached = kInPlane;
    for (std::uint32_t i = 0; i < sides_.size(); ++i) {
      const double distance = Distance(i);
      if (!std::isfinite(distance)) return false;
      if (sides_[i] == kInPlane) continue;
      reached |= sides_[i] = distance > noise_ ? kPositive : distance < -noise_ ? kNegative : kInPlane;
    }
    return reached == kBothSides;
  }

  void DealTriangles(std::size_t submesh) {
    const Indices& indices = mesh_.submeshes[submesh];
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
      const int sides = sides_[a] | sides_[b] | sides_[c];
      if (sides == kBothSides) {
        Split(submesh, {a, b, c});
      } else {
        Add(sides == kInPlane ? SideBehind(a, b, c) : static_cast<Side>(sides), submesh, a, b, c);
      }
    }
  }

  /// A face in the plane stays with the solid that it bounds.
  Side SideBehind(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
    const glm::dvec3 corner(Position(a));
    const glm::dvec3 facing = glm::cross(glm::dvec3(Position(b)) - corner, glm::dvec3(Position(c)) - corner);
    return glm::dot(facing, axes_.normal) > 0 ? kNegative : kPositive;
  }

  void Add(Side side, std::size_t submesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    HalfOn(side).Add(submesh, a, b, c);
    if (side != kNegative) return;
    const auto noteEdge = [this](std::uint32_t from, std::uint32_t to) {
      if ((sides_[from] | sides_[to]) == kInPlane) border_.insert(border_.end(), {to, from});
    };
    noteEdge(a, b);
    noteEdge(b, c);
    noteEdge(c, a);
  }

  void Split(std::size_t submesh, std::array<std::uint32_t, 3> corners) {
    std::array<std::uint32_t, 5> ring{};
    std::size_t ringSize = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::uint32_t from = corners[i], to = corners[(i + 1) % 3];
      ring[ringSize++] = from;
      if ((sides_[from] | sides_[to]) == kBothSides) ring[ringSize++] = Cross(from, to);
    }
    for (const Side side : {kNegative, kPositive}) {
      std::array<std::uint32_t, 4> part{};
      const auto belongs = [&](std::uint32_t vertex) { return (sides_[vertex] | side) == side; };
      const auto end = std::copy_if(ring.begin(), ring.begin() + ringSize, part.begin(), belongs);
      for (auto last = part.begin() + 2; last < end; ++last) {
        const Vec3 a = Position(part[0]), b = Position(last[-1]), c = Position(*last);
        if (a != b && b != c && c != a) Add(side, submesh, part[0], last[-1], *last);
      }
    }
  }

  /// Always measured from the negative end, so that both sides of a seam get the same position.
  std::uint32_t Cross(std::uint32_t from, std::uint32_t to) {
    if (sides_[from] == kPositive) std::swap(from, to);
    const auto [number, isNew] =
        crossingOfEdge_.Find(std::uint64_t{from} << 32 | to, static_cast<std::uint32_t>(sides_.size()));
    if (isNew) {
      const double t = Distance(from) / (Distance(from) - Distance(to));
      const glm::dvec3 start(mesh_.positions[from]), end(mesh_.positions[to]);
      crossings_.push_back({from, to, static_cast<float>(t), Vec3(start + (end - start) * t)});
      sides_.push_back(kInPlane);
      negative_.numbers.push_back(kUnused);
      positive_.numbers.push_back(kUnused);
    }
    return number;
  }

  /// The negative half's cap, of places in `border_`.
  Indices FillCap() const {
    std::vector<Vec3> ends(border_.size());
    std::ranges::transform(border_, ends.begin(), [this](std::uint32_t vertex) { return Position(vertex); });
    Indices shells;
    return FillSection(ends, axes_, noise_, [&](std::uint32_t end) {
      if (shells.empty()) shells = LabelShells(mesh_);
      const Crossing* crossing = CrossingAt(border_[end]);
      return shells[crossing ? crossing->from : border_[end]];
    });
  }

  /// `facing` is 1 when the cap faces along the plane's normal, and -1 when against it.
  Mesh Finish(Half& half, const Indices& cap, std::size_t capSubmesh, float facing) const {
    const std::size_t firstOfCap = half.vertices.size();
    Indices numbers(border_.size(), kUnused);
    for (const std::uint32_t end : cap) {
      if (numbers[end] == kUnused) {
        numbers[end] = static_cast<std::uint32_t>(half.vertices.size());
        half.vertices.push_back(border_[end]);
      }
      half.submeshes[capSubmesh].push_back(numbers[end]);
    }

    Mesh mesh = Assemble(half);
    for (std::size_t i = firstOfCap; i < mesh.positions.size(); ++i) {
      const glm::dvec3 position(mesh.positions[i]);
      if (!mesh.normals.empty()) mesh.normals[i] = Vec3(axes_.normal) * facing;
      if (!mesh.colors.empty()) mesh.colors[i] = kOne;
      if (!mesh.uvs.empty()) mesh.uvs[i] = Vec2(glm::dot(position, axes_.u), glm::dot(position, axes_.v));
      if (!mesh.tangents.empty()) mesh.tangents[i] = Vec4(Vec3(axes_.u), facing);
    }
    return mesh;
  }

  Mesh Assemble(Half& half) const {
    const auto gather = [&]<class Value>(const std::vector<Value>& values, auto blend) {
      std::vector<Value> gathered(values.empty() ? 0 : half.vertices.size());
      std::size_t i = 0;
      for (const std::size_t own = std::min(half.ownVertices, gathered.size()); i < own; ++i)
        gathered[i] = values[half.vertices[i]];
      for (; i < gathered.size(); ++i) {
        const Crossing* at = CrossingAt(half.vertices[i]);
        gathered[i] = at ? blend(values[at->from], values[at->to], *at) : values[half.vertices[i]];
      }
      return gathered;
    };
    const auto linear = [](auto from, auto to, const Crossing& at) { return from + (to - from) * at.t; };
    const auto direction = [&](Vec3 from, Vec3 to, const Crossing& at) {
      const Vec3 blended = Normalized(linear(from, to, at));
      return blended == kZero ? from : blended;
    };
    const auto tangent = [&](Vec4 from, Vec4 to, const Crossing& at) {
      return Vec4(direction(Vec3(from), Vec3(to), at), from.w);
    };
    const auto weights = [](auto& from, auto& to, const Crossing& at) { return Mix(from, to, at.t); };
    return {.positions = gather(mesh_.positions, [](Vec3, Vec3, const Crossing& at) { return at.position; }),
            .normals = gather(mesh_.normals, direction),
            .colors = gather(mesh_.colors, linear),
            .uvs = gather(mesh_.uvs, linear),
            .tangents = gather(mesh_.tangents, tangent),
            .boneWeights = gather(mesh_.boneWeights, weights),
            .bindPoses = mesh_.bindPoses,
            .submeshes = std::move(half.submeshes)};
  }

  const Mesh& mesh_;
  SectionAxes axes_;
  double offset_;
  double noise_;

  /// Of each vertex and crossing.
  std::vector<Side> sides_;
  std::vector<Crossing> crossings_;
  CrossingTable crossingOfEdge_;
  Half negative_;
  Half positive_;
  /// The two ends of each edge that the negative half has in the plane, reversed, as its cap runs along them.
  Indices border_;
};

}  // namespace

std::optional<Halves> SliceMesh(const Mesh& mesh, const Plane& plane, std::size_t capSubmesh) {
  CheckMesh(mesh);
  const double length = glm::length(glm::dvec3(plane.normal));
  if (length == 0) return std::nullopt;
  return Slicer(mesh, glm::dvec3(plane.normal) / length, plane.offset / length).Run(capSubmesh);
}

}  // namespace kitbloom
