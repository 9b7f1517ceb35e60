// Toppings and tableware, for cakes, meals and drinks. Each stands on y = 0 unless it says otherwise.
#pragma once

#include "bake/kit/kit.h"

namespace kitbloom {

constexpr Color kWhippedCream = Hex(0xFFF9EE);

/// A fluted column from y = 0 up: a paper case, a sundae glass. `radii` are spread evenly up its height.
Shape Fluted(int flutes, float depth, float height, const std::vector<float>& radii);
/// A piped, twisted peak of cream.
Shape Rosette(float radius, float height);
/// A tall coil of soft cream that ends in a tip.
Shape Swirl(float radius, float height);
/// Sauce poured over a round top at y = 0, running down a side that widens by `flare` for each unit of fall.
Shape Glaze(float radius, int drips, float longestDrip, float flare = 0);
/// Sugar strands of many colours. The surface is not included.
Shape Sprinkles(const Shape& surface, int count, const Region& region = {});

Shape Cherry(float radius);
/// Hulled, and standing on its wide end.
Shape HulledStrawberry(float height);
Shape Blueberry(float radius);
/// Two leaves of mint or basil.
Shape Sprig(float length);

/// A thick dish on a foot. Food rests at y = 0.
Shape Dish(float radius, Color color);
/// Two eyes, a smile and cheeks, about 1.5 * `size` wide, on the front of a surface. That is not included.
Shape SmileOn(const Shape& surface, float y, float size);

/// Quarters the piece that holds the y axis at height `y`; the first cut faces `bearing`.
void CutInQuarters(SliceModel& model, float y, float bearing);

}  // namespace kitbloom
