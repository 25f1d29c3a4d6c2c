/*
 * Draws a module's face in the fight: its colour by side, and its first two actions with their
 * modifiers, cooldowns and readiness. The card hands over its pool data, which is stored first,
 * and then each action view looks up the live module state through the pool key. Views are reused
 * between modules, so each state that is shown for one must be cleared for another.
 */
#include "game/screens/combat/combat_card_face.h"

#include "engine/core/log.h"
#include "game/model/combat/module_state.h"
#include "game/model/configuration.h"

namespace morvaine {

void MorvaineModuleAttackState::FillState(const ModulePoolKeyStruct& key,
                                          const ActionInModuleIndex& actionIndex) {
  if (!prot || !prot->ShowInCombat()) return SetEmpty();
  const auto module = key.ModuleState();
  // Without a module state the error is logged and the view keeps what it showed before.
  if (!module) return Log::Error("No action state found");

  FillStatLines((*module)[Stat::damageMod], (*module)[Stat::accuracyMod]);

  const int cooldown = (*module)[actionIndex]->cooldown;
  // The action that fires must be both selected and off cooldown. A selected action with cooldown
  // 2 gets the overlay, the dark icon and the number 2.
  const bool isNext = module->SelectedAction.index == actionIndex.index && cooldown <= 0;
  // A stunned module loses the outline but keeps the bright icon, since the stun does not enter
  // into isNext.
  selectionOutline->SetEnabled(isNext && icon && icon->IsEnabled() && !module->IsStunned());
  moduleInactiveOverlay->SetObjectActive(!isNext);
  // A black tint would leave a blot of the icon's outline; a dark one keeps the picture readable
  // under the overlay.
  if (icon) icon->SetColor(isNext ? Color::White() : Color(0.4f, 0.4f, 0.4f));
  cooldownGraphic->SetObjectActive(cooldown > 0);
  if (cooldown > 0) cooldownTurnsLeft->SetText(std::to_string(cooldown));
}

void MorvaineModuleAttackState::SetEmpty() {
  ModulesListElementActionView::SetEmpty();
  selectionOutline->SetEnabled(false);
  // The view may have shown another module's action before.
  cooldownGraphic->SetObjectActive(false);
  moduleInactiveOverlay->SetObjectActive(true);
}

void DungeonCombatModuleInfo::Fill(const ModuleId& module, const PoolElementData& poolData) {
  // Stored before the base fill because GetModuleColor reads it; in the other order a colour asked
  // for during that fill would belong to the previous slot.
  _myPoolData = poolData;
  Fill(module);
  const auto prototype = module.GetEntity();
  if (!prototype) return;
  baseAttack->FillState(poolData.modulePoolKey, ActionInModuleIndex(0));
  if (prototype->effects.size() > 1) {
    ultAttack->FillState(poolData.modulePoolKey, ActionInModuleIndex(1));
  }
}

Color DungeonCombatModuleInfo::GetModuleColor() const {
  // Emptiness is tested before the side, so an empty enemy slot gets the empty colour.
  if (!_myPoolData.ModulePrototype()) return Config().moduleColors.empty;
  if (!_myPoolData.IsPlayer()) return Config().moduleColors.enemy;
  return MorvaineModuleCellBase::GetModuleColor();
}

}  // namespace morvaine
