/*
 * Matches positions through an open-addressed hash table, then gathers vertices into shells with a
 * union-find forest. LabelShells takes its starting forest from Weld, so copies of a vertex at a
 * seam are already joined before it reads a triangle.
 */
#include "engine/geometry/weld.h"

#include <algorithm>
#include <bit>

namespace kitbloom {

std::size_t PositionHash::operator()(Vec3 position) const {
  std::uint64_t hash = 0;
  for (const float coordinate : {position.x, position.y, position.z}) {
    // Adding zero turns -0 into +0, whose bits would otherwise differ.
    hash = (hash ^ std::bit_cast<std::uint32_t>(coordinate + 0.f)) * 0x9e3779b97f4a7c15;
    hash ^= hash >> 32;
  }
  return hash;
}

Indices Weld(std::span<const Vec3> positions) {
  constexpr std::uint32_t kFree = ~0u;
  // The table stays at most half full, so probing ends at a free slot, and its power-of-two size
  // lets a mask wrap the index: 3 positions get 8 slots.
  Indices table(std::bit_ceil(2 * positions.size()), kFree);
  const std::size_t mask = table.size() - 1;
  Indices firsts(positions.size());
  for (std::uint32_t i = 0; i < positions.size(); ++i) {
    std::size_t slot = PositionHash()(positions[i]) & mask;
    while (table[slot] != kFree && positions[table[slot]] != positions[i]) slot = (slot + 1) & mask;
    if (table[slot] == kFree) table[slot] = i;
    firsts[i] = table[slot];
  }
  return firsts;
}

Indices LabelShells(const Mesh& mesh) {
  // A forest in which a parent is never higher than its child, so one pass in order flattens it.
  Indices parents = Weld(mesh.positions);
  const auto rootOf = [&](std::uint32_t vertex) {
    while (parents[vertex] != vertex) vertex = parents[vertex] = parents[parents[vertex]];
    return vertex;
  };
  for (const Indices& indices : mesh.submeshes) {
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const std::uint32_t a = rootOf(indices[i]), b = rootOf(indices[i + 1]), c = rootOf(indices[i + 2]);
      // Roots 4, 2 and 7 all come to hang from 2.
      parents[a] = parents[b] = parents[c] = std::min({a, b, c});
    }
  }
  for (std::uint32_t& parent : parents) parent = parents[parent];
  return parents;
}

}  // namespace kitbloom
