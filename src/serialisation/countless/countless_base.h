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
  /// A fruit: its value is the payload.
  struct VariableBranch {
    std::int32_t value = 0;
  };

  CountlessBase();
  CountlessBase(const CountlessBase& other);
  CountlessBase& operator=(const CountlessBase& other);

  /// Null when the index is absent or out of range. The pointer lasts until the next change of
  /// any array, since all of them share the nodes.
  VariableBranch* FindFruit(int index) const {
    if (index < 0 || index >= max) return nullptr;
    Node* const nodes = _nodes;
    std::int32_t start = root;
    int level = depth;
    if (_shortcutLevel >= 0) {
      start = _shortcut[index >> _shortcutShift];
      if (start == kNoNode) return nullptr;
      level = _shortcutLevel;
    }
    Node* node = nodes + start;
    for (; level > 0; --level) {
      const std::int32_t child = node->slot[Digit(index, level)].value;
      if (child == kNoNode) return nullptr;
      node = nodes + child;
    }
    const int slot = Digit(index, 0);
    return (node->used >> slot & 1U) != 0 ? &node->slot[slot] : nullptr;
  }

  /// Grows the tree as needed; a new fruit holds 0. Throws `std::out_of_range`, before anything
  /// changes, for an index outside 0..MaxIndex.
  VariableBranch& FindOrAddFruit(int index) {
    bool added = false;
    return FindOrAddFruit(index, added);
  }
  /// The same, and tells whether the fruit is new.
  VariableBranch& FindOrAddFruit(int index, bool& added);

  /// Removes the fruit, if there is one, and the branches that it leaves empty. Throws
  /// `std::out_of_range` for a negative index.
  void RemoveFruit(int index);

  static void RejectNegative(int index);
  bool HasNoFruits() const { return _nodes[root].used == 0; }

  int count = 0;

 private:
  /// A branch of the tree, and the nodes of every array, live in one shared pool and refer to each
  /// other by number, so that a lookup walks a compact block. A branch above the fruits keeps the
  /// numbers of its children; a branch that holds fruits keeps their payloads in place.
  struct Node {
    std::uint32_t used = 0;  // a bit for each occupied slot
    std::array<VariableBranch, BranchSize> slot{};
    int Occupied() const { return __builtin_popcount(used); }
  };
  struct Pools;

  static constexpr int kDigitBits = 3;
  static constexpr int kMaxDepth = 9;
  static constexpr std::int32_t kNoNode = 0;  // the pool's first node is never handed out
  /// The fewest entries for which a tree keeps a shortcut table.
  static constexpr int kShortcutMinCount = 4096;

  static int Digit(int index, int level) {
    return (index >> (kDigitBits * level)) & (BranchSize - 1);
  }
  static Pools& SharedPools();
  static std::int32_t GetNewBranch();
  static void ReturnNode(std::int32_t node);
  static void ClearOrReturn(std::int32_t node, std::int32_t top);
  static void DiscardBranch(std::int32_t parent, int no);
  static void Collect(std::int32_t node, int dep, int start, int range, LogLevel rangeErrorLevel,
                      std::vector<int>& inds, std::vector<int>& vals);
  void DiscardFruit(std::int32_t leaf, int no);
  void DiscardCascade(std::int32_t node, int dep);
  void GrowToHold(int index);
  void TryReduceDepth();
  void RebuildShortcut();
  void DropShortcut();
  void FillShortcut(std::int32_t node, int level, int prefix);
  int ShortcutEntries() const { return max >> _shortcutShift; }

  /// The pool's first node; it moves when the pool grows.
  static inline Node* _nodes = nullptr;

  int depth = 0;
  int max = BranchSize;
  std::int32_t root;

  /// A large tree also keeps its nodes of one level (`_shortcutLevel`, -1 for none) in a flat
  /// table by the digits above them, so that a lookup skips the levels above, which would each
  /// cost a load that waits for the one before. The table holds `max >> _shortcutShift` entries
  /// in use, kNoNode where there is no node; any beyond are kNoNode too, kept for regrowth. It
  /// has at most one entry for every two fruits, and is rebuilt, finer, as the count doubles.
  std::vector<std::int32_t> _shortcut;
  int _shortcutLevel = -1;
  int _shortcutShift = 0;
  int _shortcutRebuildAt = kShortcutMinCount;
};

}  // namespace morvaine
