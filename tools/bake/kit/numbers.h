// The small mathematics of recipes. Nothing here has a state that a call moves on, so neither the order in
// which arguments are evaluated nor an edit to another part can change a model.
#pragma once

#include "engine/math/math.h"

namespace kitbloom {

float Sin(float degrees);
float Cos(float degrees);
float Lerp(float from, float to, float t);
/// 0 at `from` and before, 1 at `to` and beyond, eased in between. `from` may be the greater.
float Ramp(float from, float to, float value);
/// The point `radius` from the y axis, at height `y`, where Turn(degrees) takes the front: 0 is -z, 90 is -x.
Vec3 Around(float degrees, float radius, float y = 0);
/// The angle of Around for a point, in [0, 360), and its radius.
float Bearing(Vec3 point);
float Radial(Vec3 point);

/// A number in [from, to] that looks random and depends on `seed` alone.
float Vary(int seed, float from, float to);
/// Smooth noise in [-1, 1], with features about one unit wide.
float Noise(Vec3 point, int seed = 0);

/// So that `v * 0.5` and `v * 2` need no suffix.
Vec3 operator*(Vec3 v, double factor);
Vec2 operator*(Vec2 v, double factor);

/// While one lives, curves are made with `factor` times as many segments: `const Detail coarse(0.5);` before
/// a hundred seeds quarters their triangles.
class Detail {
 public:
  explicit Detail(float factor);
  Detail(const Detail&) = delete;
  Detail& operator=(const Detail&) = delete;
  ~Detail();

  /// How far a facet may stray from the curve that it stands for.
  static float Tolerance();
  /// Segments for an arc. A full circle gets a multiple of four, and so looks the same from every side.
  static int Segments(float radius, float degrees = 360);

 private:
  float outer_;
};

}  // namespace kitbloom
