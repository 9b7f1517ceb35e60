// What the lucky wheel and the free reward can give, and the weighted draw that both make.
#pragma once

#include <iterator>

#include "engine/draw/texture.h"
#include "engine/math/random.h"

namespace kitbloom {

enum class RewardSpinType { Gold, Gem, Hint, AddSpin };

const Sprite& GetSpriteReward(RewardSpinType type);
/// `from` is where the prize is shown, in the scene.
void GrantPrize(RewardSpinType type, int amount, Vec3 from);

/// The index of one of `outcomes`, whose `probability` values are whole percents that add up to 100.
template <class Outcomes>
int RandomReward(const Outcomes& outcomes, Random& random) {
  const int roll = random.Range(0, 100);
  const int last = static_cast<int>(std::size(outcomes)) - 1;
  int runningTotal = 0;
  for (int index = 0; index < last; ++index) {
    runningTotal += outcomes[index].probability;
    if (roll < runningTotal) return index;
  }
  return last;
}

}  // namespace kitbloom
