/*
 * Cuts a mesh by one plane after another and records each division as text. PlanCut hands the cuts
 * in turn to a planner, which picks the pieces that a plane concerns, rounds the plane to one
 * decimal, slices with the rounded plane, and appends normal, point and piece number to three
 * lists. A number refers to the list of pieces as it stood at that moment, so the order of the
 * cuts, and of the halves within a cut, is part of the result.
 */
#include "bake/model/authored_cut.h"

#include <algorithm>
#include <cmath>

#include "bake/rule.h"
#include "engine/geometry/slicer.h"

namespace kitbloom {
namespace {

/// A plane that leaves less than this on one side would only shave off a crumb. Scene units.
constexpr float kThinnestPiece = 0.15f;

struct Piece {
  SharedMesh mesh;
  /// What the game measures this piece's cut from.
  Vec3 pivot = kZero;
  /// The cuts so far that bound it, each facing the piece.
  std::vector<Plane> walls;

  // The uncut mesh has no walls and so holds any point. A point exactly on a wall belongs to both
  // sides.
  bool Holds(Vec3 point) const {
    return std::ranges::all_of(walls, [&](const Plane& wall) { return wall.Distance(point) >= 0; });
  }

  bool IsCrossedBy(const Plane& plane) const {
    const auto reaches = [&](float side) {
      return std::ranges::any_of(mesh->positions,
                                 [&](Vec3 p) { return side * plane.Distance(p) > kThinnestPiece; });
    };
    return reaches(1) && reaches(-1);
  }
};

/// Stored vectors keep one decimal.
Vec3 AsStored(Vec3 v) {
  // Adding zero turns -0 into 0: -0.04 rounds to -0, which would be written as "-0.0".
  return glm::round(v * 10.f) / 10.f + 0.f;
}

/// The storable point near the origin that lies closest to the plane.
Vec3 StoredPointOn(const Plane& plane) {
  constexpr int kSide = 7;
  const Vec3 foot = AsStored(plane.normal * plane.offset);
  Vec3 best = foot;
  for (int i = 0; i < kSide * kSide * kSide; ++i) {
    const Vec3 point =
        AsStored(foot + Vec3(glm::ivec3(i % kSide, i / kSide % kSide, i / kSide / kSide) - kSide / 2) / 10.f);
    if (std::abs(plane.Distance(point)) < std::abs(plane.Distance(best)) - 1e-4f) best = point;
  }
  return best;
}

class CutPlanner {
 public:
  explicit CutPlanner(const SharedMesh& mesh) : capSubmesh_(mesh->submeshes.size()), pieces_{{mesh}} {}

  /// Returns whether it cut anything.
  bool Apply(const SliceModel::PlannedCut& cut) {
    const Plane plane = Plane::Through(cut.point, cut.normal);
    const std::size_t before = pieces_.size();
    for (std::size_t seen = 0, index = 0; seen < before; ++seen) {
      // Divide removes the piece at `index` and appends its halves, so the next piece slides into
      // the same place and `index` must stay. With A, B, C and a plane through A and C, the list
      // becomes B, C, A-, A+ and then B, A-, A+, C-, C+. `seen` stops the loop before the new
      // halves.
      const Piece& piece = pieces_[index];
      if (!(cut.everyPiece || piece.Holds(cut.point)) || !piece.IsCrossedBy(plane) || !Divide(index, plane)) {
        ++index;
      } else if (!cut.everyPiece) {
        break;
      }
    }
    return pieces_.size() > before;
  }

  AuthoredCut Finish() const {
    AuthoredCut result;
    result.text = fmt::format(R"(<?xml version="1.0" encoding="utf-8"?>
<FixedSliceData>
  <FixedCutDirection>{}</FixedCutDirection>
  <FixedCutLocalPos>{}</FixedCutLocalPos>
  <FixedSequencePartCut>{}</FixedSequencePartCut>
</FixedSliceData>
)",
                              normals_, points_, indices_);
    for (const Piece& piece : pieces_) result.pieces.push_back(piece.mesh);
    return result;
  }

 private:
  bool Divide(std::size_t index, const Plane& wanted) {
    // A copy, because its walls are still needed after the erase below.
    const Piece piece = pieces_[index];
    // A normal may have any length, and a long one loses less to rounding.
    const Vec3 normal = AsStored(wanted.normal * 10.f);
    const Vec3 point = StoredPointOn({wanted.normal, -wanted.Distance(piece.pivot)});
    // Slicing with the rounded values, not with `wanted`, makes later pivots, walls and piece
    // numbers follow from what is written.
    const Plane plane = Plane::Through(piece.pivot + point, normal);
    std::optional<Halves> halves = SliceMesh(*piece.mesh, plane, capSubmesh_);
    if (!halves) return false;

    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(index));
    // The wall is turned round for the negative half, so that distances inside either half are not
    // negative.
    AddHalf(std::move(halves->negative), piece.walls, {-plane.normal, -plane.offset});
    AddHalf(std::move(halves->positive), piece.walls, plane);
    const char* separator = indices_.empty() ? "" : ":";
    const auto text = [&](Vec3 v) {
      return fmt::format("{}({:.1f}, {:.1f}, {:.1f})", separator, v.x, v.y, v.z);
    };
    normals_ += text(normal);
    points_ += text(point);
    indices_ += separator + std::to_string(index);
    return true;
  }

  void AddHalf(Mesh mesh, std::vector<Plane> walls, const Plane& wall) {
    const SharedMesh shared = Share(std::move(mesh));
    walls.push_back(wall);
    pieces_.push_back({shared, shared->bounds.Center(), std::move(walls)});
  }

  std::size_t capSubmesh_;
  std::vector<Piece> pieces_;
  std::string normals_, points_, indices_;
};

}  // namespace

AuthoredCut PlanCut(const SharedMesh& mesh, std::span<const SliceModel::PlannedCut> cuts) {
  CutPlanner planner(mesh);
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    RequireRule(Normalized(cuts[i].normal) != kZero && planner.Apply(cuts[i]),
                "the plane of cut {} misses its piece", i + 1);
  }
  return planner.Finish();
}

}  // namespace kitbloom
