#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "utilities/held_memory.h"

namespace morvaine::PainterMesh {

/// A list that most of its holders leave empty, kept as one pointer: its values and their count
/// live on the heap from the first value on. An element of a mesh is then a pointer's size, not
/// a vector's, larger for what most of them never hold. It behaves as a `std::vector` of the same
/// values, as far as it goes. A list that comes to hold memory notes its place in `HeldMemory`.
template <class T>
class OutOfLineList {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;

  OutOfLineList() = default;
  OutOfLineList(const OutOfLineList& other)
      : values_(other.empty() ? nullptr : std::make_unique<std::vector<T>>(*other.values_)) {
    if (values_) HeldMemory::Note(this);
  }
  OutOfLineList(OutOfLineList&& other) noexcept : values_(std::move(other.values_)) {
    if (values_) HeldMemory::Note(this);
  }
  OutOfLineList& operator=(const OutOfLineList& other) {
    if (this != &other) *this = other.empty() ? std::vector<T>{} : *other.values_;
    return *this;
  }
  OutOfLineList& operator=(OutOfLineList&& other) noexcept {
    values_ = std::move(other.values_);
    if (values_) HeldMemory::Note(this);
    return *this;
  }
  OutOfLineList& operator=(std::vector<T> values) {
    if (values.empty()) {
      values_.reset();
    } else {
      Values() = std::move(values);
    }
    return *this;
  }
  ~OutOfLineList() = default;

  bool empty() const { return !values_ || values_->empty(); }
  size_type size() const { return values_ ? values_->size() : 0; }
  T& operator[](size_type i) { return (*values_)[i]; }
  const T& operator[](size_type i) const { return (*values_)[i]; }
  iterator begin() { return values_ ? values_->data() : nullptr; }
  iterator end() { return values_ ? values_->data() + values_->size() : nullptr; }
  const_iterator begin() const { return values_ ? values_->data() : nullptr; }
  const_iterator end() const { return values_ ? values_->data() + values_->size() : nullptr; }

  void resize(size_type count) {
    if (count == 0) {
      values_.reset();
    } else {
      Values().resize(count);
    }
  }
  void clear() { values_.reset(); }
  void push_back(T value) { Values().push_back(std::move(value)); }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    return Values().emplace_back(std::forward<Args>(args)...);
  }

  /// True once it holds memory of its own.
  bool OnHeap() const { return values_ != nullptr; }

 private:
  std::vector<T>& Values() {
    if (!values_) {
      values_ = std::make_unique<std::vector<T>>();
      HeldMemory::Note(this);
    }
    return *values_;
  }

  std::unique_ptr<std::vector<T>> values_;
};

}  // namespace morvaine::PainterMesh
