#pragma once

#include <memory>
#include <vector>

#include "engine/core/enum_names.h"
#include "game/model/combat/module_state.h"
#include "game/model/combat/modules_pool.h"
#include "game/model/content/mob_prototype.h"

namespace morvaine {

enum class CharacterAnimatedState {
  Idle,
  Appear,
  Disappear,
  Death,
  TakingHit,
  Attacking = 6,
  AvoidingDamage,
  Acting,
};
MORVAINE_ENUM_NAMES(CharacterAnimatedState, Idle, Appear, Disappear, Death, TakingHit, Attacking,
                    AvoidingDamage, Acting);

/// One side of a fight. Lookups give null where a key names nothing.
class CombatCharacter : public MorvaineCombatClassBase, public IKRIN {
 public:
  virtual bool IsPlayer() const = 0;
  virtual int MaxHealth() const = 0;
  virtual int GetModulesCount() const = 0;

  CharacterAnimatedState CurrentState() const { return _characterState; }
  /// Raises `characterStateVersion`, even for the same state.
  void SetCurrentState(CharacterAnimatedState state);
  /// May be below 0.
  int Health() const { return _health; }
  /// Capped at `MaxHealth`.
  void SetHealth(int health);

  int PoolSize() const { return _modulesPool.PoolSize(); }
  ModuleStateKey operator[](const ModulePoolKeyStruct& key) const { return _modulesPool[key]; }
  ModulePoolKeyStruct GetModulePoolKey(const ModuleStateKey& module) const;
  /// One for each module index.
  std::vector<ModuleStateKey> GetModuleStateKeys() const;
  /// One for each position of the pool, whether or not a module stands there.
  std::vector<ModulePoolKeyStruct> GetModulePoolKeys() const;
  bool TryMove(const ModulePoolKeyStruct& key, int offset, int& newIndex);

  /// Made on demand.
  std::shared_ptr<ModuleState> operator[](const ModuleStateKey& module);
  std::shared_ptr<ModuleState> GetModuleState(const ModulePoolKeyStruct& key);
  virtual std::shared_ptr<ModulePrototype> GetModulePrototype(const ModuleStateKey& key) const = 0;
  std::shared_ptr<ModulePrototype> GetModulePrototype(const ModulePoolKeyStruct& key) const;
  std::shared_ptr<ModulePrototype> GetModuleFromPool(const ModulePoolKeyStruct& key) const {
    return GetModulePrototype(key);
  }
  std::shared_ptr<ModuleActionPrototype> GetEffect(const ModulePoolKeyStruct& key,
                                                   const ActionInModuleIndex& action) const;
  std::shared_ptr<ModuleActionPrototype> GetEffect(const ModuleStateKey& module,
                                                   const ActionInModuleIndex& action) const;
  std::shared_ptr<ModuleActionPrototype> GetSelectedAction(const ModulePoolKeyStruct& key);

  /// Full health, for the start of a run.
  virtual void ResetCharacter();
  /// Fresh module states and cooldowns, for the start of an encounter.
  virtual void ResetBattle(int poolSize);
  void OnStartRound();
  /// Each module selects its ultimate if it can use that, else its base action.
  void AutoSelectAttack();
  void OnDataUpdate() { AutoSelectAttack(); }
  /// Starts the cooldown of the action that was just used.
  virtual void OnEffectPlayed(const ModulePoolKeyStruct& key);
  void OnModuleTurnEnd(const ModulePoolKeyStruct& key) { ApplyDots(key); }
  void OnRoundEnd();

  /// Changes health, or the cooldowns of the `target` module. False for the stats that act only by
  /// sitting on a module.
  bool ApplyEffect(Stat stat, int value, const ModuleStateKey& target = {});

  bool Inspect() override;

  /// Animators compare it to notice a new state.
  int characterStateVersion = 0;

 protected:
  void InspectOrder();

  std::vector<std::shared_ptr<ModuleState>> _moduleStates;

 private:
  void ApplyDots(const ModulePoolKeyStruct& key);
  void ModifyCooldowns(const ModuleStateKey& module, int by);

  CharacterAnimatedState _characterState = CharacterAnimatedState::Idle;
  RuzedeZezoModulesPool _modulesPool;
  int _health = 0;
};

/// The save game's vessel with its equipped modules.
class PlayerState final : public CombatCharacter {
 public:
  bool IsPlayer() const override { return true; }
  int MaxHealth() const override;
  int GetModulesCount() const override;
  using CombatCharacter::GetModulePrototype;
  std::shared_ptr<ModulePrototype> GetModulePrototype(const ModuleStateKey& key) const override;
  void ResetBattle(int poolSize) override;
  void UuequipModules();
  bool Inspect() override;

 private:
  int _inspectedStuff = -1;
  int _inspectedModule = -1;
  int _inspectedModleState = -1;
};

/// The mob of the current encounter. One that does not resolve has no health and no modules.
class EnemyState final : public CombatCharacter {
 public:
  bool IsPlayer() const override { return false; }
  int MaxHealth() const override;
  int GetModulesCount() const override;
  using CombatCharacter::GetModulePrototype;
  std::shared_ptr<ModulePrototype> GetModulePrototype(const ModuleStateKey& key) const override;
  void ResetBattle(int poolSize) override;
  bool Inspect() override;

  MobId mobReff;

 private:
  int _inspectedStuff = -1;
  int _inspectedModleState = -1;
};

}  // namespace morvaine
