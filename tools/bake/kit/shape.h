// A shape is any number of closed, coloured shells. It is a value: every operation returns a new shape, so
// they chain, and `+` makes a group:
//
//   Shape wheel = Torus(0.4, 0.15).Paint(kInk) + Cylinder(0.3, 0.2).Paint(kSteel);
//   car += wheel.Pitch(90).At(1, 0, -0.8).MirrorX().MirrorZ();
//
// Turning, scaling and bending work about the origin, so do them before At.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/math/color.h"

namespace kitbloom {

/// A yes or no for each point of space.
using Region = std::function<bool(Vec3)>;

/// A place on a surface.
struct Spot {
  Vec3 position = kZero;
  Vec3 normal = kUp;
};

struct [[nodiscard]] Shape {
  struct Corner {
    std::uint32_t point = 0;
    Vec3 normal = kUp;
    /// Linear light.
    Vec3 color = kOne;
  };
  using Face = std::array<Corner, 3>;

  /// Faces that meet share their points, whatever their normals and colours.
  std::vector<Vec3> points;
  std::vector<Face> faces;

  Shape& operator+=(const Shape& other);
  Bounds Extents() const;
  float Top() const;

  // Placing.

  /// Moves by that much.
  Shape At(float x, float y, float z) const;
  Shape At(Vec3 offset) const;
  /// Moves by x and z, and up or down until its lowest point is at height y.
  Shape On(float x, float y, float z) const;
  /// About y: positive takes the front to the left.
  Shape Turn(float degrees) const;
  /// About x: positive tips the top away from the player.
  Shape Pitch(float degrees) const;
  /// About z: positive tips the top to the left.
  Shape Roll(float degrees) const;
  /// Turns so that what was up points along `direction`.
  Shape Toward(Vec3 direction) const;
  /// Stands it on a surface: its origin at the spot, its up along the normal.
  Shape At(const Spot& spot) const;
  Shape Scale(float factor) const;
  /// A negative factor reflects.
  Shape Scale(float x, float y, float z) const;
  Shape Transformed(const Mat4& matrix) const;

  // Repeating. Each keeps the original.

  /// Adds the mirror image across x = 0, y = 0 or z = 0.
  Shape MirrorX() const;
  Shape MirrorY() const;
  Shape MirrorZ() const;
  /// `count` in all, evenly round the y axis.
  Shape Ring(int count) const;
  /// `count` in all, `step` apart and centred on where it is.
  Shape Row(int count, Vec3 step) const;

  // Deforming. Triangles are added where the result needs them.

  /// Moves every point; `move` must be continuous, and not reflect.
  Shape Deform(const std::function<Vec3(Vec3)>& move) const;
  /// Curls the y axis towards +x, by so many degrees for each unit of height. y = 0 stays.
  Shape Bend(float degreesPerUnit) const;
  /// Turns about y, by so many degrees for each unit of height.
  Shape Twist(float degreesPerUnit) const;
  /// Scales x and z, from 1 at its bottom to `topScale` at its top.
  Shape Taper(float topScale) const;
  /// Swells `count` ribs round the y axis, with grooves `depth` (a share of the radius) deep: a pumpkin.
  Shape Ribbed(int count, float depth) const;
  /// Bumps about `size` wide and at most `amount` high: a rock, a bush, a patty.
  Shape Lumpy(float amount, float size, int seed = 0) const;
  /// Flat shading: a gem, a crystal.
  Shape Faceted() const;

  // Painting, by where points are at the time of the call. A new shape is white.

  Shape Paint(Color color) const;
  /// Soft changes of colour. For sharp edges, use PaintWhere.
  Shape Paint(const std::function<Color(Vec3)>& colorAt) const;
  /// From its bottom to its top.
  Shape Gradient(Color bottom, Color top) const;
  /// Blends `color` over what is there, by an amount from 0 to 1: a blush, a toasted top.
  Shape Tint(Color color, const std::function<float(Vec3)>& amountAt) const;
  /// A patch with a crisp edge, followed in steps of about `grain`; details smaller than that are lost.
  Shape PaintWhere(Color color, const Region& region, float grain = 0.15f) const;
  /// Crisp and cheap: all that lies on the side of a plane that `normal` points to.
  Shape PaintBeyond(Color color, Vec3 point, Vec3 normal) const;
  Shape PaintAbove(Color color, float y) const;
  Shape PaintBelow(Color color, float y) const;
  /// Crisp bands across `step`: one starts at the origin and at each multiple of `step`, `share` of it wide.
  Shape Stripes(Color color, Vec3 step, float share = 0.5f) const;
  /// The faces that look within `degrees` of `direction`: a cut side, a lid, snow.
  Shape PaintFacing(Color color, Vec3 direction, float degrees = 30) const;
};

Shape operator+(Shape first, const Shape& second);

}  // namespace kitbloom
