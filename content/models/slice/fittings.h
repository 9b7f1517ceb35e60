// What the creatures and craft of the slice catalogue share. They all head towards +x. A fitting is centred
// on the origin and faces the player, to be set half into a surface.
#pragma once

#include "bake/kit/kit.h"

namespace kitbloom {

/// The surface as seen from ahead and from behind, at (y, z).
Spot HitNose(const Shape& surface, float y, float z);
Spot HitTail(const Shape& surface, float y, float z);
/// The surface as seen from outside, looking at `center` from that bearing and so many degrees above it.
Spot HitAround(const Shape& surface, Vec3 center, float bearing, float elevation);
/// Sets a fitting on a surface, upright and looking out of it.
Shape Fitted(const Shape& fitting, const Spot& spot);
/// A cord that lies on the surface through the places that `spotAt` gives from -1 to 1: a smile, a seam.
Shape Piping(float radius, const std::function<Spot(float)>& spotAt);

/// A big glossy eye, whose pupil is moved towards +x by `glance`, a share of the radius.
Shape ShinyEye(float radius, float glance = 0);
Shape RosyCheek(float radius);

/// A sheet of glass with a glint across it.
Shape Glazing(const Outline& outline);
Shape Porthole(float radius, Color rim);
Shape Headlamp(float radius, Color lens = kLemon, Color rim = kSnow);
/// Lying flat, with its hub upwards and the ends of its blades in the second colour.
Shape Airscrew(int blades, float radius, float bladeWidth, Color color, Color tips);
/// With its axle along z.
Shape RoadWheel(float radius, float width, Color hub, Color rim = kSnow);
/// A plump plate with well-rounded corners: a fin, a wing, a rudder.
Shape Aerofoil(const Outline& corners, float thickness);

}  // namespace kitbloom
