#pragma once

#include <vector>

#include "game/model/combat/module_keys.h"

namespace morvaine {

/// One side's turn order: the module index that is played at each position. It is as long as the
/// longer side's module list, so some of its indices may name no module.
class RuzedeZezoModulesPool {
 public:
  int PoolSize() const { return static_cast<int>(_pool.size()); }
  /// A new size restores the order 0, 1, 2, ...; the same size keeps the player's.
  void SetPoolSize(int size);

  /// An unset key for a position outside the pool.
  ModuleStateKey operator[](const ModulePoolKeyStruct& key) const;
  /// Position -1 for a module that is not in the pool.
  ModulePoolKeyStruct GetModulePoolKey(const ModuleStateKey& module) const;

  /// Moves an entry by `offset`, or as far as it can go. False when it stays where it is.
  bool TryMove(const ModulePoolKeyStruct& key, int offset, int& newIndex);
  void Up(const ModulePoolKeyStruct& key);
  void Down(const ModulePoolKeyStruct& key);

  bool InspectingModule() const { return _inspectedModuleIndex.index != -1; }
  bool Inspect(CombatCharacter& owner);

 private:
  void InspectPosition(CombatCharacter& owner, const ModulePoolKeyStruct& key);

  std::vector<int> _pool;
  ModuleStateKey _inspectedModuleIndex;
};

}  // namespace morvaine
