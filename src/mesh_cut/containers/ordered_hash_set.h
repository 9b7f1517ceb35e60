// A set that keeps its items in the order they came, and finds one in constant time.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/math/math.h"

namespace kitbloom {

/// Exact: zero equals negative zero, and a NaN equals nothing.
struct VectorEqualityComparer {
  bool Equals(Vec3 a, Vec3 b) const { return a == b; }
  std::int32_t GetHashCode(Vec3 v) const {
    const auto bits = [](float f) { return f == 0 ? 0 : std::bit_cast<std::int32_t>(f); };
    return bits(v.x) ^ bits(v.y) << 2 ^ bits(v.z) >> 2;
  }
};

template <class T>
struct OwnEqualityComparer {
  bool Equals(const T& a, const T& b) const { return a == b; }
  std::int32_t GetHashCode(const T& item) const { return static_cast<std::int32_t>(std::hash<T>()(item)); }
};

template <class T, class Comparer = OwnEqualityComparer<T>>
class OrderedHashSet {
 public:
  explicit OrderedHashSet(Comparer comparer = {}) : comparer_(comparer) {}

  /// Throws std::invalid_argument, changing nothing, when an equal item is held.
  void Add(const T& item) {
    if (Contains(item)) throw std::invalid_argument("the set holds that item already");
    items_.push_back(item);
    const bool crowded = 2 * items_.size() > slots_.size();
    if (crowded) slots_.assign(std::bit_ceil(4 * items_.size()), kFree);
    for (std::size_t i = crowded ? 0 : items_.size() - 1; i < items_.size(); ++i) {
      slots_[SlotFor(items_[i])] = static_cast<std::uint32_t>(i);
    }
  }

  /// The position of the equal item.
  std::optional<std::size_t> Find(const T& item) const {
    const std::uint32_t position = slots_.empty() ? kFree : slots_[SlotFor(item)];
    return position == kFree ? std::nullopt : std::optional<std::size_t>(position);
  }

  bool Contains(const T& item) const { return Find(item).has_value(); }
  std::size_t Count() const { return items_.size(); }
  /// Throws std::out_of_range past the end.
  const T& operator[](std::size_t position) const { return items_.at(position); }

  /// Keeps the storage.
  void Clear() {
    items_.clear();
    slots_.clear();
  }

  /// Appends those of `other`'s items that are missing here.
  OrderedHashSet& ConcatIt(const OrderedHashSet& other) {
    if (&other == this) return *this;
    for (const T& item : other.items_) {
      if (!Contains(item)) Add(item);
    }
    return *this;
  }

 private:
  static constexpr std::uint32_t kFree = ~0u;

  /// The one that holds the item, or else the free one where it belongs.
  std::size_t SlotFor(const T& item) const {
    // The hash codes of round coordinates differ only in their high bits, which the product spreads.
    const std::uint64_t spread = static_cast<std::uint32_t>(comparer_.GetHashCode(item)) * 0x9e3779b97f4a7c15;
    std::size_t slot = spread >> (64 - std::countr_zero(slots_.size()));
    while (slots_[slot] != kFree && !comparer_.Equals(items_[slots_[slot]], item)) {
      slot = (slot + 1) & (slots_.size() - 1);
    }
    return slot;
  }

  Comparer comparer_;
  std::vector<T> items_;
  /// Positions in `items_`. The size is a power of two, and at least half are free.
  std::vector<std::uint32_t> slots_;
};

using PositionSet = OrderedHashSet<Vec3, VectorEqualityComparer>;

}  // namespace kitbloom
