#pragma once

#include <vector>

#include "serialisation/cfg/cfg_countless_base.h"
#include "serialisation/countless/snapshot_iterator.h"

namespace morvaine {

/// A sparse set of flags, 32 to a fruit. Writes throw `std::out_of_range` for a negative index.
class CountlessBool : public CfgCountlessBase {
 public:
  bool Get(int ind) const;
  bool operator[](int ind) const { return Get(ind); }
  void Set(int ind, bool val);
  /// Returns the flag's new state.
  bool Toggle(int ind);

  /// The indexes whose flag is set, ascending.
  std::vector<int> GetItAll() const;
  /// A snapshot of the same.
  SnapshotIterator<int> begin() const { return SnapshotIterator(GetItAll()); }
  std::default_sentinel_t end() const { return {}; }

  CfgEncoder Encode() override;
  using CfgCountlessBase::Decode;
  bool Decode(std::string_view tg, std::string_view data) override;
};

}  // namespace morvaine
