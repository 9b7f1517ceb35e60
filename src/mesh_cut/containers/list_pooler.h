// Recycles the containers of a cut. Taking one moves it out of its pool, the last one given back first;
// giving it back moves it in again, empty but with its storage.
#pragma once

#include <utility>
#include <vector>

#include "engine/geometry/mesh.h"
#include "mesh_cut/containers/better_linked_list.h"
#include "mesh_cut/containers/ordered_hash_set.h"

namespace kitbloom {

// Callers own what they take: a container leaves its pool completely, and one that is never given
// back is just destroyed, leaving the pool smaller. A pool starts empty and has no upper limit, so
// it grows to the number of containers that were out at once and came back.
class ListPooler {
 public:
  std::vector<Vec2> GetPooledListVector2() { return Take(poolingListVector2_); }
  std::vector<Vec3> GetPooledListVector3() { return Take(poolingList_); }
  std::vector<Vec4> GetPooledListVector4() { return Take(poolingListVector4_); }
  Indices GetPooledList() { return Take(poolingListIndexes_); }
  std::vector<BoneWeight> GetPooledListBoneWeight() { return Take(poolingListBoneWeight_); }

  std::vector<Vec2> GetPooledListVector2(Vec2 a, Vec2 b, Vec2 c) {
    return Take(poolingListVector2_, a, b, c);
  }
  std::vector<Vec3> GetPooledListVector3(Vec3 a, Vec3 b, Vec3 c) { return Take(poolingList_, a, b, c); }
  std::vector<Vec4> GetPooledListVector4(Vec4 a, Vec4 b, Vec4 c) {
    return Take(poolingListVector4_, a, b, c);
  }
  /// Throws std::invalid_argument when two of the points are equal.
  PositionSet GetPooledHashSet(Vec3 a, Vec3 b, Vec3 c) { return Take(poolingHashSets_, a, b, c); }
  auto GetPooledLinkedListVector2(Vec2 a, Vec2 b, Vec2 c) { return Take(poolingLinkedListVector2_, a, b, c); }
  auto GetPooledLinkedListVector3(Vec3 a, Vec3 b, Vec3 c) { return Take(poolingLinkedList_, a, b, c); }
  auto GetPooledLinkedListVector4(Vec4 a, Vec4 b, Vec4 c) { return Take(poolingLinkedListVector4_, a, b, c); }

  // The overloads pick the pool by the container's type. Each takes an rvalue, so a caller must
  // write std::move on a named list and not count on its contents afterwards.
  void PoolList(std::vector<Vec2>&& list) { Give(poolingListVector2_, std::move(list)); }
  void PoolList(std::vector<Vec3>&& list) { Give(poolingList_, std::move(list)); }
  void PoolList(std::vector<Vec4>&& list) { Give(poolingListVector4_, std::move(list)); }
  void PoolList(Indices&& list) { Give(poolingListIndexes_, std::move(list)); }
  void PoolList(std::vector<BoneWeight>&& list) { Give(poolingListBoneWeight_, std::move(list)); }
  void PoolList(BetterLinkedList<Vec2>&& list) { Give(poolingLinkedListVector2_, std::move(list)); }
  void PoolList(BetterLinkedList<Vec3>&& list) { Give(poolingLinkedList_, std::move(list)); }
  void PoolList(BetterLinkedList<Vec4>&& list) { Give(poolingLinkedListVector4_, std::move(list)); }
  void PoolHashSet(PositionSet&& set) { Give(poolingHashSets_, std::move(set)); }

 private:
  template <class Container>
  using Pool = std::vector<Container>;

  // Works on one pool for all container types. With no `items` both folds below expand to nothing,
  // and the container comes out empty, because Give cleared it or it was just made.
  template <class Container, class... Items>
  static Container Take(Pool<Container>& pool, Items... items) {
    if (pool.empty()) pool.emplace_back();
    // The container is moved out before the pool's slot is popped. If adding an item then throws,
    // as a PositionSet does on equal points, the container is destroyed and the pool stays usable
    // with one fewer.
    Container container = std::move(pool.back());
    pool.pop_back();
    // A container with a `Clear` method, such as PositionSet, is filled through `Add`; a
    // std::vector has neither and takes `push_back`. Give tells them apart by the same test, so a
    // new container type must offer one whole set of names.
    if constexpr (requires { container.Clear(); }) {
      (container.Add(items), ...);
    } else {
      (container.push_back(items), ...);
    }
    return container;
  }

  template <class Container>
  static void Give(Pool<Container>& pool, Container container) {
    if constexpr (requires { container.Clear(); }) {
      // Clearing happens on the way in, so Take can rely on every pooled container being empty.
      container.Clear();
    } else {
      container.clear();
    }
    pool.push_back(std::move(container));
  }

  Pool<std::vector<Vec3>> poolingList_;
  Pool<std::vector<Vec2>> poolingListVector2_;
  Pool<std::vector<Vec4>> poolingListVector4_;
  Pool<Indices> poolingListIndexes_;
  Pool<std::vector<BoneWeight>> poolingListBoneWeight_;
  Pool<PositionSet> poolingHashSets_;
  Pool<BetterLinkedList<Vec3>> poolingLinkedList_;
  Pool<BetterLinkedList<Vec2>> poolingLinkedListVector2_;
  Pool<BetterLinkedList<Vec4>> poolingLinkedListVector4_;
};

}  // namespace kitbloom
