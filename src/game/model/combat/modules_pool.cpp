/*
 * Holds the turn order as a list of module indices, and reorders it by moving one entry at a time
 * within its bounds.
 */
#include "game/model/combat/modules_pool.h"

#include <algorithm>
#include <numeric>

namespace morvaine {

void RuzedeZezoModulesPool::SetPoolSize(int size) {
  if (size == PoolSize()) return;
  // A negative size gives an empty pool.
  _pool.resize(std::max(size, 0));
  std::iota(_pool.begin(), _pool.end(), 0);
}

ModuleStateKey RuzedeZezoModulesPool::operator[](const ModulePoolKeyStruct& key) const {
  if (!DeRader::HasIndex(_pool, key.index)) return {};
  return {_pool[key.index], key.isPlayer};
}

ModulePoolKeyStruct RuzedeZezoModulesPool::GetModulePoolKey(const ModuleStateKey& module) const {
  const auto found = std::ranges::find(_pool, module.index);
  return {found == _pool.end() ? -1 : static_cast<int>(found - _pool.begin()), module.isPlayer};
}

bool RuzedeZezoModulesPool::TryMove(const ModulePoolKeyStruct& key, int offset, int& newIndex) {
  const int position = key.index;
  // Set before the bounds check, so the caller gets a value also on failure.
  newIndex = position;
  if (!DeRader::HasIndex(_pool, position)) return false;
  // Limits the offset so that the new position stays in the pool: from position 1 of 4, an offset
  // of 5 becomes 2 and one of -5 becomes -1.
  newIndex += std::clamp(offset, -position, PoolSize() - 1 - position);
  DeRader::Move(_pool, position, newIndex);
  return newIndex != position;
}

void RuzedeZezoModulesPool::Up(const ModulePoolKeyStruct& key) {
  int newIndex = 0;
  TryMove(key, -1, newIndex);
}

void RuzedeZezoModulesPool::Down(const ModulePoolKeyStruct& key) {
  int newIndex = 0;
  TryMove(key, 1, newIndex);
}

}  // namespace morvaine
