#pragma once

#include <vector>

#include "serialisation/cfg/cfg_countless_base.h"
#include "serialisation/countless/snapshot_iterator.h"

namespace morvaine {

/// A sparse array of integers, kept in the tree itself. A missing index reads as 0. Writes throw
/// `std::out_of_range` for an index that cannot be stored.
class CountlessInt : public CfgCountlessBase {
 public:
  int Get(int ind) const {
    const VariableBranch* fruit = FindFruit(ind);
    return fruit ? fruit->value : 0;
  }
  int operator[](int ind) const { return Get(ind); }

  /// Storing 0 removes the entry.
  void Set(int ind, int val);
  /// Never removes the entry, even when the sum is 0. The sum wraps around.
  void Add(int ind, int val);

  void GetItAll(std::vector<int>& indexes, std::vector<int>& vals) const {
    GetAllOrdered(indexes, vals);
  }

  /// A snapshot of the values in ascending order of their indexes.
  SnapshotIterator<int> begin() const;
  std::default_sentinel_t end() const { return {}; }

  CfgEncoder Encode() override;
  using CfgCountlessBase::Decode;
  bool Decode(std::string_view tg, std::string_view data) override;

  /// The index of the value that a loop over the array is at.
  mutable int currentEnumerationIndex = 0;

 private:
  std::vector<int> inds;  // from an "inds" record to the "vals" that follows
};

}  // namespace morvaine
