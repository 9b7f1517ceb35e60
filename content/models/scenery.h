// Things that many dioramas have. Each stands on y = 0 at the origin.
#pragma once

#include "bake/kit/kit.h"

namespace kitbloom {

/// A thick plot of land with that outline, whose surface is y = 0.
Shape Plot(const Outline& outline, Color top = kGrass, Color side = kSoil);
/// A tree with a crown of balls.
Shape RoundTree(float height, Color leaves = kLeaf);
Shape FirTree(float height, Color needles = kPine);
Shape Bush(float radius, Color leaves = kLeaf);
Shape Rock(float radius, int seed = 0, Color color = kStone);
Shape Flower(float height, Color petals, Color heart = kSun);
Shape GrassTuft(float height, Color color = kLeaf);
/// A row of pickets along x.
Shape PicketFence(int pickets, float height, Color color = kSnow);
/// Four panes in a frame. It faces the player and is centred on the origin, to be set half into a wall.
Shape PaneWindow(const Outline& outline, Color frame = kSnow);

}  // namespace kitbloom
