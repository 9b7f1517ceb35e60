// The solids that models are made of. Each is one closed shell, white, and centred on the origin unless it
// says otherwise. `round` is the radius of its edges, cut down to what fits; 0 leaves them sharp, at a
// fraction of the triangles, which suits what is tiny or hidden.
#pragma once

#include "bake/kit/outline.h"
#include "bake/kit/shape.h"

namespace kitbloom {

/// About 110 triangles; 12 when sharp.
Shape Box(float width, float height, float depth, float round = 0.05f);
/// From 48 triangles for a seed to 2,200 for a radius of 2.
Shape Ball(float radius);
Shape Ellipsoid(float radiusX, float radiusY, float radiusZ);
/// The upper half of an ellipsoid, standing on y = 0.
Shape Dome(float radius, float height);
/// Upright.
Shape Cylinder(float radius, float height, float round = 0.04f);
Shape Cone(float bottomRadius, float topRadius, float height, float round = 0.04f);
Shape Capsule(float radius, float height);
/// Lying flat. Less than 360 degrees gives an arc from the front towards the left, as Lathe does.
Shape Torus(float radius, float tubeRadius, float degrees = 360);

/// Spins a profile of (radius, y) points about the y axis; its two ends are joined straight to the axis. A
/// cup goes up the outside and down the inside. Pass Curve({...}) for a smooth profile, or give `round` to
/// soften the corners of a straight one.
Shape Lathe(const Outline& profile, float round = 0);
/// A part of that, from the front towards the left, with flat ends: a slice of cake.
Shape Wedge(const Outline& profile, float degrees, float round = 0);
/// Spins a closed outline that keeps clear of the axis: a tyre, a well, the arch of a bridge.
Shape Hoop(const Outline& section, float degrees = 360);

/// An outline in x and y, facing the player, given a depth in z.
Shape Extrude(const Outline& outline, float depth, float round = 0.04f);
/// An outline in x and z, seen from above, given a height in y.
Shape Slab(const Outline& outline, float height, float round = 0.04f);
/// A border `width` wide just inside an outline, facing the player and open in the middle: a window frame.
Shape Frame(const Outline& outline, float width, float depth, float round = 0.02f);

/// A round-ended tube on a smooth path through the points. `radii` are spread evenly along its length.
Shape Tube(const Path& path, float radius);
Shape Tube(const Path& path, std::initializer_list<float> radii);
/// A tube that returns to its start.
Shape Loop(const Path& path, float radius);
/// An outline carried along a smooth path, with flat ends: a ribbon, a road, a slide. The outline's y starts
/// as near to up as it can (to +z, if the path starts straight up). `scales` are spread evenly along the
/// path.
Shape Sweep(const Outline& section, const Path& path, const std::vector<float>& scales = {1});
/// A straight, flat-ended round bar, and a square one, from one point to another.
Shape Rod(Vec3 from, Vec3 to, float radius);
Shape Beam(Vec3 from, Vec3 to, float width, float height, float round = 0.02f);

/// One cross-section of a Body.
struct BodySection {
  float x = 0;
  /// The height of its middle.
  float y = 0;
  float halfHeight = 0;
  float halfDepth = 0;
};
/// A smooth body along x through the sections: a fish, a fuselage, a car, a hull. A section of no size is a
/// tip, which is round if a wide one follows closely; any other end is flat. `squareness` runs from 0, oval,
/// to 1, a box with soft edges.
Shape Body(const std::vector<BodySection>& sections, float squareness = 0);

/// A plump pointed leaf, petal or fin that grows up from the origin with its flat side to the player, and
/// curls towards the player by `curl` degrees in all. So `.Pitch(-60).Ring(6)` is a rosette.
Shape Leaf(float length, float width, float curl = 30, float thickness = 0.07f);

}  // namespace kitbloom
