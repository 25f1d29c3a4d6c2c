/*
 * Draws one action of a module from the pool data given to `UpdateLayout`, and on a click makes it
 * the module's selected action. The layout stores that data and works out `canSetSelected`, and a
 * click relies on both, so it acts on the state of the last layout.
 */
#include "game/screens/prototype/module_attack_cell.h"

#include "engine/core/log.h"
#include "game/model/combat/combat_service.h"
#include "game/model/configuration.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/progression/progression_data.h"
#include "game/presentation/audio_manager.h"
#include "game/screens/combat/reorderable_list.h"

namespace morvaine {

using CellState = PoolElementData::CellStateColor;

// Reads the stored pool data, so a layout has to come first.
bool ModuleAttackCell::IsPlayer() const { return !_poolData.parentList->IsEnemyList; }

bool ModuleAttackCell::IsResearched() const {
  return IsPlayer() || Progression()._mobResearched[CombatService().enemy.mobReff];
}

void ModuleAttackCell::UpdateLayout(const PoolElementData& poolData) {
  _poolData = poolData;
  const auto action = poolData.moduleActionKey.GetEntity();
  const auto module = poolData.ModuleState();
  SetObjectActive(action && module);
  if (!action || !module) return;

  const int cooldown = (*module)[poolData.ActionIndex]->cooldown;
  const bool ready = cooldown < 1 && !module->IsStunned();
  const bool selected = module->SelectedAction.index == poolData.ActionIndex.index;
  const bool used = poolData.StateColor == CellState::Used;
  const bool playerChooses = Config().combat.canSelectModuleAttack;
  // Choosing ends as soon as the round starts to play out.
  const bool allowSelect = playerChooses && !CombatService().RoundExecutionStarted();
  canSetSelected = IsPlayer() && !used && allowSelect;
  iAmTargetSelectionSource = selected && poolData.AmICurrentTargeter();

  CooldownTurn->SetText(std::to_string(cooldown));
  CooldownTurn->SetEnabled(cooldown > 0);

  // While the round plays out, the selected action of a used card is green if it is ready, and the
  // card's other actions are grey. While the player can still choose, ready actions are white.
  const Color inPlay = used && !allowSelect ? Color(0, 1, 0) : Color::White();
  Description->SetText(IsResearched() ? action->name : "???");
  Description->SetColor(ready && playerChooses && (allowSelect || selected) ? inPlay
                                                                            : Color::Grey());

  SelectionIcon->SetObjectActive(selected && allowSelect);
  SelectionIcon->SetColor(poolData.StateColor == CellState::InQueue
                              ? Color(0, 0, 1)
                              : poolData.GetStateColor(IsPlayer()));

  // Dims an action that is neither selected nor open to choice; one on cooldown is
  // half-transparent grey in any case.
  const Color cooledDown = allowSelect || selected ? Color::White() : Color::White() * 0.75f;
  icon->SetColor(cooldown < 1 ? cooledDown : Color(0.5f, 0.5f, 0.5f, 0.5f));
  icon->SetSprite(IconOf(*action));
}

std::shared_ptr<Sprite> ModuleAttackCell::IconOf(const ModuleActionPrototype& action) const {
  using MorvaineCombatAssetExtensions::GetSprite;
  using enum ModuleTextures;
  // Comes before the other cases, so an unresearched mob's icon gives nothing away. A researched
  // one shows its module's icon, and the player's own actions show the kind of effect.
  if (!IsResearched()) {
    Log::Info("Not researched");
    return GetSprite(UnknownModule);
  }
  if (!IsPlayer()) return Assets().GetModuleIconSmall(_poolData.ModulePrototype());
  if (action.effectType == ModuleActionPrototype::EffectType::statusEffect) {
    return GetSprite(action.TargetsOwnSide() ? DotHeal : DotDamage);
  }
  return GetSprite(action.TargetsOwnSide() ? Heal : Damage);
}

void ModuleAttackCell::OnClick() const {
  // The sound and the refresh below follow even when nothing could be selected.
  if (const auto module = _poolData.ModuleState(); module && canSetSelected) {
    module->SelectedAction = _poolData.ActionIndex;
  }
  AudioSourceExtensions::Play(SoundEffects::Click);
  MorvaineUiSetDirty();
}

}  // namespace morvaine
