// Speeds up a walk through scattered memory that is much the same each time it is made.
//
// Drawing a frame pushes the scene out of the processor's cache, and the next walk of the tree would spend
// most of its time waiting for one node after another. So each walk leaves a trail of its addresses, and the
// next fetches from that trail some way ahead of itself. The addresses are never followed: a stale one costs
// only time.
#pragma once

#include <cstddef>
#include <vector>

namespace kitbloom {

class PrefetchTrail {
 public:
  void BeginWalk() { step_ = 0; }

  /// Tells that the walk is about to read the two cache lines at `address`.
  void Step(const void* address) {
    if (step_ + kLead < trail_.size()) [[likely]] {
      __builtin_prefetch(trail_[step_ + kLead]);
      __builtin_prefetch(static_cast<const char*>(trail_[step_ + kLead]) + kCacheLine);
    } else if (step_ == trail_.size()) {
      Lengthen();
    }
    trail_[step_++] = address;
  }

 private:
  /// Out of the way, so that a step is small enough to be inlined.
  [[gnu::noinline]] void Lengthen() { trail_.resize(trail_.size() * 2 + kLead); }

  static constexpr std::size_t kLead = 24;
  static constexpr std::size_t kCacheLine = 64;

  std::vector<const void*> trail_;
  std::size_t step_ = 0;
};

}  // namespace kitbloom
