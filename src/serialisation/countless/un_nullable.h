#pragma once

// Sparse arrays that create an element when an empty index is read.

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "serialisation/countless/countless.h"

namespace morvaine {

/// Makes the reads of an array of `shared_ptr<T>` create what is missing. `GetIfExists` never does.
template <class T, class Array>
class NeverNull : public Array {
 public:
  /// The index of the element created last, set before its constructor runs.
  static inline int indexOfCurrentlyCreatedUnNullable = 0;

  /// Throws `std::out_of_range` for an index that cannot be stored.
  T& Get(int ind) {
    const std::shared_ptr<T> existing = this->GetIfExists(ind);
    return existing ? *existing : Create(ind);
  }
  T& operator[](int ind) { return Get(ind); }
  T& operator[](const IGotIndex& key) { return Get(key.IndexForKRIN()); }

  /// Replaces the element that was there.
  T& Create(int ind) {
    indexOfCurrentlyCreatedUnNullable = ind;
    const auto created = std::make_shared<T>();
    this->Set(ind, created);
    return *created;
  }

  /// Creates an element at the first free index from `firstFree` on, and returns that index.
  int AddNew() {
    while (this->Contains(this->firstFree)) ++this->firstFree;
    Create(this->firstFree);
    return this->firstFree++;
  }
};

template <class T>
using UnNullable = NeverNull<T, Countless<std::shared_ptr<T>>>;

/// A sparse array of lists. Setting null removes a list.
template <class T>
class UnNullableLists : public Countless<std::shared_ptr<std::vector<T>>> {
 public:
  using List = std::vector<T>;

  /// Null only for a negative index.
  List* Get(int ind) {
    const std::shared_ptr<List> existing = this->GetIfExists(ind);
    return existing || ind < 0 ? existing.get() : Create(ind);
  }
  List* operator[](int ind) { return Get(ind); }

  List* Create(int ind) {
    if (ind < 0) {
      Log::Info("!Wrong index");
      return nullptr;
    }
    const auto created = std::make_shared<List>();
    this->Set(ind, created);
    return created.get();
  }

  /// The lists in the order of their slots, not of their indexes.
  auto begin() const { return SnapshotIterator(this->GetAllObjsNoOrder()); }

  static void Expand(std::vector<std::shared_ptr<List>>& array, int add) {
    array = DeRader::ExpandBy(array, add);
  }
};

}  // namespace morvaine
