/*
 * Groups triangles into parts as they are added one by one, then writes each part out with
 * vertices of its own. A part is a linked list of triangles headed by a Chain, and slots_ names
 * the chains still in use. positions_ and sources_ grow in step, so a known position leads to the
 * chain that first held it, and SlotOf follows the merges from there to the present part.
 */
#include "mesh_cut/steps/connected_parts.h"

#include <algorithm>

namespace kitbloom {

void ConnectedParts::AddTriToCorrectMeshObject(Corners corners, bool isBody) {
  const auto at = [&](std::size_t corner) { return vertices_.positions[corners[corner]]; };
  // Two equal new corners would both count as unknown below, and enter one position twice.
  if (at(0) == at(1) || at(1) == at(2) || at(2) == at(0)) return;

  std::array<std::uint32_t, 3> touched{};
  for (std::size_t corner = 0; corner < 3; ++corner) {
    const auto known = positions_.Find(at(corner));
    touched[corner] = known ? SlotOf(sources_[*known].chain) : kEnd;
  }
  // kEnd is the largest value, so untouched corners sort last. Slots {kEnd, 4, 1} become {1, 4,
  // kEnd}: the triangle joins part 1, which then takes in part 4.
  std::array<std::uint32_t, 3> ascending = touched;
  std::ranges::sort(ascending);
  const auto [first, second, third] = ascending;

  const auto added = static_cast<std::uint32_t>(triangles_.size());
  triangles_.push_back({corners, isBody});
  const Chain alone{added, added, 1, static_cast<std::uint32_t>(chains_.size()),
                    static_cast<std::uint32_t>(Count())};
  const std::uint32_t joined = first == kEnd ? alone.mergedInto : slots_[first];
  if (first == kEnd) {
    slots_.push_back(joined);
    chains_.push_back(alone);
  } else {
    Append(chains_[joined], alone);
  }
  for (std::uint32_t corner = 0; corner < 3; ++corner) {
    if (touched[corner] != kEnd) continue;
    positions_.Add(at(corner));
    sources_.push_back({joined, corners[corner]});
  }

  // From the highest down, so that the part which fills a gap is never one that is still to be merged.
  for (const auto& [slot, below] : {std::pair(third, second), std::pair(second, first)}) {
    // Corners in the same part merge it once: {1, 4, 4} skips the first pair and merges 4 into 1
    // with the second.
    if (slot == kEnd || slot == below) continue;
    Append(chains_[joined], chains_[slots_[slot]]);
    // Must come before MyRemoveAt, which puts another chain in this slot.
    chains_[slots_[slot]].mergedInto = joined;
    MyRemoveAt(slot);
  }
}

std::optional<ConnectedParts::Holder> ConnectedParts::Find(Vec3 position) {
  const auto known = positions_.Find(position);
  if (!known) return std::nullopt;
  const Source& source = sources_[*known];
  return Holder{SlotOf(source.chain), source.vertex};
}

std::vector<ProtoPart> ConnectedParts::CreateBodyTris(ListPooler& pooler) const {
  std::vector<ProtoPart> parts;
  for (const std::uint32_t chain : slots_) {
    ProtoPart part{{.positions = pooler.GetPooledListVector3(),
                    .normals = pooler.GetPooledListVector3(),
                    .colors = pooler.GetPooledListVector3(),
                    .uvs = pooler.GetPooledListVector2(),
                    .tangents = pooler.GetPooledListVector4(),
                    .boneWeights = pooler.GetPooledListBoneWeight()},
                   {pooler.GetPooledList(), pooler.GetPooledList()}};
    // Caps seldom add as much as a vertex for each triangle.
    ReserveVertices(part.vertices, std::size_t{4} * chains_[chain].length, vertices_);
    // Corners are never shared here: two triangles give six vertices, numbered 0 to 5 across both
    // index lists.
    for (std::uint32_t i = chains_[chain].first; i != kEnd; i = triangles_[i].next) {
      Indices& indices = triangles_[i].isBody ? *part.tris.BodyTris : *part.tris.SubmeshTris;
      for (const std::uint32_t corner : triangles_[i].corners) {
        indices.push_back(static_cast<std::uint32_t>(part.vertices.positions.size()));
        AppendVertex(part.vertices, VertexOf(vertices_, corner), vertices_);
      }
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

std::uint32_t ConnectedParts::SlotOf(std::uint32_t chain) {
  while (chains_[chain].mergedInto != chain) {
    // Shortens the path on the way: with 5 merged into 3 and 3 into 1, chain 5 now points straight
    // at 1.
    chain = chains_[chain].mergedInto = chains_[chains_[chain].mergedInto].mergedInto;
  }
  return chains_[chain].slot;
}

void ConnectedParts::Append(Chain& chain, const Chain& tail) {
  triangles_[chain.last].next = tail.first;
  chain.last = tail.last;
  chain.length += tail.length;
}

void ConnectedParts::MyRemoveAt(std::uint32_t slot) {
  // With four parts, removing slot 1 moves the part in slot 3 there, and its chain must learn the
  // new slot.
  slots_[slot] = slots_.back();
  chains_[slots_[slot]].slot = slot;
  slots_.pop_back();
}

}  // namespace kitbloom
