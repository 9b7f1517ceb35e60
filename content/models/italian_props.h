// What the Italian dioramas share: masonry, roofs, trees, street furniture and people. Each stands on y = 0
// at the origin and faces the player; what belongs on a wall is to be set half into it.
#pragma once

#include "scenery.h"

namespace kitbloom {

constexpr Color kMarble = Hex(0xFFF9EE), kTerracotta = Hex(0xE8683F), kOchre = Hex(0xFFC95C);
constexpr Color kFlagGreen = Hex(0x1FA85A), kVerdigris = Hex(0x4FC7A4), kPaving = Hex(0xF3DDB8);

/// A wall along x that is open in `bays` round arches. `opening` is the width and height of one.
Shape Arcade(int bays, float bayWidth, float height, float depth, Vec2 opening);
/// A round column with a square base and capital.
Shape Pillar(float radius, float height);
/// A rail along x on that many balusters.
Shape Balustrade(int balusters, float length, float height);
/// A filled outline with a rim round it: a window, a door or a niche. The outline stands on y = 0.
Shape Opening(const Outline& outline, Color fill, Color rim = kMarble);
Shape ShutteredWindow(float width, float height, Color shutters);
/// A double door under a round arch.
Shape ArchedDoor(float width, float height, Color leaves);
/// Barrel tiles over a gable, with the ridge along x. The eaves overhang the walls' `width` and `depth`.
Shape TiledRoof(float width, float depth, float rise, Color gable, Color tiles = kTerracotta);
/// Four slopes, which shrink to `topScale` of the base.
Shape Pyramid(float width, float depth, float height, float topScale = 0.04f);
/// Stripes that slope down towards the player from the x axis, and end in scallops.
Shape StripedAwning(int stripes, float width, float reach, Color color);
/// A round one, on its pole.
Shape StripedParasol(float radius, float height, Color color);
/// Flagstones that lie on y = 0, in staggered rows.
Shape Flagstones(int columns, int rows, float size, Color color = kPaving);

Shape Cypress(float height);
Shape UmbrellaPine(float height);
Shape PottedLemon(float height);
/// A trough along x, full of flowers.
Shape Geraniums(float length, Color blooms = kRed);
Shape IronLamp(float height);
/// Green, white and red cloth that flies from the y axis towards +x.
Shape Tricolour(float width, float height);
Shape ItalianFlag(float height);
/// With its axle along z.
Shape CartWheel(float radius, Color rim, Color spokes);

/// A chubby person one unit tall, whose head is centred at kHeadHeight.
struct Townsperson {
  static constexpr float kHeadHeight = 0.8f;

  Color shirt = kSnow;
  Color trousers = kNavy;
  Color hair = kCocoa;
  /// Left and right as the player sees them.
  Vec3 leftHand{-0.23, 0.32, -0.03};
  Vec3 rightHand{0.23, 0.32, -0.03};
  /// Across the shirt, if any.
  Color stripes = kClear;

  Shape Figure() const;
};
/// At the height of a Townsperson's head.
Shape StrawHat(Color ribbon);
/// A robed figure of one material.
Shape Statue(float height, Color material);
Shape Pigeon(float length, Color feathers = kSteel);
Shape SittingCat(float height, Color fur);

}  // namespace kitbloom
