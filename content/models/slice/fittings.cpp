/*
 * Finds places on the outside of a shape by casting rays at it, and builds small parts to be set
 * there. The ray helpers start ten units out and return a Spot, whose normal Fitted turns into a
 * pitch and a turn before it moves the part to the position. Piping uses the positions alone and
 * strings them into a tube. The round parts are mostly modelled lying flat with their face towards
 * +y, and a last pitch of -90 turns that face to the player.
 */
#include "fittings.h"

namespace kitbloom {
namespace {

/// Outside every model.
constexpr float kFarOff = 10;

}  // namespace

Spot HitNose(const Shape& surface, float y, float z) {
  return Hit(surface, {kFarOff, y, z}, -kRight);
}

Spot HitTail(const Shape& surface, float y, float z) {
  return Hit(surface, {-kFarOff, y, z}, kRight);
}

Spot HitAround(const Shape& surface, Vec3 center, float bearing, float elevation) {
  const Vec3 outward = Around(bearing, Cos(elevation), Sin(elevation));
  return Hit(surface, center + outward * kFarOff, -outward);
}

Shape Fitted(const Shape& fitting, const Spot& spot) {
  // A fitting faces -z. A normal that points straight up gives atan2(1, 0) = 90 degrees and tips
  // the face to +y, while a level normal gives no pitch. The turn has to come after the pitch,
  // which works about the x axis.
  return fitting.Pitch(glm::degrees(std::atan2(spot.normal.y, Radial(spot.normal))))
      .Turn(Bearing(spot.normal))
      .At(spot.position);
}

Shape Piping(float radius, const std::function<Spot(float)>& spotAt) {
  constexpr int kStepsEachWay = 4;
  Path path;
  for (int i = -kStepsEachWay; i <= kStepsEachWay; ++i)
    path.push_back(spotAt(static_cast<float>(i) / kStepsEachWay).position);
  // Nothing reads this object by name. It can act only by being constructed, so it has to stand
  // before the Tube call.
  const Detail coarse(0.75);
  return Tube(path, radius);
}

Shape ShinyEye(float radius, float glance) {
  const Detail fine(1.35);
  const Shape white = Dome(radius, 0.42 * radius).Paint(kWhite);
  const Shape pupil = Dome(0.64 * radius, 0.26 * radius).Paint(Hex(0x2A2038)).At(0, 0.32 * radius, 0);
  const Shape glint = Dome(0.22 * radius, 0.14 * radius).At(HitTop(pupil, -0.2 * radius, 0.27 * radius));
  return (white + (pupil + glint.At(0, -0.03 * radius, 0)).At(glance * radius, 0, 0))
      .Pitch(-90)
      .Scale(1, 1.12, 1)
      .At(0, 0, 0.1 * radius);
}

Shape RosyCheek(float radius) {
  return Dome(radius, 0.3 * radius).Paint(kPink).Pitch(-90).Scale(1, 0.7, 1).At(0, 0, 0.1 * radius);
}

Shape Glazing(const Outline& outline) {
  const Shape sheet = Extrude(outline, 0.08, 0).Gradient(Hex(0x4FA9EE), Hex(0x9ADCFB));
  const Vec3 middle = sheet.Extents().Center();
  const float size = std::min(sheet.Extents().Extent().x, sheet.Extents().Extent().y);
  // The moves cancel out, so the sheet ends where the outline put it. Only the stripes are
  // affected: they are painted while the sheet is centred and shifted by 0.22 of its shorter side.
  return sheet.At(-middle)
      .At(0.22 * size, 0, 0)
      .Stripes(Hex(0xDDF5FF), {8, -5, 0}, 0.016 * size)
      .At(middle - kRight * (0.22 * size));
}

Shape Porthole(float radius, Color rim) {
  const Shape lens = Dome(radius, 0.3 * radius).Pitch(-90).Gradient(Hex(0x2F8FE5), kGlass);
  const Shape glint = Ellipsoid(0.13 * radius, 0.26 * radius, 0.06 * radius).Roll(-40);
  const Outline section = {{0.85 * radius, -0.3 * radius}, {1.25 * radius, -0.3 * radius},
                           {1.25 * radius, 0.1 * radius},  {1.14 * radius, 0.22 * radius},
                           {0.96 * radius, 0.22 * radius}, {0.85 * radius, 0.1 * radius}};
  return lens + Hoop(section).Paint(rim).Pitch(-90) +
         Fitted(glint, HitFront(lens, -0.33 * radius, 0.33 * radius));
}

Shape Headlamp(float radius, Color lens, Color rim) {
  const Detail fine(1.2);
  return (Cylinder(radius, radius, 0).Paint(rim).At(0, -0.15 * radius, 0) +
          Dome(0.78 * radius, 0.45 * radius).Paint(lens).At(0, 0.3 * radius, 0))
      .Pitch(-90);
}

Shape Airscrew(int blades, float radius, float bladeWidth, Color color, Color tips) {
  const Shape blade = Ellipsoid(bladeWidth / 2, 0.17 * bladeWidth, 0.5 * radius)
                          .At(0, 0, -0.5 * radius)
                          .Paint(color)
                          .PaintBeyond(tips, kForward * (-0.76 * radius), -kForward);
  // The roll twists a blade about its own length, which lies along z, so it has to come before the
  // ring is made.
  return blade.Roll(18).Ring(blades) + Dome(0.5 * bladeWidth, 0.7 * bladeWidth).Paint(tips).At(0, -0.08, 0);
}

Shape RoadWheel(float radius, float width, Color hub, Color rim) {
  const Detail fine(1.25);
  const float side = width / 2;
  // The smaller of the two sizes limits the rounding: with radius 1 and width 0.5 it is 0.15, well
  // under half the width.
  const Shape tyre = Cylinder(radius, width, 0.3 * std::min(radius, width)).Paint(Hex(0x453A58));
  const Shape disc = Cone(0.62 * radius, 0.54 * radius, 0.06, 0).Paint(rim).At(0, side + 0.02, 0);
  const Shape cap = Dome(0.33 * radius, 0.2 * radius).Paint(hub).At(0, side + 0.04, 0);
  return (tyre + disc + cap).Pitch(-90);
}

Shape Aerofoil(const Outline& corners, float thickness) {
  return Extrude(Rounded(corners, 1.3 * thickness), thickness, 0.48 * thickness);
}

}  // namespace kitbloom
