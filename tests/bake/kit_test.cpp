/*
 * Builds shapes with the modelling kit and measures the results instead of comparing them point by
 * point. Volume and Area reduce a shape's faces to single numbers, which the tests hold against
 * values worked out by hand, with tolerances because round forms are made of flat faces. The last
 * test adds occlusion to a small room and reads the darkening from the corner colours.
 */
#include "bake/kit/kit.h"

#include <gmock/gmock.h>

#include "bake/kit/refine.h"
#include "bake/model/occlusion.h"
#include "bake/model/shell_mesh.h"
#include "support/near.h"

namespace kitbloom {
namespace {

// Sums the signed tetrahedra between the origin and the faces. AreaNormal is twice as long as the
// face's area, so each dot product is six times a tetrahedron's volume. The sum holds for a closed
// shell wherever it stands, and is negative if the faces are wound inwards.
float Volume(const Shape& shape) {
  float sixfold = 0;
  for (const Shape::Face& face : shape.faces)
    sixfold += glm::dot(shape.points[face[0].point], AreaNormal(shape, face));
  return sixfold / 6;
}

/// The area of the faces that count.
float Area(const Shape& shape, const std::function<bool(const Shape::Face&)>& counts) {
  float area = 0;
  for (const Shape::Face& face : shape.faces)
    area += counts(face) ? glm::length(AreaNormal(shape, face)) / 2 : 0;
  return area;
}

TEST(Kit, SolidsAreClosedOutwardShellsOfTheirTrueVolume) {
  const Outline letterL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // The volumes follow from plain geometry. The cup is a cylinder of radius 2 and height 2 less a
  // bore of radius 1 and depth 1: 8π - π = 7π. The upright tube is 3π plus two hemispherical ends,
  // 4π/3 together.
  const struct {
    const char* name;
    Shape shape;
    float volume;
  } cases[] = {
      {"box", Box(1, 2, 3), 6},
      {"reflected box", Box(1, 2, 3, 0).Scale(-1, 1, 1), 6},
      {"ellipsoid", Ellipsoid(1, 2, 1.5), 4 * kPi},
      {"pointed cone", Cone(1, 0, 3, 0), kPi},
      {"cup", Lathe({{2, 0}, {2, 2}, {1, 2}, {1, 1}}, 0.05), 7 * kPi},
      {"profile from the top down", Lathe({{1, 2}, {1, 0}}), 2 * kPi},
      {"wedge", Wedge({{2, 0}, {2, 1}}, 90), kPi},
      {"torus", Torus(2, 0.5), kPi * kPi},
      {"half torus", Torus(2, 0.5, 180), kPi * kPi / 2},
      {"concave clockwise outline", Extrude(letterL, 2), 6},
      {"frame", Frame(Rectangle(3, 3), 1, 1), 8},
      {"upright tube", Tube({{0, 0, 0}, {0, 3, 0}}, 1), 13 * kPi / 3},
      {"loop", Loop({{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}}, 0.5), 0.95f * kPi * kPi},
      {"tapering sweep", Sweep(Rectangle(1, 1), {{0, 0, 0}, {3, 0, 0}}, {1, 0}), 1},
      {"body", Body({{0, 0, 1, 2}, {3, 1, 1, 2}}), 6 * kPi},
      {"bent bar", Box(0.5, 4, 0.5).Bend(45), 1},
      {"striped ball", Ball(1).Stripes(kRed, {0.3, 0.2, 0}), 4 * kPi / 3},
  };
  for (const auto& [name, shape, volume] : cases) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(RequireClosedShells(shape));
    EXPECT_NEAR(Volume(shape), volume, 0.04 * volume);
    // A corner normal more than about 45 degrees off its face counts as amiss. Areas are summed
    // rather than faces counted, so tiny slivers are tolerated.
    const auto shadedAmiss = [&](const Shape::Face& face) {
      const Vec3 facing = Normalized(AreaNormal(shape, face));
      return std::ranges::any_of(face,
                                 [&](const auto& corner) { return glm::dot(corner.normal, facing) < 0.7f; });
    };
    EXPECT_LT(Area(shape, shadedAmiss), 0.01f);
  }
}

TEST(Kit, BallsAreSmoothAndFlatSidesStayFlatBesideABevel) {
  const Shape ball = Ball(1);
  for (const Shape::Face& face : ball.faces) {
    for (const Shape::Corner& corner : face)
      ASSERT_GT(glm::dot(corner.normal, ball.points[corner.point]), 0.9999f);
  }
  EXPECT_GT(HitTop(Box(2, 2, 2), 0.9, 0.9).normal.y, 0.999f);
  EXPECT_THAT(HitFront(Box(2, 2, 2), 0.9, 0.9).normal, IsNear(-kForward));
}

TEST(Kit, CrispPaintCoversJustItsRegionHoweverLargeTheFaces) {
  const auto painted = [](const Shape& shape) {
    return Area(shape, [](const Shape::Face& face) { return face[0].color == kZero; });
  };
  const Shape cube = Box(2, 2, 2, 0);
  // The lid gives 4 and the four sides 2 * 0.5 each, 8 together. A face is judged by its first
  // corner, so the paint's border has to run along face edges.
  EXPECT_NEAR(painted(cube.PaintAbove(kBlack, 0.5)), 8, 0.05);
  EXPECT_NEAR(painted(cube.At(0, 0.1, 0).Stripes(kBlack, {0, 0.5, 0}, 0.1)), 1.6, 0.05);
  EXPECT_NEAR(painted(cube.PaintWhere(kBlack,
                                      [](Vec3 p) {
                                        return glm::distance(p, {0.4, 1, -0.3}) < 0.5f;
                                      })),
              kPi / 4, 0.04);
}

TEST(Kit, ScatterKeepsToItsRegionAndSpreadsOut) {
  const std::vector<Spot> spots = Spots(Ball(1), 12, [](Vec3 p) { return p.y > 0; });
  ASSERT_EQ(spots.size(), 12u);
  for (std::size_t i = 0; i < spots.size(); ++i) {
    EXPECT_GT(spots[i].position.y, 0);
    for (std::size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(spots[i].position, spots[j].position), 0.4f);
  }
  EXPECT_THROW(Spots(Ball(1), 3, [](Vec3 p) { return p.y > 2; }), std::runtime_error);
}

TEST(Occlusion, ShadesAFloorBesideAWallButNotInTheOpenWithinItsTriangles) {
  const Shape room = Box(4, 1, 4, 0).At(0, -0.5, 0) + Box(1, 2, 1, 0).At(0, 0.9, 0);
  const Shape shaded = WithOcclusion(room, 800);
  EXPECT_NO_THROW(RequireClosedShells(shaded));
  EXPECT_LE(shaded.faces.size(), room.faces.size() + 800);

  float beside = 1, open = 1;
  for (const Shape::Face& face : shaded.faces) {
    for (const Shape::Corner& corner : face) {
      const Vec3 p = shaded.points[corner.point];
      // The block spans -0.5 to 0.5 in x and z, so this is 0 at its sides and negative beneath it,
      // where the floor is hidden and must not count as shaded.
      const float fromWall = std::max(std::abs(p.x), std::abs(p.z)) - 0.5f;
      if (p.y == 0 && fromWall > 0 && fromWall < 0.15f) beside = std::min(beside, corner.color.g);
      if (p.y == 0 && fromWall > 1) open = std::min(open, corner.color.g);
    }
  }
  EXPECT_LT(beside, 0.85f);
  EXPECT_GT(open, 0.98f);
}

}  // namespace
}  // namespace kitbloom
