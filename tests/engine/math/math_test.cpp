/*
 * Pins down the conventions for rotations, random ranges and dates at the points where they are
 * easiest to get wrong.
 */
#include "engine/math/math.h"

#include <set>

#include "engine/device/date_time.h"
#include "engine/math/random.h"
#include "support/near.h"

namespace kitbloom {
namespace {

TEST(Rotations, ApplyZThenXThenYInALeftHandedSpace) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kUp, IsNear(kForward));
  // Z takes right to up, X takes up to forward and Y takes forward back to right.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
}

TEST(Rotations, ReadBackWithinOneTurn) {
  EXPECT_THAT(ToEuler(FromEuler({-25, -90, 10})), IsNear(Vec3(335, 270, 10)));
  for (Vec3 angles : {Vec3(90, 30, 0), Vec3(-90, 30, 70), Vec3(120, 400, -200)}) {
    EXPECT_THAT(FromEuler(ToEuler(FromEuler(angles))), IsTurnedLike(FromEuler(angles)));
  }
  // Adding 360 to so small an angle rounds to 360 itself in a float, which must wrap to 0.
  EXPECT_EQ(WrapAngle(-1e-7f), 0);
}

TEST(Random, RangesLeaveOutTheirEnd) {
  Random random(7);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-2, 2));
  EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1}));
  EXPECT_EQ(random.Range(3, 3), 3);
}

TEST(DateTime, AddingCarriesIntoTheNextMonth) {
  EXPECT_EQ((DateTime{2028, 2, 29, 23, 59, 30}).PlusSeconds(45), (DateTime{2028, 3, 1, 0, 0, 15}));
}

}  // namespace
}  // namespace kitbloom
