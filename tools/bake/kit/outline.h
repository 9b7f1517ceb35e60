// Flat outlines and paths in space, from which solids are made.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace kitbloom {

/// Points in order, either way round. A closed outline doesn't repeat its first point, nor cross itself.
/// Two are joined end to end with `+`.
using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

Outline Circle(float radius);
Outline Oval(float width, float height);
Outline Rectangle(float width, float height, float cornerRadius = 0);
/// Regular, with a corner at the top.
Outline Polygon(int corners, float radius);
Outline Star(int points, float outerRadius, float innerRadius);
/// A circle with a wavy edge: a flower, a tart, a lettuce leaf.
Outline Scallop(int lobes, float radius, float depth);
/// A doorway with a half-round top, standing on y = 0.
Outline Arch(float width, float height);
/// A triangle standing on y = 0.
Outline Gable(float width, float height);
Outline Heart(float width);
/// Both ends included; 0 degrees is +x and 90 is +y.
Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees);

/// A smooth open curve through the points. A point given twice is a sharp corner.
Outline Curve(const Outline& points);
/// The same, closed.
Outline Blob(const Outline& points);
/// A closed outline with its corners rounded, each as far as its edges allow.
Outline Rounded(const Outline& outline, float radius);
/// The right half of an outline, from bottom to top, completed by its mirror image.
Outline Symmetric(const Outline& half);
Outline Shifted(Outline outline, Vec2 by);
/// A closed outline moved inwards; less far where it would turn inside out. Negative grows it.
Outline Inset(const Outline& outline, float distance);
Outline operator+(Outline first, const Outline& second);

/// Rises from y = 0 round the y axis.
Path Helix(float radius, float endRadius, float height, float turns);

}  // namespace kitbloom
