// How a model is bought.
#pragma once

namespace kitbloom {

enum class UnlockModelType { Free, RewardVideo, UnlockGold, UnlockGem };

}  // namespace kitbloom
