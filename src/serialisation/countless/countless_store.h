#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/vector.h"
#include "serialisation/countless/countless_base.h"
#include "serialisation/countless/snapshot_iterator.h"
#include "utilities/collections.h"
#include "utilities/display_name.h"

namespace morvaine {

/// A stored value as the inspectors see it: an object by one of its abilities, or else a text.
using InspectedValue = std::variant<std::string, std::shared_ptr<IKRIN>,
                                    std::shared_ptr<IKRIN_ListInspect>, std::shared_ptr<IGotName>>;

/// What the inspectors need of an array, so that they need not be templates.
class IInspectedValues {
 public:
  virtual InspectedValue ValueForInspector(int index) = 0;
  virtual void Remove(int index) = 0;

 protected:
  ~IInspectedValues() = default;
};

/// Keeps the values of a sparse array densely beside its tree, whose fruits hold their slots.
/// The default value of `T` (null, false, 0, an empty text, all components zero) stands for
/// "absent": a missing index reads as it, and storing it removes the entry.
template <class T, std::derived_from<CountlessBase> Base>
class CountlessStore : public Base {
 public:
  T Get(int ind) const {
    const auto* fruit = this->FindFruit(ind);
    return fruit ? objs[fruit->value].value : Absent();
  }
  T GetIfExists(int ind) const { return Get(ind); }
  bool TryGet(int index, T& value) const {
    value = Get(index);
    return this->Contains(index);
  }

  /// For reading only; store with `Set`.
  const T operator[](int ind) const { return Get(ind); }
  const T operator[](const IGotIndex& key) const { return Get(key.IndexForKRIN()); }

  /// Throws `std::out_of_range` for a negative index, and for a value above `MaxIndex`.
  void Set(int ind, T obj) {
    if (DeRader::IsDefaultOrNull(obj)) return Remove(ind);
    bool isNew = false;
    auto& fruit = this->FindOrAddFruit(ind, isNew);
    if (isNew) fruit.value = FindFreeSlot();  // moves no node
    std::swap(objs[fruit.value].value, obj);
  }
  void Set(const IGotIndex& key, T obj) { Set(key.IndexForKRIN(), std::move(obj)); }

  void Remove(int ind) override {
    const auto* fruit = this->FindFruit(ind);
    const int slot = fruit ? fruit->value : -1;
    this->RemoveFruit(ind);
    if (slot < 0) return;
    _firstFreeObj = std::min(_firstFreeObj, slot);
    objs[slot] = Slot{};
  }

  void Clear() override {
    Base::Clear();
    objs.clear();
    _firstFreeObj = 0;
  }

  /// Whether anything was stored since the last `Clear`, even if it has been removed again.
  bool NotEmpty() const { return !objs.empty(); }

  /// The values in ascending order of their indexes, which go to `inds`.
  std::vector<T> GetAllObjs(std::vector<int>& inds) const {
    std::vector<int> slots;
    this->GetAllOrdered(inds, slots);
    std::vector<T> values;
    values.reserve(slots.size());
    for (const int slot : slots) values.push_back(objs[slot].value);
    return values;
  }

  /// The values in the order of their slots, which needs no walk of the tree.
  std::vector<T> GetAllObjsNoOrder() const {
    std::vector<T> values;
    for (const Slot& slot : objs) {
      if (!slot.IsFree()) values.push_back(slot.value);
    }
    return values;
  }

  /// A snapshot of the values in ascending order of their indexes.
  SnapshotIterator<T> begin() const {
    std::vector<int> inds;
    std::vector<T> values = GetAllObjs(inds);
    return {std::move(values), std::move(inds), currentEnumerationIndex};
  }
  std::default_sentinel_t end() const { return {}; }

  /// The index of the value that a loop over the array is at.
  mutable int currentEnumerationIndex = 0;

 protected:
  T FirstSlotValue() const { return objs.empty() ? Absent() : objs.front().value; }

 private:
  static T Absent() {
    if constexpr (std::same_as<T, Quat>)
      return Quat(0, 0, 0, 0);
    else
      return T{};
  }

  struct Slot {
    bool IsFree() const { return DeRader::IsDefaultOrNull(value); }
    T value = Absent();
  };

  int FindFreeSlot() {
    while (_firstFreeObj < std::ssize(objs) && !objs[_firstFreeObj].IsFree()) ++_firstFreeObj;
    if (_firstFreeObj == std::ssize(objs)) objs.resize(objs.size() + CountlessBase::BranchSize);
    return _firstFreeObj;
  }

  InspectedValue ValueForInspector(int index) override {
    const T value = Get(index);
    if constexpr (requires { typename T::weak_type; }) {
      if (IKRIN* object = As<IKRIN>(value.get())) return std::shared_ptr<IKRIN>(value, object);
      if (auto* row = As<IKRIN_ListInspect>(value.get())) {
        return std::shared_ptr<IKRIN_ListInspect>(value, row);
      }
      if (auto* named = As<IGotName>(value.get())) return std::shared_ptr<IGotName>(value, named);
    }
    return GetNameForInspector(value);
  }

  std::vector<Slot> objs;
  int _firstFreeObj = 0;  // no free slot lies below it
};

}  // namespace morvaine
