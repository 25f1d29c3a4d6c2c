#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "utilities/held_memory.h"

namespace morvaine::PainterMesh {

/// A list of plain values that holds its first `N` in place and moves to the heap only when it
/// grows past them, so that the elements of a mesh, which mostly hold a few, allocate nothing.
/// It behaves as a `std::vector` of the same values, with pointers as iterators. The values need
/// no destruction; those that may be copied as bytes are (pointers), the others are copied as
/// values (vectors of the maths library, whose copy is their own). A list that comes to hold memory
/// on the heap notes its place in `HeldMemory`.
template <class T, std::size_t N>
class InlineList {
  static_assert(std::is_trivially_destructible_v<T> && std::is_copy_constructible_v<T> && N > 0);

 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;

  // The union is begun through its pointer, which also serves values with a constructor of their
  // own; the values in place are made only as the list fills.
  InlineList() : heap_(nullptr) {}
  InlineList(std::initializer_list<T> values) : InlineList() {
    assign(values.begin(), values.end());
  }
  InlineList(const InlineList& other) : InlineList() { assign(other.begin(), other.end()); }
  InlineList(InlineList&& other) noexcept : InlineList() { Take(other); }
  InlineList& operator=(const InlineList& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  InlineList& operator=(InlineList&& other) noexcept {
    if (this != &other) {
      Free();
      Take(other);
    }
    return *this;
  }
  ~InlineList() { Free(); }

  T* data() { return OnHeap() ? heap_ : inline_; }
  const T* data() const { return OnHeap() ? heap_ : inline_; }
  size_type size() const { return size_; }
  size_type capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }

  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  T& operator[](size_type i) { return data()[i]; }
  const T& operator[](size_type i) const { return data()[i]; }
  T& at(size_type i) {
    if (i >= size_) throw std::out_of_range("InlineList index out of range");
    return data()[i];
  }
  const T& at(size_type i) const {
    if (i >= size_) throw std::out_of_range("InlineList index out of range");
    return data()[i];
  }
  T& front() { return data()[0]; }
  const T& front() const { return data()[0]; }
  T& back() { return data()[size_ - 1]; }
  const T& back() const { return data()[size_ - 1]; }

  void reserve(size_type count) {
    if (count > capacity_) MoveTo(count);
  }
  void clear() { size_ = 0; }
  void push_back(const T& value) {
    if (size_ == capacity_) {
      // The value may live in this list, which the move frees.
      const T copy = value;  // NOLINT(performance-unnecessary-copy-initialization)
      MoveTo(capacity_ * 2);
      ::new (static_cast<void*>(data() + size_)) T(copy);
      ++size_;
      return;
    }
    ::new (static_cast<void*>(data() + size_)) T(value);
    ++size_;
  }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    push_back(T(std::forward<Args>(args)...));
    return back();
  }
  void pop_back() { --size_; }
  void resize(size_type count, const T& value = T()) {
    reserve(count);
    for (size_type i = size_; i < count; ++i) ::new (static_cast<void*>(data() + i)) T(value);
    size_ = static_cast<std::uint32_t>(count);
  }

  template <class It>
  void assign(It first, It last) {
    clear();
    insert(end(), first, last);
  }
  template <class It>
  iterator insert(const_iterator position, It first, It last) {
    const size_type at = position - begin();
    const auto count = static_cast<size_type>(std::distance(first, last));
    if (size_ + count > capacity_) MoveTo(std::max<size_type>(size_ + count, capacity_ * 2));
    T* base = data();
    if constexpr (kBytes) {
      MoveBytes(base + at + count, base + at, size_ - at);
      std::copy(first, last, base + at);
      size_ += static_cast<std::uint32_t>(count);
    } else {
      // Made at the end, then turned into place.
      const size_type old = size_;
      for (; first != last; ++first) {
        ::new (static_cast<void*>(base + size_)) T(*first);
        ++size_;
      }
      std::rotate(base + at, base + old, base + size_);
    }
    return base + at;
  }
  iterator insert(const_iterator position, const T& value) {
    const T copy = value;
    return insert(position, &copy, &copy + 1);
  }
  iterator erase(const_iterator position) { return erase(position, position + 1); }
  iterator erase(const_iterator first, const_iterator last) {
    T* base = data();
    const size_type from = first - base;
    const size_type to = last - base;
    if constexpr (kBytes) {
      MoveBytes(base + from, base + to, size_ - to);
    } else {
      std::copy(base + to, base + size_, base + from);
    }
    size_ -= static_cast<std::uint32_t>(to - from);
    return base + from;
  }

  friend bool operator==(const InlineList& a, const InlineList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  // The elements are copied as bytes, which their being trivially copyable allows. `T` is often a
  // pointer, whose own size is then the element's.
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the size of the element, a pointer or not
  static constexpr size_type kElementBytes = sizeof(T);
  static constexpr bool kBytes = std::is_trivially_copyable_v<T>;
  /// Into storage that holds no values.
  static void CopyBytes(T* to, const T* from, size_type count) {
    if constexpr (kBytes) {
      std::memcpy(static_cast<void*>(to), static_cast<const void*>(from), count * kElementBytes);
    } else {
      std::uninitialized_copy_n(from, count, to);
    }
  }
  /// The same for ranges that may overlap.
  static void MoveBytes(T* to, const T* from, size_type count) {
    std::memmove(static_cast<void*>(to), static_cast<const void*>(from), count * kElementBytes);
  }

  bool OnHeap() const { return capacity_ > N; }

  void MoveTo(size_type capacity) {
    T* moved = static_cast<T*>(::operator new(capacity* kElementBytes));
    CopyBytes(moved, data(), size_);
    Free();
    heap_ = moved;
    capacity_ = static_cast<std::uint32_t>(capacity);
    HeldMemory::Note(this);
  }
  void Free() {
    if (OnHeap()) ::operator delete(static_cast<void*>(heap_));
    capacity_ = N;
  }
  void Take(InlineList& other) {
    size_ = other.size_;
    capacity_ = other.capacity_;
    if (other.OnHeap()) {
      heap_ = other.heap_;
      HeldMemory::Note(this);
    } else {
      CopyBytes(inline_, other.inline_, size_);
    }
    other.size_ = 0;
    other.capacity_ = N;
  }

  union {
    T inline_[N];
    T* heap_;
  };
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = N;
};

/// Removes every element equal to `value`, as `std::erase` does for a vector.
template <class T, std::size_t N, class U>
std::size_t erase(InlineList<T, N>& list, const U& value) {
  const auto kept = std::remove(list.begin(), list.end(), value);
  const auto removed = static_cast<std::size_t>(list.end() - kept);
  list.erase(kept, list.end());
  return removed;
}

template <class T, std::size_t N, class Pred>
std::size_t erase_if(InlineList<T, N>& list, Pred pred) {
  const auto kept = std::remove_if(list.begin(), list.end(), pred);
  const auto removed = static_cast<std::size_t>(list.end() - kept);
  list.erase(kept, list.end());
  return removed;
}

}  // namespace morvaine::PainterMesh
