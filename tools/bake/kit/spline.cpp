/*
 * Draws smooth curves through given values, one cubic span between each pair of neighbours. Spline
 * picks the slopes at the knots and has Flatten cut each span into chords that stay close to it;
 * all four components are treated alike, so sizes can travel with positions. Blend uses the same
 * cubic for single numbers, with slopes that never overshoot.
 */
#include "bake/kit/spline.h"

#include <algorithm>
#include <stdexcept>

#include "bake/kit/numbers.h"

namespace kitbloom {
namespace {

constexpr int kMaxHalvings = 5;

template <class Value>
struct Hermite {
  Value from, fromSlope, to, toSlope;

  Value At(float t) const {
    const float s = 1 - t;
    return (from * (1 + 2 * t) + fromSlope * t) * (s * s) + (to * (1 + 2 * s) - toSlope * s) * (t * t);
  }
};

/// Adds the points in (t0, t1].
void Flatten(const Hermite<Vec4>& span, float t0, float t1, int halvings, std::vector<Vec4>& points) {
  const Vec4 start = span.At(t0), chord = span.At(t1) - start;
  float stray = 0;
  // An S-shaped span can cross its chord in the middle, so one probe there could take it for
  // straight.
  for (const float share : {0.25f, 0.5f, 0.75f}) {
    const Vec4 offset = span.At(Lerp(t0, t1, share)) - start;
    stray = std::max(stray, glm::length(offset - chord * (glm::dot(offset, chord) / glm::dot(chord, chord))));
  }
  if (halvings < kMaxHalvings && stray > 1.5f * Detail::Tolerance()) {
    Flatten(span, t0, (t0 + t1) / 2, halvings + 1, points);
    Flatten(span, (t0 + t1) / 2, t1, halvings + 1, points);
  } else {
    points.push_back(span.At(t1));
  }
}

/// The direction at a knot between two chords: that of the parabola through the three points.
Vec4 Heading(Vec4 before, Vec4 after) {
  // The shorter chord weighs more: lengths 1 and 3 give their directions shares of 3/4 and 1/4. A
  // zero chord leaves the direction to the other.
  const float a = glm::length(before), b = glm::length(after);
  if (a == 0 || b == 0) return (before + after) / (a + b);
  return (before * (b / a) + after * (a / b)) / (a + b);
}

}  // namespace

std::vector<Vec4> Spline(const std::vector<Vec4>& knots, bool closed) {
  const int count = static_cast<int>(knots.size());
  if (count < 2) throw std::runtime_error("a curve needs two points or more");
  const auto knot = [&](int i) { return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };

  std::vector<Vec4> points{knots.front()};
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Vec4 before = knot(i) - knot(i - 1), chord = knot(i + 1) - knot(i),
               after = knot(i + 2) - knot(i + 1);
    const float length = glm::length(chord);
    if (length == 0) continue;
    Hermite<Vec4> span{knot(i), Heading(before, chord) * length, knot(i + 1), Heading(chord, after) * length};
    // A free end goes on curving as the span's other end does.
    if (before == Vec4(0)) span.fromSlope = chord * 2.f - span.toSlope;
    // Slopes that add up to twice the chord cancel the cubic term, leaving a parabola. With both
    // ends free, the span is straight.
    if (after == Vec4(0)) span.toSlope = chord * 2.f - span.fromSlope;
    Flatten(span, 0, 1, 0, points);
  }
  // The last span ends on the first knot, which is already in the list.
  if (closed) points.pop_back();
  return points;
}

float Blend(const std::vector<float>& values, float t) {
  if (values.empty()) throw std::runtime_error("a list of sizes is empty");
  const int last = static_cast<int>(values.size()) - 1;
  if (last == 0) return values[0];
  // Differences of 1 and 3 give a slope of 1.5. At a peak, a dip or a level stretch it is 0, so
  // the blend stays between its neighbouring values.
  const auto slope = [&](int i) {
    const float before = values[std::max(i, 1)] - values[std::max(i, 1) - 1];
    const float after = values[std::min(i + 1, last)] - values[std::min(i + 1, last) - 1];
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
  };
  const float place = std::clamp(t, 0.f, 1.f) * last;
  // At t = 1 the last span is used at its far end, so values[i + 1] exists.
  const int i = std::min(static_cast<int>(place), last - 1);
  return Hermite<float>{values[i], slope(i), values[i + 1], slope(i + 1)}.At(place - i);
}

}  // namespace kitbloom
