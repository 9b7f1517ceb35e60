/*
 * Draws a shape from four sides, a quarter turn apart, into small pictures of colour and depth,
 * and compares such sets. The constructor fills the pictures once; matching only reads them. A
 * shift of one pixel is forgiven, so that rounding a sample to the next pixel doesn't count as a
 * difference.
 */
#include "bake/model/likeness.h"

#include <algorithm>

#include "bake/kit/refine.h"
#include "bake/model/built_model.h"
#include "bake/model/shell_mesh.h"

namespace kitbloom {
namespace {

constexpr int kPixels = 40;
constexpr float kNothing = 9;
constexpr float kSameColor = 0.12f, kSameDepth = 0.12f, kSameSize = 1.12f;
/// The share of the pixels that may differ unnoticed.
constexpr float kUnnoticed = 0.03f;

struct Tally {
  int shown = 0;
  int unmatched = 0;
};

/// Counts the pixels of `a` that have no like in `b`, at their place or beside it.
void Compare(const std::vector<Vec4>& a, const std::vector<Vec4>& b, Tally& tally) {
  constexpr std::array kNeighbours{0, -1, 1, -kPixels, kPixels};
  // The first and last rows are skipped so that a step of one row stays inside. The constructor
  // leaves the outermost pixels empty, so a step sideways never meets a drawn pixel of another
  // row.
  for (int i = kPixels; i < kPixels * (kPixels - 1); ++i) {
    if (a[i].w == kNothing) continue;
    ++tally.shown;
    tally.unmatched += std::ranges::none_of(kNeighbours, [&](int step) {
      const Vec4 difference = a[i] - b[i + step];
      return glm::length(Vec3(difference)) < kSameColor && std::abs(difference.w) < kSameDepth;
    });
  }
}

}  // namespace

Likeness::Likeness(const Shape& shape, float yaw) {
  const Vec3 center = shape.Extents().Center();
  radius_ = ReachFrom(shape, center);
  std::array<Mat4, 4> toView;
  for (int side = 0; side < 4; ++side) {
    const Quat turn = AngleAxis(kModelPitch, kRight) * AngleAxis(yaw + 90.f * side, kUp);
    toView[side] = Compose(turn * center / -radius_, turn, Vec3(1 / radius_));
    views_[side].assign(kPixels * kPixels, Vec4(kNothing));
  }
  for (const Shape::Face& face : shape.faces) {
    const Vec3 color = glm::sqrt((face[0].color + face[1].color + face[2].color) / 3.f);
    SampleFace(shape, face, radius_ / kPixels, [&](Vec3 point) {
      for (int side = 0; side < 4; ++side) {
        const Vec3 seen = TransformPoint(toView[side], point);
        // Coordinates from -1 to 1 land between 1.5 and 38.5, that is on pixels 1 to 38.
        const Size at(Vec2(seen) * (kPixels / 2.f - 1.5f) + kPixels / 2.f);
        Vec4& pixel = views_[side][at.y * kPixels + at.x];
        if (seen.z < pixel.w) pixel = Vec4(color, seen.z);
      }
    });
  }
}

bool Likeness::Resembles(const Likeness& other) const {
  return radius_ < other.radius_ * kSameSize && other.radius_ < radius_ * kSameSize &&
         std::ranges::any_of(std::array{0, 1, 2, 3}, [&](int quarters) { return Matches(other, quarters); });
}

bool Likeness::Matches(const Likeness& other, int quarters) const {
  for (int side = 0; side < 4; ++side) {
    const View &mine = views_[side], &theirs = other.views_[(side + quarters) % 4];
    Tally tally;
    // Compared both ways, as a pixel that only one picture shows is met only from its own side.
    // With 500 shown in each, about 30 of the 1000 may go unmatched.
    Compare(mine, theirs, tally);
    Compare(theirs, mine, tally);
    if (static_cast<float>(tally.unmatched) > kUnnoticed * static_cast<float>(tally.shown)) return false;
  }
  return true;
}

}  // namespace kitbloom
