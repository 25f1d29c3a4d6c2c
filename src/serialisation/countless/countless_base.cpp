#include "serialisation/countless/countless_base.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace morvaine {
namespace {

[[noreturn]] void ThrowBadIndex(int index) {
  throw std::out_of_range("A sparse array cannot hold the index " + std::to_string(index));
}

}  // namespace

/// Hands out nodes by number and takes the returned ones back, cleared, for reuse.
struct CountlessBase::Pools {
  std::vector<Node> nodes;
  std::vector<std::int32_t> free;
  std::vector<std::int32_t> level, below;  // for discarding a tree level by level

  Pools() {
    nodes.reserve(1024);
    nodes.emplace_back();  // kNoNode
    _nodes = nodes.data();
  }

  std::int32_t Take() {
    if (!free.empty()) {
      const std::int32_t node = free.back();
      free.pop_back();
      return node;
    }
    nodes.emplace_back();
    _nodes = nodes.data();
    return static_cast<std::int32_t>(nodes.size() - 1);
  }

  void Return(std::int32_t node) {
    nodes[node] = Node{};
    free.push_back(node);
  }
};

CountlessBase::Pools& CountlessBase::SharedPools() {
  // Never destroyed: arrays inside other statics return their nodes while the process exits.
  static Pools* const pools = new Pools;
  return *pools;
}

CountlessBase::CountlessBase() : root(GetNewBranch()) {}

CountlessBase::CountlessBase(const CountlessBase& other) : CountlessBase() { *this = other; }

CountlessBase& CountlessBase::operator=(const CountlessBase& other) {
  if (this == &other) return *this;
  CountlessBase::Clear();
  depth = other.depth;
  max = other.max;
  std::vector<int> inds, vals;
  other.GetAllOrdered(inds, vals);
  for (std::size_t i = 0; i < inds.size(); ++i) FindOrAddFruit(inds[i]).value = vals[i];
  count = other.count;
  firstFree = other.firstFree;
  lastFreeIndex = other.lastFreeIndex;
  return *this;
}

CountlessBase::~CountlessBase() {
  DiscardCascade(root, depth);
  ReturnNode(root);
}

void CountlessBase::Clear() {
  DiscardCascade(root, depth);
  DropShortcut();
  _shortcutRebuildAt = kShortcutMinCount;
  count = 0;  // a decoded array counts its records, which may be more than its fruits
}

void CountlessBase::GetAllOrdered(std::vector<int>& inds, std::vector<int>& vals) const {
  inds.clear();
  vals.clear();
  Collect(root, depth, 0, max, RangeErrorLevel(), inds, vals);
}

void CountlessBase::Collect(std::int32_t node, int dep, int start, int range,
                            LogLevel rangeErrorLevel, std::vector<int>& inds,
                            std::vector<int>& vals) {
  if (dep <= 0 && range != BranchSize) {
    Log::Write(rangeErrorLevel, "Error in range: " + std::to_string(range));
  }
  const int share = range / BranchSize;
  for (int slot = 0; slot < BranchSize; ++slot) {
    const Node& b = _nodes[node];
    if ((b.used >> slot & 1U) == 0) continue;
    if (dep > 0) {
      Collect(b.slot[slot].value, dep - 1, start + slot * share, share, rangeErrorLevel, inds,
              vals);
    } else {
      inds.push_back(start + slot);
      vals.push_back(b.slot[slot].value);
    }
  }
}

void CountlessBase::RejectNegative(int index) {
  if (index < 0) ThrowBadIndex(index);
}

CountlessBase::VariableBranch& CountlessBase::FindOrAddFruit(int index, bool& added) {
  if (index < 0 || index > MaxIndex) ThrowBadIndex(index);
  GrowToHold(index);
  if (count >= _shortcutRebuildAt) RebuildShortcut();
  std::int32_t node = root;
  int level = depth;
  if (_shortcutLevel >= 0) {
    const std::int32_t known = _shortcut[index >> _shortcutShift];
    if (known != kNoNode) {
      node = known;
      level = _shortcutLevel;
    }
  }
  for (; level > 0; --level) {
    const int slot = Digit(index, level);
    std::int32_t child = _nodes[node].slot[slot].value;
    if (child == kNoNode) {
      child = GetNewBranch();  // may move the pool
      Node& parent = _nodes[node];
      parent.slot[slot].value = child;
      parent.used |= 1U << slot;
    }
    if (level - 1 == _shortcutLevel) _shortcut[index >> _shortcutShift] = child;
    node = child;
  }
  const int slot = Digit(index, 0);
  Node& leaf = _nodes[node];
  added = (leaf.used >> slot & 1U) == 0;
  if (added) {
    leaf.used |= 1U << slot;
    ++count;
  }
  return leaf.slot[slot];
}

void CountlessBase::RemoveFruit(int index) {
  RejectNegative(index);
  if (!FindFruit(index)) return;

  std::array<std::int32_t, kMaxDepth + 1> path{};  // by level above the fruits
  path[depth] = root;
  for (int level = depth; level > 0; --level) {
    path[level - 1] = _nodes[path[level]].slot[Digit(index, level)].value;
  }
  DiscardFruit(path[0], Digit(index, 0));
  for (int level = 1; level <= depth; ++level) {
    if (_nodes[path[level - 1]].used != 0) return;
    DiscardBranch(path[level], Digit(index, level));
    if (level - 1 == _shortcutLevel) _shortcut[index >> _shortcutShift] = kNoNode;
  }
  TryReduceDepth();
}

