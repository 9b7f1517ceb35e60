// What the dioramas of Great Britain share: masonry, flags and London's traffic. Each thing stands on y = 0
// at the origin unless it says otherwise, and whatever travels faces +x.
#pragma once

#include "italian_props.h"
#include "outdoors.h"

namespace kitbloom {

constexpr Color kLondonRed = Hex(0xEE2F2C), kIron = Hex(0x3A3852), kTarmac = Hex(0x717A98);
constexpr Color kPavement = Hex(0xF1E6D6), kFlagBlue = Hex(0x2450B8), kComplexion = Hex(0xFFCBA4);

/// A pointed arch.
Outline Lancet(float width, float height);
/// A wall with a gateway through its foot.
Outline Portal(float width, float height, float gateWidth, float gateHeight);

/// A block of masonry, with a few stones standing proud of each wall.
Shape Masonry(float width, float height, float depth, Color color);
/// A ledge that runs round a building.
Shape Cornice(float width, float depth, Color color, float height = 0.08f);
/// A square roof that narrows through `widths`, from its foot to its top.
Shape SquareRoof(const std::vector<float>& widths, float height);
/// A ledge with merlons all round it.
Shape Battlements(float width, float depth, Color color);
/// A pointed roof with a gilt ball on its tip.
Shape ConeRoof(float radius, float height, Color color);
/// Sets what faces the player on all four walls of a square tower, or what stands upright on its corners.
Shape OnEveryWall(const Shape& detail, float width);
Shape OnEveryCorner(const Shape& detail, float width);
/// Faces the player, to be set half into a wall.
Shape LancetWindow(float width, float height, Color frame, Color glass);

/// A coat of arms, its point on y = 0.
Shape HeraldicShield(float width, Color color);

/// Flags face the player and are centred on the origin.
Shape UnionFlag(float width);
Shape ScottishFlag(float width);
Shape EnglishFlag(float width);
/// Flies `flag` towards +x.
Shape Flagpole(float height, const Shape& flag);

/// A pair of wheels on their axle, which lies along z.
Shape RoadWheels(float radius, float track, Color hub);
/// A row of `count` panes along x that show on both sides of a body `depth` thick. Centred on the origin.
Shape CabinWindows(int count, float width, float height, float depth);
/// Both are one unit long.
Shape SmallBus();
Shape BlackCab();

Shape GasLamp(float height);
/// Iron railings along x.
Shape Railings(int bars, float height);
/// A few short waves, lying on the water.
Shape Wavelets(int seed);
/// Both face the player.
Shape SlattedBench();
Shape Constable(float height);

}  // namespace kitbloom
