// Leaves and stalks, for fruit and vegetables.
#pragma once

#include "bake/kit/kit.h"

namespace kitbloom {

/// A Leaf with a pale midrib that runs out into a short stalk. It curls away from the player.
Shape VeinedLeaf(float length, float width, Color base = kLeaf, Color tip = kGrass);
/// Five lobes and their veins, growing up from the origin and facing the player.
Shape VineLeaf();
/// Coils up from the origin.
Shape Tendril();

/// The star of sepals on top of a fruit.
struct Calyx {
  int sepals = 6;
  float width = 0.6f;
  /// How far they reach from the top, in degrees as seen from the fruit's origin.
  float reach = 50;
  /// How far their tips stand off the skin.
  float lift = 0.2f;
  Color base = kPine;
  Color tip = kLeaf;

  /// Draped over a fruit that stands upright about the origin. The fruit is not included.
  Shape Over(const Shape& fruit) const;
};

}  // namespace kitbloom
