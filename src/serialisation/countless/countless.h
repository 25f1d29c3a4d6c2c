#pragma once

#include "serialisation/countless/countless_store.h"

namespace morvaine {

/// The inspector of `Countless`, whatever it holds.
class CountlessValuesBase : public CountlessBase, public IInspectedValues {
 public:
  bool Inspect() override;

 protected:
  virtual bool HasSlots() const = 0;
  virtual void CopyFirstSlotTo(int index) = 0;

 private:
  int _edited = -1;
  int _testIndex = 100;
};

/// A sparse array from the indexes 0..MaxIndex to values; see `CountlessStore` for its operations.
/// Objects are held by `shared_ptr`.
template <class T>
class Countless : public CountlessStore<T, CountlessValuesBase> {
 private:
  bool HasSlots() const override { return this->NotEmpty(); }
  void CopyFirstSlotTo(int index) override { this->Set(index, this->FirstSlotValue()); }
};

}  // namespace morvaine
