#include "engine/geometry/skinning.h"

#include <algorithm>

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
    heaviest.weight = 0;
  }
  for (float& weight : mixed.weights) weight = total > 0 ? weight / total : 0;
  return mixed;
}

}  // namespace kitbloom
