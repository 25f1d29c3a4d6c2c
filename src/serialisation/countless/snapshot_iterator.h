#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace morvaine {

/// Walks a copy of a sparse array's values, so the array may change during the loop.
/// Ends at `std::default_sentinel`.
template <class T>
class SnapshotIterator {
 public:
  explicit SnapshotIterator(std::vector<T> values) : values_(std::move(values)) {}

  /// Also keeps `currentIndex` on the index of the current value.
  SnapshotIterator(std::vector<T> values, std::vector<int> indexes, int& currentIndex)
      : values_(std::move(values)), indexes_(std::move(indexes)), currentIndex_(&currentIndex) {
    PublishIndex();
  }

  typename std::vector<T>::const_reference operator*() const { return values_[position_]; }
  bool operator==(std::default_sentinel_t) const { return position_ >= values_.size(); }
  SnapshotIterator& operator++() {
    ++position_;
    PublishIndex();
    return *this;
  }

 private:
  void PublishIndex() {
    if (position_ < indexes_.size()) *currentIndex_ = indexes_[position_];
  }

  std::vector<T> values_;
  std::vector<int> indexes_;
  int* currentIndex_ = nullptr;
  std::size_t position_ = 0;
};

}  // namespace morvaine
