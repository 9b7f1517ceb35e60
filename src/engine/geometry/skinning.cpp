/*
 * Moves vertices by weighted sums of bone matrices, and makes weights for new vertices between old
 * ones. Posed has Blend build one matrix per vertex; Mix scales its weights to add up to 1, since
 * Blend doesn't.
 */
#include "engine/geometry/skinning.h"

#include <algorithm>
#include <stdexcept>

namespace kitbloom {

BoneWeight Mix(const BoneWeight& from, const BoneWeight& to, float t) {
  struct Share {
    int bone = 0;
    float weight = 0;
  };
  std::array<Share, 8> shares;
  auto end = shares.begin();
  const auto add = [&](const BoneWeight& source, float factor) {
    for (std::size_t i = 0; i < source.bones.size(); ++i) {
      // A bone found in both sources gets one share: with t = 0.5, weights of 1 and 0.5 add up to
      // 0.75.
      const auto share = std::ranges::find(shares.begin(), end, source.bones[i], &Share::bone);
      if (share == end) (end++)->bone = source.bones[i];
      share->weight += source.weights[i] * factor;
    }
  };
  add(from, 1 - t);
  add(to, t);

  BoneWeight mixed;
  float total = 0;
  for (std::size_t i = 0; i < mixed.bones.size(); ++i) {
    Share& heaviest = *std::ranges::max_element(shares, {}, &Share::weight);
    if (!(heaviest.weight > 0)) break;
    mixed.bones[i] = heaviest.bone;
    total += mixed.weights[i] = heaviest.weight;
    // Cleared so that the next round finds the next heaviest.
    heaviest.weight = 0;
  }
  // Makes up for the shares left out beyond the fourth; without any weight, all stay 0.
  for (float& weight : mixed.weights) weight = total > 0 ? weight / total : 0;
  return mixed;
}

Mat4 Blend(std::span<const Mat4> bones, const BoneWeight& weight) {
  Mat4 blended(0);
  for (std::size_t i = 0; i < weight.bones.size(); ++i) {
    // A negative index turns into a huge one, so the single test below catches it too.
    const auto bone = static_cast<std::size_t>(weight.bones[i]);
    if (bone >= bones.size()) throw std::invalid_argument("a vertex's bone index is out of range");
    blended += bones[bone] * weight.weights[i];
  }
  // Weights that don't quite add up to 1 would otherwise leave their sum here.
  blended[3][3] = 1;
  return blended;
}

Mesh Posed(Mesh mesh, std::span<const Mat4> bones) {
  if (mesh.boneWeights.size() < mesh.positions.size())
    throw std::invalid_argument("a vertex has no bone weights");
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Mat4 pose = Blend(bones, mesh.boneWeights[i]);
    mesh.positions[i] = TransformPoint(pose, mesh.positions[i]);
    // The 0 keeps the bones' translation out of the normal.
    if (i < mesh.normals.size()) mesh.normals[i] = Normalized(Vec3(pose * Vec4(mesh.normals[i], 0)));
  }
  return mesh;
}

}  // namespace kitbloom
