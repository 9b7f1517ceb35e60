/*
 * Colours shapes softly or with crisp borders. Soft colouring refines the shape until values
 * change almost evenly along edges, then sets corners by the value at their point. Crisp colouring
 * splits edges where a border crosses them and fills whole faces; since corners hold the colour,
 * faces on either side of a shared edge can differ. A split notices only edges whose ends lie on
 * different sides, so PaintWhere refines near the border first.
 */
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "bake/kit/numbers.h"
#include "bake/kit/refine.h"
#include "bake/kit/shape.h"

namespace kitbloom {
namespace {

void Fill(Shape::Face& face, Vec3 color) {
  for (Shape::Corner& corner : face) corner.color = color;
}

/// Splits the edges that cross the region's border, where they cross it. Returns which of the points that
/// were there before lie inside; each face keeps at least one of them.
std::vector<bool> SplitAtBorder(Shape& shape, const Region& region) {
  constexpr int kHalvings = 9;
  std::vector<bool> inside;
  inside.reserve(shape.points.size());
  for (const Vec3 point : shape.points) inside.push_back(region(point));
  SplitEdges(shape, [&](std::uint32_t a, std::uint32_t b) {
    if (inside[a] == inside[b]) return 0.f;
    // Closes in on the border to about a thousandth of the edge. If it lies at 0.3, the share goes
    // 0.5, 0.25, 0.375, 0.3125 and so on.
    float share = 0.5f, step = 0.25f;
    for (int i = 0; i < kHalvings; ++i, step /= 2) {
      share += region(glm::mix(shape.points[a], shape.points[b], share)) == inside[a] ? step : -step;
    }
    // Keeps the new point off the ends, where it would make faces of almost no area.
    return std::clamp(share, 0.005f, 0.995f);
  });
  return inside;
}

Shape PaintInside(Shape shape, Color color, const Region& region) {
  const std::vector<bool> inside = SplitAtBorder(shape, region);
  const Vec3 light = color.Linear();
  for (Shape::Face& face : shape.faces) {
    // Old points have the lowest numbers, and those left in one face all lie on the same side, so
    // the lowest decides for the whole face. With 100 old points, corners 12, 104 and 107 go by
    // point 12.
    if (inside[std::min({face[0].point, face[1].point, face[2].point})]) Fill(face, light);
  }
  return shape;
}

/// Halves the long edges of the faces that the border runs through. Returns whether there were any.
bool RefineAtBorder(Shape& shape, const Region& region, float grain) {
  std::unordered_set<std::uint64_t> coarse;
  for (const Shape::Face& face : shape.faces) {
    const auto length = [&](int i) {
      return glm::distance(shape.points[face[i].point], shape.points[face[(i + 1) % 3].point]);
    };
    const float longest = std::max({length(0), length(1), length(2)});
    if (longest < 1.5f * grain) continue;
    std::array<bool, 2> seen{};
    // Samples the whole face, since a small patch can lie inside it without touching a corner.
    SampleFace(shape, face, grain / 2, [&](Vec3 point) { seen[region(point)] = true; });
    for (int i = 0; i < 3 && seen[0] && seen[1]; ++i) {
      // Sparing the clearly shorter edges makes long, thin faces more even as they shrink.
      if (length(i) > 0.8f * longest) coarse.insert(EdgeKey(face[i].point, face[(i + 1) % 3].point));
    }
  }
  return !coarse.empty() && SplitEdges(shape, [&](std::uint32_t a, std::uint32_t b) {
    return coarse.contains(EdgeKey(a, b)) ? 0.5f : 0;
  });
}

/// Refines until `valueAt` is nearly linear along every edge, and returns its value at each point.
std::vector<Vec3> SampleSoftly(Shape& shape, const std::function<Vec3(Vec3)>& valueAt) {
  constexpr int kPasses = 3;
  constexpr float kVisibleChange = 0.06f;
  // If an edge goes from 0 to 1 but has 0.6 in its middle, it is 0.1 off the mean and is halved,
  // unless it is already short.
  Refine(shape, kPasses, [&](Vec3 a, Vec3 b) {
    return glm::distance(a, b) > 50 * Detail::Tolerance() &&
           glm::distance(valueAt((a + b) / 2.f), (valueAt(a) + valueAt(b)) / 2.f) > kVisibleChange;
  });
  std::vector<Vec3> values;
  values.reserve(shape.points.size());
  for (const Vec3 point : shape.points) values.push_back(valueAt(point));
  return values;
}

}  // namespace

Shape Shape::Paint(Color color) const {
  Shape result = *this;
  const Vec3 light = color.Linear();
  for (Face& face : result.faces) Fill(face, light);
  return result;
}

Shape Shape::Paint(const std::function<Color(Vec3)>& colorAt) const {
  Shape result = *this;
  std::vector<Vec3> colors = SampleSoftly(result, [&](Vec3 point) {
    const Color color = colorAt(point);
    return glm::clamp(Vec3(color.r, color.g, color.b), 0.f, 1.f);
  });
  // Made linear only now, so that the refining above compares the colours as `colorAt` gave them.
  for (Vec3& color : colors) color = Color{color.r, color.g, color.b}.Linear();
  for (Face& face : result.faces) {
    for (Corner& corner : face) corner.color = colors[corner.point];
  }
  return result;
}

Shape Shape::Gradient(Color bottom, Color top) const {
  const Bounds box = Extents();
  return Paint([=](Vec3 p) { return Mix(bottom, top, (p.y - box.min.y) / box.Extent().y); });
}

Shape Shape::Tint(Color color, const std::function<float(Vec3)>& amountAt) const {
  Shape result = *this;
  const std::vector<Vec3> amounts =
      SampleSoftly(result, [&](Vec3 point) { return Vec3(std::clamp(amountAt(point), 0.f, 1.f), 0, 0); });
  const Vec3 light = color.Linear();
  for (Face& face : result.faces) {
    // Blends into each corner's own colour, so crisp borders painted earlier remain.
    for (Corner& corner : face) corner.color = glm::mix(corner.color, light, amounts[corner.point].x);
  }
  return result;
}

Shape Shape::PaintWhere(Color color, const Region& region, float grain) const {
  constexpr int kPasses = 10;
  Shape result = *this;
  for (int pass = 0; pass < kPasses; ++pass) {
    if (!RefineAtBorder(result, region, grain)) break;
  }
  return PaintInside(std::move(result), color, region);
}

Shape Shape::PaintBeyond(Color color, Vec3 point, Vec3 normal) const {
  // A straight edge crosses a plane once at most, so no refining is needed first. Points on the
  // plane itself don't count as beyond it.
  return PaintInside(*this, color, [=](Vec3 p) { return glm::dot(p - point, normal) > 0; });
}

Shape Shape::PaintAbove(Color color, float y) const {
  return PaintBeyond(color, kUp * y, kUp);
}

Shape Shape::PaintBelow(Color color, float y) const {
  return PaintBeyond(color, kUp * y, -kUp);
}

Shape Shape::Stripes(Color color, Vec3 step, float share) const {
  // Measures in multiples of `step`, which mustn't be zero: with (0, 2, 0), a height of 3 is at
  // 1.5.
  const auto place = [&](Vec3 p) { return glm::dot(p, step) / glm::dot(step, step); };
  std::vector<float> places;
  places.reserve(points.size());
  for (const Vec3 point : points) places.push_back(place(point));
  if (places.empty()) return *this;

  Shape result = *this;
  const auto [low, high] = std::ranges::minmax(places);
  // A cast alone would take -0.7 to 0 and miss the border at -0.5; floor starts at band -1.
  for (int band = static_cast<int>(std::floor(low)); static_cast<float>(band) < high; ++band) {
    for (const float border : {band + 0.f, band + share}) {
      SplitAtBorder(result, [&](Vec3 p) { return place(p) > border; });
    }
  }
  const Vec3 light = color.Linear();
  for (Face& face : result.faces) {
    const Vec3 sum =
        result.points[face[0].point] + result.points[face[1].point] + result.points[face[2].point];
    // After the splits a face lies within one band or one gap, so its centre decides. fract counts
    // up from the whole number below: -0.7 gives 0.3, which is painted at a share of 0.5.
    if (glm::fract(place(sum / 3.f)) < share) Fill(face, light);
  }
  return result;
}

Shape Shape::PaintFacing(Color color, Vec3 direction, float degrees) const {
  Shape result = *this;
  const Vec3 light = color.Linear(), facing = Normalized(direction);
  for (Face& face : result.faces) {
    // Goes by the way the face itself looks, as its corners' normals may be smoothed. 30 degrees
    // asks for a product above 0.87.
    if (glm::dot(Normalized(AreaNormal(result, face)), facing) > Cos(degrees)) Fill(face, light);
  }
  return result;
}

}  // namespace kitbloom
