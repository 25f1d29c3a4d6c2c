#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "game/model/content/module_action_prototype.h"
#include "utilities/interfaces.h"
#include "utilities/safe_index_base.h"

namespace morvaine {

/// 0 is a module's base action, 1 its ultimate.
struct ActionInModuleIndex final : SafeIndexBase {
  ActionInModuleIndex() = default;
  explicit ActionInModuleIndex(int index) : SafeIndexBase(index) {}
};

/// A module by its index in its owner's module list: the player's slots, or a mob's modules.
struct ModuleStateKey final : SafeIndexBase, IGotDisplayName {
  ModuleStateKey() = default;
  ModuleStateKey(int moduleIndex, bool isPlayer) : SafeIndexBase(moduleIndex), isPlayer(isPlayer) {}

  using SafeIndexBase::SameAs;
  bool SameAs(const SafeIndexBase& other) const override;
  std::string NameForDisplayKRIN() const override;

  bool isPlayer = false;
};

/// A piece of equipment, or a part of a mob: a base action and an ultimate.
class ModulePrototype final : public RuzedeZezoEntityBase {
 public:
  /// Null when the module has no such action.
  const ModuleActionId* operator[](const ActionInModuleIndex& action) const;
  /// Null also when the action's id does not resolve.
  std::shared_ptr<ModuleActionPrototype> GetAction(const ActionInModuleIndex& action) const;
  /// The usable actions, those that resolve and have an effect, in order.
  std::vector<std::pair<ActionInModuleIndex, ModuleActionId>> GetEffectsAndKeys() const;

  /// Makes action `index` the content's action of that name, which is added if need be.
  std::shared_ptr<ModuleActionPrototype> GetOrCreateEffect(int index, std::string_view name);
  /// Action `index`, marked as base or ultimate; a new one that no list keeps when there is none.
  std::shared_ptr<ModuleActionPrototype> GetOrCreateEffect(int index);

  /// From the tuning, by the kind of the ultimate.
  Color GetFrameColor() const;

  /// The "name" cell must come before those of the actions.
  void Decode(std::string_view key, const JToken& token) override;
  void Fields(JsonFields& field);
  bool Inspect() override;

  int price = 0;  ///< To buy and to sell. 0 hides the module from the shop.
  std::string desc;
  std::vector<ModuleActionId> effects;

 private:
  int _inspectedEffect = -1;
};

class ModuleId final : public SmartID<ModulePrototype> {
 public:
  using SmartID::SmartID;
  /// None when the id does not resolve.
  std::optional<std::vector<ModuleActionId>> TryGetEffects() const;
  List* GetEnities() const override;
};

}  // namespace morvaine
