#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "utilities/interfaces.h"

namespace morvaine {

/// The 8-way tree under every sparse array. It maps an index to a "fruit", a leaf that holds one
/// integer, and allocates nothing for the indexes in between. Nodes come from two pools that all
/// arrays share, so arrays belong to the main thread.
class CountlessBase : public virtual IKRIN, public virtual IGotCount {
 public:
  static constexpr int BranchSize = 8;
  /// The highest index that a tree can hold.
  static constexpr int MaxIndex = (1 << 30) - 1;

  ~CountlessBase() override;

  /// Removes every entry. The tree keeps its depth.
  virtual void Clear();
  virtual bool IsDefault() const { return count == 0; }
  int CountForInspector() const override { return count; }

  /// Whether the tree has a fruit at the index.
  bool Contains(int index) const { return FindFruit(index) != nullptr; }

  /// The number of branch levels above the one that holds the fruits.
  int Depth() const { return depth; }
  /// One past the highest index that fits without growing.
  int Max() const { return max; }

  /// The stored indexes in ascending order, and the payloads of their fruits. A tree whose span
  /// does not match its depth is reported ("Error in range: ") at `RangeErrorLevel`, and walked on.
  void GetAllOrdered(std::vector<int>& inds, std::vector<int>& vals) const;
  virtual LogLevel RangeErrorLevel() const { return LogLevel::Info; }

  bool Inspect() override;

  /// Where `AddNew` of the never-null arrays starts to look.
  int firstFree = 0;
  /// Where the inspector's Add button starts to look.
  int lastFreeIndex = 0;

 protected:
  /// A node. As a fruit its value is the payload; as a branch, the number of occupied slots.
  struct VariableBranch {
    std::int32_t value = 0;
  };

  CountlessBase();
  CountlessBase(const CountlessBase& other);
  CountlessBase& operator=(const CountlessBase& other);

  /// Null when the index is absent or out of range.
  VariableBranch* FindFruit(int index) const {
    if (index < 0 || index >= max) return nullptr;
    const Branch* node = br;
    for (int level = depth; level > 0; --level) {
      node = node->Child(Digit(index, level));
      if (!node) return nullptr;
    }
    return node->br[Digit(index, 0)];
  }

  /// Grows the tree as needed; a new fruit holds 0. Throws `std::out_of_range`, before anything
  /// changes, for an index outside 0..MaxIndex.
  VariableBranch& FindOrAddFruit(int index);

  /// Removes the fruit, if there is one, and the branches that it leaves empty. Throws
  /// `std::out_of_range` for a negative index.
  void RemoveFruit(int index);

  static void RejectNegative(int index);
  bool HasNoFruits() const { return br->value == 0; }

  int count = 0;

 private:
  struct Branch : VariableBranch {
    Branch* Child(int slot) const { return static_cast<Branch*>(br[slot]); }
    std::array<VariableBranch*, BranchSize> br{};
  };
  struct Pools;

  static constexpr int kDigitBits = 3;
  static constexpr int kMaxDepth = 9;

  static int Digit(int index, int level) {
    return (index >> (kDigitBits * level)) & (BranchSize - 1);
  }
  static Pools& SharedPools();
  static Branch* GetNewBranch();
  static void DiscardBranch(Branch& b, int no);
  static void Collect(const Branch& b, int dep, int start, int range, LogLevel rangeErrorLevel,
                      std::vector<int>& inds, std::vector<int>& vals);
  VariableBranch* GetNewFruit();
  void DiscardFruit(Branch& b, int no);
  void DiscardCascade(Branch& b, int dep);
  void GrowToHold(int index);
  void TryReduceDepth();

  int depth = 0;
  int max = BranchSize;
  Branch* br;
};

}  // namespace morvaine
