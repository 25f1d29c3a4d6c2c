#include "serialisation/countless/countless_base.h"

#include <deque>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace morvaine {
namespace {

/// Owns nodes at stable addresses and hands the returned ones out again.
template <class Node>
class NodePool {
 public:
  Node* Take() {
    if (free_.empty()) return &nodes_.emplace_back();
    Node* node = free_.back();
    free_.pop_back();
    return node;
  }

  void Return(Node* node) {
    *node = Node{};
    free_.push_back(node);
  }

 private:
  std::deque<Node> nodes_;
  std::vector<Node*> free_;
};

[[noreturn]] void ThrowBadIndex(int index) {
  throw std::out_of_range("A sparse array cannot hold the index " + std::to_string(index));
}

}  // namespace

struct CountlessBase::Pools {
  NodePool<Branch> _branchPool;
  NodePool<VariableBranch> _fruitPool;
};

CountlessBase::Pools& CountlessBase::SharedPools() {
  // Never destroyed: arrays inside other statics return their nodes while the process exits.
  static Pools* const pools = new Pools;
  return *pools;
}

CountlessBase::CountlessBase() : br(GetNewBranch()) {}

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
  DiscardCascade(*br, depth);
  SharedPools()._branchPool.Return(br);
}

void CountlessBase::Clear() {
  DiscardCascade(*br, depth);
  count = 0;  // a decoded array counts its records, which may be more than its fruits
}

void CountlessBase::GetAllOrdered(std::vector<int>& inds, std::vector<int>& vals) const {
  inds.clear();
  vals.clear();
  Collect(*br, depth, 0, max, RangeErrorLevel(), inds, vals);
}

void CountlessBase::Collect(const Branch& b, int dep, int start, int range,
                            LogLevel rangeErrorLevel, std::vector<int>& inds,
                            std::vector<int>& vals) {
  if (dep <= 0 && range != BranchSize) {
    Log::Write(rangeErrorLevel, "Error in range: " + std::to_string(range));
  }
  const int share = range / BranchSize;
  for (int slot = 0; slot < BranchSize; ++slot) {
    if (!b.br[slot]) continue;
    if (dep > 0) {
      Collect(*b.Child(slot), dep - 1, start + slot * share, share, rangeErrorLevel, inds, vals);
    } else {
      inds.push_back(start + slot);
      vals.push_back(b.br[slot]->value);
    }
  }
}

void CountlessBase::RejectNegative(int index) {
  if (index < 0) ThrowBadIndex(index);
}

CountlessBase::VariableBranch& CountlessBase::FindOrAddFruit(int index) {
  if (index < 0 || index > MaxIndex) ThrowBadIndex(index);
  GrowToHold(index);
  Branch* node = br;
  for (int level = depth;; --level) {
    VariableBranch*& child = node->br[Digit(index, level)];
    if (!child) {
      child = level > 0 ? GetNewBranch() : GetNewFruit();
      ++node->value;
    }
    if (level == 0) return *child;
    node = static_cast<Branch*>(child);
  }
}

void CountlessBase::RemoveFruit(int index) {
  RejectNegative(index);
  if (!FindFruit(index)) return;

  std::array<Branch*, kMaxDepth + 1> path{};  // by level above the fruits
  path[depth] = br;
  for (int level = depth; level > 0; --level) {
    path[level - 1] = path[level]->Child(Digit(index, level));
  }
  DiscardFruit(*path[0], Digit(index, 0));
  for (int level = 1; level <= depth; ++level) {
    if (path[level - 1]->value > 0) return;
    DiscardBranch(*path[level], Digit(index, level));
  }
  TryReduceDepth();
}

void CountlessBase::GrowToHold(int index) {
  for (; index >= max; max *= BranchSize, ++depth) {
    if (HasNoFruits()) continue;  // an empty root serves at any level
    Branch* root = GetNewBranch();
    root->br[0] = br;
    root->value = 1;
    br = root;
  }
}

void CountlessBase::TryReduceDepth() {
  for (; depth > 0 && br->value == 1 && br->br[0]; max /= BranchSize, --depth) {
    Branch* child = br->Child(0);
    SharedPools()._branchPool.Return(br);
    br = child;
  }
}

CountlessBase::Branch* CountlessBase::GetNewBranch() { return SharedPools()._branchPool.Take(); }

CountlessBase::VariableBranch* CountlessBase::GetNewFruit() {
  ++count;
  return SharedPools()._fruitPool.Take();
}

void CountlessBase::DiscardFruit(Branch& b, int no) {
  SharedPools()._fruitPool.Return(b.br[no]);
  b.br[no] = nullptr;
  --b.value;
  --count;
}

void CountlessBase::DiscardBranch(Branch& b, int no) {
  Branch* child = b.Child(no);
  if (child->value != 0) Log::Error("Value is " + std::to_string(child->value) + " on delete ");
  SharedPools()._branchPool.Return(child);
  b.br[no] = nullptr;
  --b.value;
}

void CountlessBase::DiscardCascade(Branch& b, int dep) {
  for (int slot = 0; slot < BranchSize; ++slot) {
    if (!b.br[slot]) continue;
    if (dep > 0) {
      DiscardCascade(*b.Child(slot), dep - 1);
      DiscardBranch(b, slot);
    } else {
      DiscardFruit(b, slot);
    }
  }
}

}  // namespace morvaine