void CountlessBase::GrowToHold(int index) {
  if (index < max) return;
  for (; index >= max; max *= BranchSize, ++depth) {
    if (HasNoFruits()) continue;  // an empty root serves at any level
    const std::int32_t grown = GetNewBranch();
    Node& top = _nodes[grown];
    top.slot[0].value = root;
    top.used = 1;
    root = grown;
  }
  // The shortcut's nodes keep their level, so its entries stay; the new ones are empty.
  if (_shortcutLevel < 0) return;
  const int entries = ShortcutEntries();
  if (entries > std::max(count, kShortcutMinCount) / 2) {
    DropShortcut();
    _shortcutRebuildAt = count;  // a coarser one, at once
  } else if (std::ssize(_shortcut) < entries) {
    _shortcut.resize(entries, kNoNode);
  }
}

void CountlessBase::TryReduceDepth() {
  for (; depth > 0 && _nodes[root].used == 1; max /= BranchSize, --depth) {
    const std::int32_t child = _nodes[root].slot[0].value;
    ReturnNode(root);
    root = child;
  }
  // What lies beyond the new `max` is empty already, but the shortcut must stay below the root.
  if (_shortcutLevel >= depth) {
    DropShortcut();
    _shortcutRebuildAt = std::max(count, kShortcutMinCount);
  }
}

void CountlessBase::RebuildShortcut() {
  _shortcutRebuildAt = count >= MaxIndex / 2 ? MaxIndex : std::max(2 * count, kShortcutMinCount);
  // The finest level that takes two levels or more off a lookup, with an entry for every two
  // fruits at most.
  int level = 0;
  while (level + 2 <= depth && (max >> (kDigitBits * (level + 1))) > count / 2) ++level;
  if (count < kShortcutMinCount || level + 2 > depth) return DropShortcut();
  if (level == _shortcutLevel) return;
  _shortcutLevel = level;
  _shortcutShift = kDigitBits * (level + 1);
  _shortcut.assign(ShortcutEntries(), kNoNode);
  _shortcut.shrink_to_fit();
  FillShortcut(root, depth, 0);
}

void CountlessBase::FillShortcut(std::int32_t node, int level, int prefix) {
  if (level == _shortcutLevel) {
    _shortcut[prefix] = node;
    return;
  }
  for (int slot = 0; slot < BranchSize; ++slot) {
    const Node& b = _nodes[node];
    if ((b.used >> slot & 1U) != 0) {
      FillShortcut(b.slot[slot].value, level - 1, prefix * BranchSize + slot);
    }
  }
}

void CountlessBase::DropShortcut() {
  _shortcutLevel = -1;
  std::vector<std::int32_t>().swap(_shortcut);
}

std::int32_t CountlessBase::GetNewBranch() { return SharedPools().Take(); }

void CountlessBase::ReturnNode(std::int32_t node) { SharedPools().Return(node); }

void CountlessBase::DiscardFruit(std::int32_t leaf, int no) {
  Node& b = _nodes[leaf];
  b.used &= ~(1U << no);
  b.slot[no].value = 0;
  --count;
}

void CountlessBase::DiscardBranch(std::int32_t parent, int no) {
  Node& b = _nodes[parent];
  const std::int32_t child = b.slot[no].value;
  const int occupied = _nodes[child].Occupied();
  if (occupied != 0) Log::Error("Value is " + std::to_string(occupied) + " on delete ");
  b.used &= ~(1U << no);
  b.slot[no].value = 0;
  ReturnNode(child);
}

/// Keeps the cascade's top node, emptied, and hands the rest back.
void CountlessBase::ClearOrReturn(std::int32_t node, std::int32_t top) {
  if (node == top) {
    _nodes[node] = Node{};
  } else {
    ReturnNode(node);
  }
}

void CountlessBase::DiscardCascade(std::int32_t node, int dep) {
  // Level by level rather than depth first: a level's nodes are known before any of them is read,
  // so they can be fetched ahead, where a walk down would wait for each in turn.
  Pools& pools = SharedPools();  // arrays belong to the main thread
  std::vector<std::int32_t>& level = pools.level;
  std::vector<std::int32_t>& below = pools.below;
  constexpr std::size_t kAhead = 8;
  level.assign(1, node);
  for (; dep > 0; --dep) {
    below.clear();
    for (std::size_t i = 0; i < level.size(); ++i) {
      if (i + kAhead < level.size()) __builtin_prefetch(_nodes + level[i + kAhead]);
      Node& b = _nodes[level[i]];
      for (int slot = 0; slot < BranchSize; ++slot) {
        if ((b.used >> slot & 1U) != 0) below.push_back(b.slot[slot].value);
      }
      ClearOrReturn(level[i], node);
    }
    level.swap(below);
  }
  for (std::size_t i = 0; i < level.size(); ++i) {
    if (i + kAhead < level.size()) __builtin_prefetch(_nodes + level[i + kAhead]);
    Node& leaf = _nodes[level[i]];
    count -= leaf.Occupied();
    ClearOrReturn(level[i], node);
  }
}

}  // namespace morvaine
