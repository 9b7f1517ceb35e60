// A singly linked list with a cursor on the last element written. Clearing drops only the cursor, so the list
// is refilled without allocating.
#pragma once

#include <memory>
#include <ranges>
#include <utility>
#include <vector>

namespace kitbloom {

template <class T>
class BetterLinkedList {
 public:
  /// Shared, since a splice leaves nodes in two lists.
  struct Node {
    explicit Node(T value) : value(std::move(value)) {}
    /// Lets go of the chain one node at a time; left to itself, a long one would overflow the stack.
    ~Node() {
      while (nextNode.use_count() == 1) nextNode = std::exchange(nextNode->nextNode, nullptr);
    }

    void SetNext(std::shared_ptr<Node> next) { nextNode = std::move(next); }

    std::shared_ptr<Node> nextNode;
    T value;
  };

  BetterLinkedList() = default;
  BetterLinkedList(T newElement1, T newElement2, T newElement3) {
    for (T* element : {&newElement1, &newElement2, &newElement3}) Add(std::move(*element));
  }

  /// Writes into the node after the cursor, which is made if there is none.
  void Add(T newElement) {
    if (current != end) {
      current = current ? current->nextNode : start;
      current->value = std::move(newElement);
      return;
    }
    current = std::make_shared<Node>(std::move(newElement));
    Link(current, current, 1);
  }

  /// Links the nodes of `list`, which must share none with this one, after the last node. They are not
  /// copied.
  void AddRange(const BetterLinkedList& list) {
    if (list.Count == 0) return;
    Link(list.start, list.end, list.Count);
    current = end;
  }

  template <std::ranges::input_range Sequence>
  void AddRange(const Sequence& sequence) {
    for (const auto& element : sequence) Add(element);
  }

  void Clear() { current = nullptr; }

  /// The elements up to the cursor.
  std::vector<T> ToList() const {
    std::vector<T> list;
    for (const Node* node = nullptr; node != current.get();) {
      node = node ? node->nextNode.get() : start.get();
      list.push_back(node->value);
    }
    return list;
  }

  /// Of nodes, those beyond the cursor included.
  int Count = 0;
  std::shared_ptr<Node> start;
  std::shared_ptr<Node> end;
  /// Null in a new or cleared list.
  std::shared_ptr<Node> current;

 private:
  void Link(const std::shared_ptr<Node>& first, const std::shared_ptr<Node>& last, int count) {
    if (end) {
      end->SetNext(first);
    } else {
      start = first;
    }
    end = last;
    Count += count;
  }
};

}  // namespace kitbloom
