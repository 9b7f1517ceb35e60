/*
 * Checks the steps of a mesh cut one by one, then the cut as a whole. A triangle is split at the
 * plane, the split triangles are gathered into parts by shared corners, the segments along the
 * plane are chained into loops, and each loop is closed by a fan. CutIntoParts does the whole job,
 * so its tests look at closedness, volume and cap normals rather than at single vertices. The
 * containers that the steps use, and the pool that lends them, come first.
 */
#include <algorithm>
#include <limits>

#include "engine/math/random.h"
#include "mesh_cut/steps/cap_fan.h"
#include "mesh_cut/steps/cap_loops.h"
#include "mesh_cut/steps/connected_parts.h"
#include "mesh_cut/steps/multi_part_cut.h"
#include "support/near.h"
#include "support/sample_meshes.h"

namespace kitbloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Four points a quarter turn apart on the unit circle in the plane y = 0, so that they form a ring
// in this order.
constexpr Vec3 kA{1, 0, 0}, kB{0, 0, 1}, kC{-1, 0, 0}, kD{0, 0, -1};

TEST(BetterLinkedList, SplicesAndRefillsItsNodesOnceCleared) {
  BetterLinkedList<int> list, empty, tail(3, 4, 5);
  EXPECT_THAT(list.ToList(), IsEmpty());
  list.AddRange(empty);
  list.AddRange(std::vector{1, 2});
  list.AddRange(tail);
  empty.AddRange(tail);
  EXPECT_THAT(list.ToList(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(empty.ToList(), ElementsAre(3, 4, 5));
  // Both lists end in the same node: adding a linked list links its nodes in and copies nothing.
  EXPECT_EQ(list.end, tail.end);

  list.Clear();
  EXPECT_THAT(list.ToList(), IsEmpty());
  list.Add(7);
  EXPECT_THAT(list.ToList(), ElementsAre(7));
  // Count tells the nodes held, not the values in use. Clear keeps all five, and 7 refills the
  // first. The next 200,000 values refill the other four and need 199,996 new nodes, which makes
  // 200,001.
  EXPECT_EQ(list.Count, 5);
  list.AddRange(std::vector(200'000, 8));
  EXPECT_EQ(list.Count, 200'001);
}

TEST(OrderedHashSet, HoldsExactPositionsOnceAndInOrder) {
  ListPooler pooler;
  PositionSet set = pooler.GetPooledHashSet(kZero, kA, kB);
  // Negative zero equals zero, so this is a duplicate, and Add throws on those. ConcatIt skips
  // them instead.
  EXPECT_THROW(set.Add(-kZero), std::invalid_argument);
  EXPECT_FALSE(set.Contains({std::nextafter(1.f, 2.f), 0, 0}));

  const Vec3 nan(std::numeric_limits<float>::quiet_NaN());
  // The first set adds D and C after 0, A and B, which makes five. NaN equals nothing, itself
  // included, so both NaNs go in and make seven. Joining the set to itself must add nothing, not
  // even the NaNs again.
  set.ConcatIt(pooler.GetPooledHashSet(kD, kA, kC))
      .ConcatIt(pooler.GetPooledHashSet(nan, nan, kC))
      .ConcatIt(set);
  EXPECT_EQ(set.Count(), 7);
  EXPECT_THAT((std::vector{set[2], set[3], set[4]}), ElementsAre(kB, kD, kC));
  EXPECT_THROW(set[7], std::out_of_range);
}

TEST(ListPooler, HandsBackTheLastContainerGivenWithNothingLeftInIt) {
  ListPooler pooler;
  std::vector<Vec3> first(10), second(10);
  // Moving a vector keeps its buffer, so this address shows later which of the two lists came
  // back.
  const Vec3* storage = second.data();
  pooler.PoolList(std::move(first));
  pooler.PoolList(std::move(second));
  pooler.PoolList(pooler.GetPooledLinkedListVector3(kD, kD, kD));
  pooler.PoolHashSet(pooler.GetPooledHashSet(kA, kB, kD));

  const std::vector<Vec3> taken = pooler.GetPooledListVector3(kA, kB, kC);
  EXPECT_EQ(taken.data(), storage);
  EXPECT_THAT(taken, ElementsAre(kA, kB, kC));
  EXPECT_THAT(pooler.GetPooledLinkedListVector3(kA, kB, kC).ToList(), ElementsAre(kA, kB, kC));
  EXPECT_FALSE(pooler.GetPooledHashSet(kA, kB, kC).Contains(kD));
}

TEST(TriangleSplit, ListsEachPolygonInTheTrianglesWinding) {
  // Corners are '0' to '2', and the crossings of the edges that leave them 'a' to 'c'.
  const struct {
    Vec3 heights;
    std::string up, down, edge;
  } cases[] = {{{1, -1, -1}, "0ac", "a12c", "ac"}, {{1, 1, -1}, "1bc0", "b2c", "bc"},
               {{1, -1, 1}, "0ab2", "a1b", "ab"},  {{-1, 1, 1}, "a12c", "0ac", "ac"},
               {{-1, -1, 1}, "b2c", "1bc0", "bc"}, {{-1, 1, -1}, "a1b", "0ab2", "ab"}};
  for (const auto& [heights, up, down, edge] : cases) {
    CutTriangle triangle;
    // The uv repeats x and z of the position, so the expected uv of a crossing can be read from
    // its expected position.
    for (int i = 0; i < 3; ++i) triangle[i] = {.position = {i, heights[i], i * i}, .uv = {i, i * i}};
    // All heights are 1 or -1, so each crossing is the middle of its edge. For heights 1, -1, -1,
    // 'a' is (0.5, 0, 0.5) and 'c' is (1, 0, 2).
    const auto at = [&](char name) {
      if (name <= '2') return triangle[name - '0'].position;
      return (triangle[name - 'a'].position + triangle[(name - 'a' + 1) % 3].position) / 2.f;
    };
    const CrossingFlags flags = DoesTriIntersectPlane({}, at('0'), at('1'), at('2'));
    const TriangleSplit split = TriIntersectionPoints({}, flags, triangle);

    // The edge runs the same way whichever side is up: heights 1, -1, -1 and -1, 1, 1 both give
    // "ac".
    EXPECT_EQ(std::pair(split.edge.start, split.edge.end), std::pair(at(edge[0]), at(edge[1])));
    for (const auto& [polygon, names] : {std::pair(split.up, up), std::pair(split.down, down)}) {
      ASSERT_EQ(polygon.count, names.size());
      for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(polygon.corners[i].position, at(names[i])) << names;
        EXPECT_THAT(polygon.corners[i].uv, IsNear(Vec2(at(names[i]).x, at(names[i]).z))) << names;
      }
    }
  }
}

TEST(TriangleSplit, GivesATriangleWithoutAreaFiniteAttributes) {
  // All three corners lie on one line, so weights taken from areas would divide by zero. The
  // crossing at y = 0 is halfway from uv (1, 0) to (0, 0).
  const CutTriangle line{
      CutVertex{.position = kUp, .uv = {1, 0}}, {.position = -kUp}, {.position = -2.f * kUp}};
  EXPECT_EQ(TriIntersectionPoints({}, {true, false, true}, line).up.corners[1].uv, Vec2(0.5f, 0));
}

TEST(ConnectedParts, MergeIntoTheFirstTouchedAndFillGapsFromTheEnd) {
  Mesh vertices;
  ConnectedParts side(vertices);
  const auto add = [&](float tag, Vec3 a, Vec3 b, Vec3 c, bool isBody) {
    const auto first = static_cast<std::uint32_t>(vertices.positions.size());
    vertices.positions.insert(vertices.positions.end(), {a, b, c});
    vertices.uvs.resize(first + 3, Vec2(tag));
    side.AddTriToCorrectMeshObject({first, first + 1, first + 2}, isBody);
  };
  for (const float x : {0, 1, 2, 3, 4, 5}) add(x, {x, 0, 0}, {x, 1, 0}, {x, 0, 1}, true);
  // This touches parts 0, 2 and 3 of the six, and all go into part 0. Part 3 is taken out first
  // and part 5 fills its place; then part 2 goes and part 4 fills that. The order left is 0, 1, 4,
  // 5.
  add(9, {2, 0, 0}, {0, 0, 0}, {3, 0, 0}, false);
  // Two equal corners make this triangle degenerate, and it is dropped: tag 8 appears in no part.
  add(8, kD, kD, kC, true);
  add(7, {5, 0, 0}, kD, kC, true);

  ListPooler pooler;
  const std::vector<ProtoPart> parts = side.CreateBodyTris(pooler);
  std::vector<std::vector<float>> tags(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t k = 0; k < parts[i].vertices.uvs.size(); k += 3)
      tags[i].push_back(parts[i].vertices.uvs[k].x);
  }
  EXPECT_EQ(tags, (std::vector<std::vector<float>>{{0, 9, 3, 2}, {1}, {4}, {5, 7}}));
  // Triangles that are not body have their own list. Its indices count within the part, where tag
  // 0 holds vertices 0 to 2 and tag 9 holds 3 to 5.
  EXPECT_THAT(*parts[0].tris.SubmeshTris, ElementsAre(3, 4, 5));
}

TEST(CapLoops, ChainSegmentsInTheOrderOfTheScan) {
  // A gap of 1e-6 still joins two ends, while one of 2e-5 leaves the chain open, and open chains
  // are dropped. Points are listed as the scan finds them, not always round the ring: in the third
  // case D-A comes before B-C, so D precedes C.
  const Vec3 near = kD + kUp * 1e-6f, far = kD + kUp * 2e-5f, e = kUp, f = 2.f * kUp, g = kOne;
  const std::pair<std::vector<Edge>, std::vector<std::vector<Vec3>>> cases[] = {
      {{{kA, kB}, {kC, kB}, {kD, kC}, {kA, kD}}, {{kA, kB, kC, kD}}},
      {{{kA, kB}, {kC, kD}, {kB, kC}, {kD, kA}}, {{kA, kB, kC, kD}}},
      {{{kA, kB}, {kD, kA}, {kB, kC}, {kC, kD}}, {{kA, kB, kD, kC}}},
      {{{kA, kA}, {kA, kB}, {kB, kC}, {kC, kD}, {near, kA}}, {{kA, kB, kC, kD}}},
      {{{kA, kB}, {kB, kC}, {kC, kD}, {far, kA}, {e, f}, {f, g}, {g, e}}, {{e, f, g}}},
      {{{kA, kB}}, {}},
  };
  for (const auto& [edges, expected] : cases) {
    std::vector<std::vector<Vec3>> outlines;
    for (const EdgeChain& chain : GroupConnectedCenterVerts(edges)) outlines.push_back(chain.points);
    EXPECT_EQ(outlines, expected);
  }
}

TEST(CapFan, RunsRoundTheRingByAngle) {
  EXPECT_THAT(SortedRing(IntersectionLoop({kA, kB, kC, kD}), kUp), ElementsAre(kD, kA, kB, kC));
  EXPECT_THAT(SortedRing(IntersectionLoop({kA, kB, kC, kD}), -kUp), ElementsAre(kC, kB, kA, kD));
  Indices fans;
  // The ring is vertices 5 to 7 and the centre is the one after them, 8. The last triangle wraps
  // from 7 to 5. The flag picks the winding.
  AppendFan(fans, 5, 3, true);
  AppendFan(fans, 0, 3, false);
  EXPECT_THAT(fans, ElementsAre(5, 6, 8, 6, 7, 8, 7, 5, 8, 0, 3, 1, 1, 3, 2, 2, 3, 0));
}

TEST(MultiPartCut, ClosesConvexShapesWithOutwardCapsAlongEveryAxisAndThroughVertices) {
  ListPooler pooler;
  Random random(1);
  std::vector<Vec3> normals{kRight,        -kRight,        kUp,           -kUp,     kForward, -kForward,
                            {1, 1e-8f, 0}, {0, -4e-8f, 1}, {1, 0, 1e-7f}, {1, 1, 0}};
  for (int i = 0; i < 6; ++i) normals.push_back(random.InsideUnitSphere());
  for (const Mesh& shape : {BlocksMesh({"#"}), BallMesh(12)}) {
    for (const Vec3 normal : normals) {
      for (const Vec3 point : {kZero, Vec3(0.1f, 0.2f, -0.15f)}) {
        SCOPED_TRACE(testing::PrintToString(normal) + testing::PrintToString(point));
        const std::vector<CutPart> parts = CutIntoParts(shape, {Normalized(normal), point}, pooler);
        ASSERT_EQ(parts.size(), 2);
        EXPECT_TRUE(IsClosed(parts[0].mesh) && IsClosed(parts[1].mesh));
        EXPECT_NEAR(VolumeOf(parts[0].mesh) + VolumeOf(parts[1].mesh), VolumeOf(shape), 1e-4);
        // Part 0 lies on the side the normal points to, so its cap faces against the normal. Cap
        // vertices come last, hence back().
        EXPECT_THAT(parts[0].mesh.normals.back(), IsNear(-Normalized(normal)));
        EXPECT_THAT(parts[1].mesh.normals.back(), IsNear(Normalized(normal)));
      }
    }
  }
}

TEST(MultiPartCut, LeavesAnOpenOutlineUncappedAndAPlaneAlongAFaceCutsNothing) {
  ListPooler pooler;
  Mesh box = BlocksMesh({"#"});
  // The top face of the box is at y = 0.5, exactly in this plane, so nothing lies above it.
  EXPECT_THAT(CutIntoParts(box, {kUp, kUp / 2.f}, pooler), IsEmpty());

  // Thirty indices are ten triangles, two short of a closed box, so the outline at y = 0 has a
  // gap. The box is still parted, but the cap's submesh stays empty.
  box.submeshes[0].resize(30);
  const std::vector<CutPart> parts = CutIntoParts(box, {}, pooler);
  ASSERT_EQ(parts.size(), 2);
  EXPECT_THAT(parts[0].mesh.submeshes[1], IsEmpty());
}

}  // namespace
}  // namespace kitbloom
