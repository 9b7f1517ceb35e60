/*
 * Works out which parts of a layer must be in place before each one. A part that names its needs
 * has those checked and turned into numbers; for the others, contact is measured between sampled
 * surfaces and the earlier parts that carry them are taken. All the lists are then played through
 * together, since a named need may point to a later part and so close a circle.
 */
#include "bake/model/requirements.h"

#include <algorithm>
#include <unordered_set>

#include <glm/vector_relational.hpp>

#include "bake/kit/refine.h"
#include "bake/rule.h"

namespace kitbloom {
namespace {

/// Surfaces about this close touch, and heights this close are level. Scene units.
constexpr float kContact = 0.04f, kLevel = 0.015f;

bool Overlap(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max + kContact)) &&
         glm::all(glm::lessThanEqual(b.min, a.max + kContact));
}

/// Visits the surface near `box`.
void SampleNear(const Shape& shape, const Bounds& box, const std::function<void(Vec3)>& visit) {
  for (const Shape::Face& face : shape.faces) {
    const std::array corners{shape.points[face[0].point], shape.points[face[1].point],
                             shape.points[face[2].point]};
    if (Overlap(Bounds::Around(corners), box)) SampleFace(shape, face, kContact, visit);
  }
}

bool Touch(const Shape& a, const Shape& b) {
  const Bounds boxA = a.Extents(), boxB = b.Extents();
  if (!Overlap(boxA, boxB)) return false;
  // Gives a cell one number: (1, 2, 3) becomes (1 * 1024 + 2) * 1024 + 3 = 1050627. Numbers stay
  // distinct while y and z each span fewer than 1024 cells, about 40 units.
  const auto cellOf = [](Vec3 point) {
    const glm::ivec3 cell(glm::floor(point / kContact));
    return (cell.x * 1024 + cell.y) * 1024 + cell.z;
  };
  std::unordered_set<int> cells;
  SampleNear(a, boxB, [&](Vec3 point) {
    // A cube as wide as a cell enters at most two cells on each axis, so its corners mark all that
    // it enters. A sample of `b` within 0.02 on each axis is thus found, and one more than 0.06
    // away on some axis doesn't match.
    const Bounds around{point - kContact / 2, point + kContact / 2};
    for (int corner = 0; corner < 8; ++corner) cells.insert(cellOf(around.Corner(corner)));
  });
  bool touch = false;
  SampleNear(b, boxA, [&](Vec3 point) { touch = touch || cells.contains(cellOf(point)); });
  return touch;
}

bool StartsBelow(const Shape& lower, const Shape& upper) {
  return lower.Extents().min.y < upper.Extents().min.y - kLevel;
}

bool IsCenteredOver(const Shape& upper, const Shape& lower) {
  const Vec3 center = upper.Extents().Center();
  const Bounds box = lower.Extents();
  return Rect{{box.min.x, box.min.z}, {box.max.x, box.max.z}}.Contains({center.x, center.z});
}

std::vector<int> Named(const DioramaLayer& layer, std::span<const Shape> shapes, int part) {
  std::vector<int> needs;
  for (const std::string& name : layer.parts[part].needs) {
    const int other =
        static_cast<int>(std::ranges::find(layer.parts, name, &DioramaPart::name) - layer.parts.begin());
    // An unknown name gives the number past the last part, which this bound refuses too.
    RequireRule(other < std::ssize(shapes), "it needs \"{}\", which is not a loose part of its layer", name);
    RequireRule(shapes[other].Extents().min.y < shapes[part].Top() || Touch(shapes[part], shapes[other]),
                "it needs \"{}\", which is above it: requirements follow gravity", name);
    needs.push_back(other);
  }
  return needs;
}

// Earlier parts that touch it from lower down win. Failing those, a part held by the fixed shape
// needs nothing, and any other leans on all the earlier parts it touches, level or higher.
std::vector<int> Carriers(const DioramaLayer& layer, const Shape& fixed, std::span<const Shape> shapes,
                          int part) {
  const bool isHeld = Touch(shapes[part], fixed);
  std::vector<int> touched, below;
  for (int other = 0; other < part; ++other) {
    // What the fixed part holds doesn't need a neighbour that it merely brushes.
    if (isHeld && !IsCenteredOver(shapes[part], shapes[other])) continue;
    if (!Touch(shapes[part], shapes[other])) continue;
    touched.push_back(other);
    if (StartsBelow(shapes[other], shapes[part])) below.push_back(other);
  }
  if (!below.empty() || isHeld) return below;
  for (std::size_t later = part + 1; touched.empty() && later < shapes.size(); ++later) {
    RequireRule(!StartsBelow(shapes[later], shapes[part]) || !Touch(shapes[part], shapes[later]),
                "it rests on \"{}\", which is added after it: requirements follow gravity",
                layer.parts[later].name);
  }
  return touched;
}

void RequireNoCycle(const DioramaLayer& layer, const std::vector<std::vector<int>>& needs) {
  std::vector<bool> placed(needs.size());
  // Each round places at least one more part unless a cycle blocks the rest, so as many rounds as
  // parts are enough. If 0 needs 1 and 1 needs 2, the rounds place 2, then 1, then 0. A part that
  // needs itself is never placed.
  for (std::size_t round = 0; round < needs.size(); ++round) {
    for (std::size_t i = 0; i < needs.size(); ++i) {
      placed[i] = std::ranges::all_of(needs[i], [&](int other) { return placed[other]; });
    }
  }
  for (std::size_t i = 0; i < needs.size(); ++i) {
    RequireRule(placed[i], "\"{}\" can never be placed: the requirements have a cycle", layer.parts[i].name);
  }
}

}  // namespace

std::vector<std::vector<int>> FindRequirements(const DioramaLayer& layer, const Shape& fixed,
                                               std::span<const Shape> shapes) {
  std::vector<std::vector<int>> needs;
  needs.reserve(shapes.size());
  for (int part = 0; part < std::ssize(shapes); ++part) {
    needs.push_back(Concerning(layer.parts[part].name, [&] {
      return layer.parts[part].needs.empty() ? Carriers(layer, fixed, shapes, part)
                                             : Named(layer, shapes, part);
    }));
  }
  RequireNoCycle(layer, needs);
  return needs;
}

}  // namespace kitbloom
