// Water, timber buildings and small creatures, for the dioramas of the open air.
#pragma once

#include "scenery.h"

namespace kitbloom {

constexpr Color kShallows = Hex(0x8FE0FA), kDeepWater = Hex(0x3FB2F2);

/// A sheet of water that is paler along its shore. Its surface is just above y = 0.
Shape StillWater(const Outline& shore, Color shallows = kShallows, Color deep = kDeepWater);
/// Two white arcs round something that floats at the origin.
Shape Ripples(float radius);
/// A heap of white balls, longest along x: a cloud, spray, smoke.
Shape Billow(float radius);

/// A tree's crown of balls, centred, with `ornament` dotted over it.
Shape StuddedCrown(float radius, Color below, Color above, const Shape& ornament, int seed);

/// Bead eyes and rosy cheeks for a head that faces the player, the eyes `spread` degrees to each side.
Shape BeadFace(const Shape& head, float eyeRadius, float spread = 32);
/// A plump bird about half a unit high, standing on y = 0 and facing the player.
Shape PerchedBird(Color feathers, Color wings, Color breast, Color beak = kOrange);

/// Boards side by side along x, whose top is y = 0.
Shape Boards(int count, float width, float depth, Color color = kWood);
/// Lying along x, centred.
Shape SawnLog(float radius, float length, Color bark = kBark);
/// Upright on y = 0, facing the player.
Shape RungLadder(float width, float height, Color color = kWood);
/// A hut without its roof, standing on y = 0. Its gable faces the player and rises `rise` above the eaves.
Shape ClapboardWalls(float width, float depth, float eaves, float rise, Color color);
/// An arched door of planks on y = 0. It faces the player, to be set half into a wall.
Shape PlankDoor(float width, float height, Color color, Color frame = kSnow);
/// A round rail on posts, standing on y = 0.
Shape RingRailing(float radius, float height, int posts, Color color);
/// Two slopes of lapped boards, `slope` degrees steep and `reach` long, under a ridge along z through y = 0.
Shape LappedRoof(float length, float reach, float slope, Color color);
/// Pennants on a sagging string.
Shape PennantString(Vec3 from, Vec3 to, int count, float size);
/// A pennant on a pole, flying towards +x.
Shape PennantPole(float height, Color color);
/// An open boat 1.2 long, afloat on y = 0 with its bow towards -x.
Shape Dinghy(Color hull);
/// Striped red and white, lying flat and centred.
Shape LifeRing(float radius);
/// A small lantern standing on y = 0.
Shape StormLantern(Color metal);

}  // namespace kitbloom
