/*
 * Cuts sample, random and damaged meshes by planes and checks that what comes back is closed, lies
 * on its own side and adds up to the whole. ExpectSoundHalves holds these checks and measures the
 * cap with InwardArea, which reads the last submesh, so a cut checked that way must put its cap
 * there and nowhere else. The random tests seed their generators with constants, so a failure
 * repeats from run to run.
 */
#include "engine/geometry/slicer.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/geometry/weld.h"
#include "engine/math/random.h"
#include "support/near.h"
#include "support/sample_meshes.h"

namespace kitbloom {
namespace {

// Reversing the whole index list turns each triangle round as well as their order: 0 1 2 3 4 5
// becomes 5 4 3 2 1 0. Normals stay as they were.
Mesh InsideOut(Mesh mesh) {
  std::ranges::reverse(mesh.submeshes[0]);
  return mesh;
}

Mesh Cube() {
  return BlocksMesh({"#"});
}

// The profile ends at the point where it began, which closes the wall between the two radii.
Mesh Tube(float inner, float outer) {
  return TurnedMesh({{inner, -1}, {outer, -1}, {outer, 1}, {inner, 1}, {inner, -1}}, 12);
}

/// The area of the last submesh's triangles that face against `outward`. With a closed mesh, none of it means
/// that the cap covers the section exactly once for each shell.
double InwardArea(const Mesh& half, Vec3 outward) {
  const Indices& cap = half.submeshes.back();
  const auto corner = [&](std::size_t i) { return glm::dvec3(half.positions[cap[i]]); };
  double area = 0;
  for (std::size_t i = 0; i < cap.size(); i += 3) {
    const glm::dvec3 facing = glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
    // Half the cross product's length is the triangle's area. A triangle that faces along
    // `outward` comes out negative and counts as zero, so it cannot cancel one that faces the
    // wrong way.
    area += std::max(0.0, -glm::dot(facing, glm::normalize(glm::dvec3(outward))) / 2);
  }
  return area;
}

void ExpectSoundHalves(const Mesh& whole, const Plane& plane, const Halves& halves,
                       double inwardArea = 1e-12) {
  for (const auto& [half, side] : {std::pair(&halves.negative, -1.f), std::pair(&halves.positive, 1.f)}) {
    EXPECT_TRUE(IsClosed(*half));
    // A cap faces away from its own half: along the normal for the negative half, against it for
    // the positive one.
    EXPECT_LE(InwardArea(*half, plane.normal * -side), inwardArea);
    EXPECT_TRUE(
        std::ranges::all_of(half->positions, [&](Vec3 p) { return plane.Distance(p) * side > -1e-4f; }));
  }
  EXPECT_NEAR(VolumeOf(halves.negative) + VolumeOf(halves.positive), VolumeOf(whole), 1e-4);
}

TEST(Slicer, MakesClosedHalvesOfAnyClosedShapeWhereverThePlaneMeetsIt) {
  const std::pair<const char*, Mesh> shapes[] = {
      {"cube", Cube()},
      {"ball", BallMesh(8)},
      {"ring", RingMesh(8)},
      {"cup", TurnedMesh({{0, -1}, {1, -1}, {1, 1}, {0.7f, 1}, {0.7f, 0}, {0, 0}}, 8)},
      {"comb", BlocksMesh({"#.#.#", "#.###", "###.#"})},
      {"holes", BlocksMesh({"#######", "#.#.#.#", "#######", "#.#...#", "#######"})},
      {"corners that touch", BlocksMesh({".###", "#.##", "##.#", "###."})},
      {"hollow with a kernel",
       Merged({Moved(Cube(), kZero, kNoRotation, Vec3(3)), InsideOut(BallMesh(8)), Cube()})},
      {"overlapping", Merged({Cube(), Moved(BallMesh(8), {0.5f, 0.5f, 0}), Tube(0.25f, 0.75f)})},
      {"wall to wall", Merged({Cube(), Moved(Cube(), kRight), Moved(Cube(), kUp)})},
      {"twice over", Merged({Tube(0.5f, 1), Tube(0.5f, 1)})},
  };
  Random random(1);
  for (const auto& [name, mesh] : shapes) {
    std::vector<Plane> planes;
    for (const Vec3 normal : {kRight, -kUp, kForward, Vec3(1, 1, 0), Vec3(1, -1, 1)}) {
      // The cube's faces lie half a unit from its center, so offsets of -0.5 and 0.5 along an axis
      // lay the plane right on a face.
      for (const float offset : {-0.5f, 0.f, 0.5f}) planes.push_back({normal, offset});
    }
    for (int i = 0; i < 10; ++i) {
      // A plane through one of the mesh's own corners makes the cut pass through existing vertices
      // and not just across edges.
      planes.push_back(Plane::Through(random.Pick(mesh.positions), random.InsideUnitSphere()));
    }
    for (const Plane& plane : planes) {
      SCOPED_TRACE(name + testing::PrintToString(Vec4(plane.normal, plane.offset)));
      const auto reaches = [&](float side) {
        return std::ranges::any_of(mesh.positions, [&](Vec3 p) { return plane.Distance(p) * side > 1e-4f; });
      };
      const std::optional<Halves> halves = SliceMesh(mesh, plane, 1);
      // Halves are due exactly when corners lie clearly beyond the plane on both sides. A plane
      // that merely touches a face of the cube must give none.
      ASSERT_EQ(halves.has_value(), reaches(-1) && reaches(1));
      if (halves) ExpectSoundHalves(mesh, plane, *halves);
    }
  }
}

TEST(Slicer, CutsItsOwnPiecesAgainAndAgain) {
  Random random(2);
  for (int game = 0; game < 4; ++game) {
    std::vector<Mesh> shells;
    for (const Mesh& shell :
         {BlocksMesh({"##", "#."}), BallMesh(12), RingMesh(12), Tube(0.5f, 0.7f), Cube()}) {
      // Shifts of at most one unit leave the shells tangled in one another, so the caps have to
      // cope with overlapping sections.
      shells.push_back(Moved(shell, random.InsideUnitSphere(), FromEuler(random.InsideUnitSphere() * 90.f)));
    }
    std::vector<Mesh> pieces{Merged(shells)};
    // Each round cuts one piece and appends two, so 15 rounds cut four whole generations: 1 + 2 +
    // 4 + 8.
    for (std::size_t next = 0; next < 15; ++next) {
      const Mesh piece = pieces[next];
      const Plane plane = Plane::Through(Bounds::Around(piece.positions).Center(), random.InsideUnitSphere());
      // A submesh for each cut keeps the newest cap apart.
      const std::optional<Halves> halves = SliceMesh(piece, plane, piece.submeshes.size());
      ASSERT_TRUE(halves);
      ExpectSoundHalves(piece, plane, *halves, 1e-6);
      // The half already ends at this plane, with its cap lying in it, so a second cut finds
      // nothing beyond.
      EXPECT_FALSE(SliceMesh(halves->negative, plane, 1));
      pieces.insert(pieces.end(), {halves->negative, halves->positive});
    }
  }
}

TEST(Slicer, LeavesAHoleToItsOwnShellWhenAnAxleFillsIt) {
  // The axle reaches 0.5 from the center and the hole just 0.3, so the two shells overlap at the
  // cut.
  const Mesh wheel = Merged({Tube(0.3f, 1), Moved(Cube(), kZero, kNoRotation, {1, 3, 1})});
  const Mesh half = SliceMesh(wheel, {kUp, 0.2f}, 1)->negative;

  const Indices shells = LabelShells(half);
  // Two labels mean that the tube and the axle are still separate shells after capping.
  EXPECT_EQ(std::set(shells.begin(), shells.end()).size(), 2);
}

TEST(Slicer, BlendsAttributesAndKeepsAllCapsInOneSubmesh) {
  // The first plane's normal has length 2, so 2y = 0.5 puts the cut at y = 0.25. That leaves 0.25
  // of height above it, and the second cut at x = 0.1 leaves 0.6 of width.
  const Plane first{kUp * 2.f, 0.5f}, second{kRight, 0.1f};
  const Mesh upper = SliceMesh(Cube(), first, 1)->positive;
  const Mesh piece = SliceMesh(upper, second, 1)->negative;

  EXPECT_NEAR(VolumeOf(piece), 0.25 * 0.6, 1e-6);
  ASSERT_EQ(piece.submeshes.size(), 2);
  for (const std::uint32_t i : piece.submeshes[0]) {
    // The sample's colors and uvs are linear in position, so corners made by the cut match these
    // formulas only if they are blended in the same proportion as their positions.
    EXPECT_THAT(piece.colors[i], IsNear(piece.positions[i] * 0.1f + 0.5f));
    EXPECT_THAT(piece.uvs[i], IsNear(Vec2(piece.positions[i])));
  }
  for (const std::uint32_t i : piece.submeshes[1]) {
    EXPECT_EQ(piece.colors[i], kOne);
    EXPECT_THAT(piece.normals[i], testing::AnyOf(-kUp, kRight));
  }
  // The same cut made again must give an equal mesh, down to the order of its corners.
  EXPECT_EQ(SliceMesh(upper, second, 1)->negative, piece);
}

TEST(Slicer, CapsASeamWhoseSidesWereRoundedApart) {
  Mesh ball = BallMesh();
  Random random(3);
  // Each corner moves by itself, so corners that shared a place along a seam no longer match
  // exactly.
  for (Vec3& position : ball.positions) position += random.InsideUnitSphere() * 2e-7f;
  const Halves halves = SliceMesh(ball, {{0.1f, 1, 0.2f}, 0.3f}, 1).value();
  EXPECT_NEAR(VolumeOf(halves.negative),
              VolumeOf(SliceMesh(BallMesh(), {{0.1f, 1, 0.2f}, 0.3f}, 1)->negative), 1e-4);
}

TEST(Slicer, DoesNotLetSmallCreasesSpoilAWholeCap) {
  Mesh ring = RingMesh(40);
  for (Vec3& position : ring.positions)
    position += Random(PositionHash()(position)).InsideUnitSphere() * 0.06f;
  for (int step = -6; step <= 6; ++step) {
    const Plane plane{kUp, static_cast<float>(step) * 0.04f};
    EXPECT_LT(InwardArea(SliceMesh(ring, plane, 1)->negative, kUp), 0.02) << step;
  }
}

TEST(Slicer, KeepsTangledShellsClosedAndSurvivesOpenOnes) {
  Random random(4);
  for (int round = 0; round < 60; ++round) {
    Mesh tangle{.submeshes = {{}}};
    // Rounding to whole coordinates makes points coincide and puts many of them exactly on a plane
    // through the origin.
    for (int i = 0; i < 12; ++i) tangle.positions.push_back(glm::round(random.InsideUnitSphere() * 3.f));
    for (int i = 0; i < 8; ++i) {
      const Indices corner = {0u + i, 0u + random.Range(0, 12), 0u + random.Range(0, 12),
                              0u + random.Range(0, 12)};
      // These four triangles run along each edge of a tetrahedron once in each direction, so the
      // shell stays closed even where random corners repeat.
      for (const int k : {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0}) tangle.submeshes[0].push_back(corner[k]);
    }
    const Plane plane{round % 2 == 0 ? kUp : random.InsideUnitSphere(), 0};
    if (const auto halves = SliceMesh(tangle, plane, 1)) {
      EXPECT_TRUE(IsClosed(halves->negative) && IsClosed(halves->positive)) << round;
    }
    // The eight tetrahedra have 32 triangles and at most 31 are kept, so at least one is lost and
    // shells may be left open.
    tangle.submeshes[0].resize(3 * random.Range(0, 32));
    EXPECT_NO_THROW(SliceMesh(tangle, plane, 1));
  }
}

TEST(Slicer, RefusesWhatIsNoMeshOrNoPlane) {
  Mesh cube = Cube();
  EXPECT_FALSE(SliceMesh({}, {}, 0));
  EXPECT_FALSE(SliceMesh(cube, {kZero, 0}, 1));
  cube.positions[3].x = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(SliceMesh(cube, {}, 1));
  // With four corners to each of six faces, the indices run from 0 to 23. A bad index must throw,
  // though the NaN that is still there would by itself just give no halves.
  cube.submeshes[0][5] = 24;
  EXPECT_THROW(SliceMesh(cube, {}, 1), std::invalid_argument);
}

}  // namespace
}  // namespace kitbloom
