// A vector that keeps its first few elements inside itself, so that an owner with a few of them, as most
// nodes have components and children, reads them from its own cache lines rather than from a block elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace kitbloom {

template <class T, std::size_t N>
class InlineVector {
 public:
  InlineVector() = default;
  /// Stays where it is: its elements may lie inside it.
  InlineVector(const InlineVector&) = delete;
  InlineVector& operator=(const InlineVector&) = delete;
  ~InlineVector() {
    Clear();
    if (data_ != Inline()) std::allocator<T>().deallocate(data_, capacity_);
  }

  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  std::size_t size() const { return size_; }
  /// Whether the elements lie inside the vector itself.
  bool IsInline() const { return capacity_ == N; }
  bool empty() const { return size_ == 0; }

  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  const T& at(std::size_t i) const {
    if (i >= size_) throw std::out_of_range("InlineVector::at");
    return data_[i];
  }
  T& back() { return data_[size_ - 1]; }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (size_ == capacity_) Grow();
    T* made = ::new (data_ + size_) T(std::forward<Args>(args)...);
    ++size_;
    return *made;
  }
  void push_back(T&& value) { emplace_back(std::move(value)); }

  T* erase(const T* place) {
    T* const at = data_ + (place - data_);
    std::move(at + 1, end(), at);
    std::destroy_at(end() - 1);
    --size_;
    return at;
  }

  template <class Predicate>
  friend std::size_t erase_if(InlineVector& items, Predicate predicate) {
    T* kept = items.begin();
    for (T& item : items) {
      if (!predicate(item)) *kept++ = std::move(item);
    }
    const auto gone = static_cast<std::size_t>(items.end() - kept);
    std::destroy(kept, items.end());
    items.size_ -= static_cast<std::uint32_t>(gone);
    return gone;
  }

 private:
  T* Inline() { return std::launder(reinterpret_cast<T*>(inline_)); }

  void Clear() {
    std::destroy(begin(), end());
    size_ = 0;
  }

  void Grow() {
    const std::uint32_t capacity = capacity_ * 2;
    T* grown = std::allocator<T>().allocate(capacity);
    std::uninitialized_move(begin(), end(), grown);
    std::destroy(begin(), end());
    if (data_ != Inline()) std::allocator<T>().deallocate(data_, capacity_);
    data_ = grown;
    capacity_ = capacity;
  }

  alignas(T) std::byte inline_[N * sizeof(T)];
  T* data_ = Inline();
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = N;
};

}  // namespace kitbloom
