/*
 * Shows one module's turn as a card with its modifiers, status effects, a row for each action and
 * a panel whose corners fit the neighbouring column. Fill hands the data to the base class first,
 * and the later steps read it back from myPoolData. Status cells and action rows are resized to
 * the data before they are filled by index. During a drag the panel fades and the pointer's
 * distance from the start is turned into a number of places.
 */
#include "game/screens/prototype/module_pool_element.h"

#include "animation_ui/lerp_utils.h"
#include "game/model/combat/combat_service.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/content/signed_text.h"
#include "game/screens/combat/combat_screen_manager_base.h"
#include "game/screens/shell/ui_manager.h"
#include "utilities/collections.h"

namespace morvaine {
namespace {

// A modifier of zero adds nothing, so a module without modifiers or stun gives an empty string.
std::string Modifiers(const ModuleState& state) {
  using MorvaineCombatExtensions::ToSignedString;
  std::string text;
  if (const int accuracy = state[Stat::accuracyMod])
    text += BwUtils::F(" Acc {0}", ToSignedString(accuracy));
  if (const int damage = state[Stat::damageMod])
    text += BwUtils::F("  Dam {0}", ToSignedString(damage));
  if (state.IsStunned()) text += "   STUNNED";
  return text;
}

}  // namespace

void ModuleAppliedEffectCell::Fill(const AppliedStatusEffectState& state) {
  _actionState = state;
  cooldown->SetText(std::to_string(state.turns));
  // The sprite follows the side that the effect targets, not what the effect does.
  const bool onOwnSide = state.target == AppliedStatusEffectTarget::self;
  image->SetSprite(MorvaineCombatAssetExtensions::GetSprite(
      onOwnSide ? ModuleTextures::AppliedPositive : ModuleTextures::AppliedNegative));
}

void ModuleStatEffects::Fill(const ModuleState* state) {
  SetCount(state ? static_cast<int>(state->statusEffects.size()) : 0);
  // With a null state the count above is 0, so the body, which dereferences state, does not run.
  for (size_t i = 0; i < elements.size(); ++i) elements[i]->Fill(state->statusEffects[i]);
}

Ref<ModuleAppliedEffectCell> ModuleStatEffects::operator[](const AppliedEffectIndex& effect) const {
  return DeRader::TryGet(elements, effect.index);
}

namespace Prototype {

void ModulePoolElement::Fill(const PoolElementData& data) {
  MorvainePoolElementBase::Fill(data);
  const auto state = myPoolData.ModuleState();
  warning->SetActive(false);
  dragArea->SetActive(myPoolData.IsPlayer() && !CombatService().RoundExecutionStarted());
  moduleStatEffects->Fill(state.get());
  BackgroundPanelShape->SetColor(myPoolData.GetStateColor(myPoolData.IsPlayer()));
  // Either one missing, the state or the prototype, is enough for SKIP.
  statDescription->SetText(state && myPoolData.ModulePrototype() ? Modifiers(*state) : "SKIP");
  FillActions();
  ShapeCorners();
}

void ModulePoolElement::FillActions() {
  const auto module = myPoolData.ModulePrototype();
  if (!module) {
    for (const Ref<ModuleAttackCell>& row : AttckCells) row->SetObjectActive(false);
    return;
  }
  const auto actions = module->GetEffectsAndKeys();
  SetCount(static_cast<int>(actions.size()));
  // One copy serves all rows: each pass overwrites just its two action fields, and myPoolData
  // stays as it was.
  PoolElementData row = myPoolData;
  for (size_t i = 0; i < actions.size(); ++i) {
    std::tie(row.ActionIndex, row.moduleActionKey) = actions[i];
    AttckCells[i]->UpdateLayout(row);
  }
}

/// The two columns interlock like a zip: the corners toward the other side are square, except at
/// the very first and the very last turn of the round.
void ModulePoolElement::ShapeCorners() const {
  const bool onTheLeft = myPoolData.IsPlayer();
  // True for a card of the side that moves first, be it the player or the enemy.
  const bool leads = CombatService().IsPlayerFirstTurn() == myPoolData.IsPlayer();
  const int index = myPoolData.MyTurnIndex();
  RoundedGraphic& shape = *BackgroundPanelShape;
  // With the player first and a pool of 5, the inner corner is round on the player's card 0 at the
  // top and on the enemy's card 4 at the bottom.
  shape.SetCorner(/*upper=*/true, /*right=*/onTheLeft, leads && index == 0);
  shape.SetCorner(/*upper=*/false, /*right=*/onTheLeft,
                  !leads && index == CombatService().poolSize - 1);
  shape.SetCorner(/*upper=*/true, /*right=*/!onTheLeft, 1);
  shape.SetCorner(/*upper=*/false, /*right=*/!onTheLeft, 1);
}

void ModulePoolElement::SetCount(int count) {
  ResizeViews(AttckCells, count,
              [this] { AttckCells.emplace_back(Template.Instantiate(AttacksParent.Get())); });
}

Ref<ModuleAttackCell> ModulePoolElement::operator[](const ActionInModuleIndex& action) const {
  return DeRader::TryGet(AttckCells, action.index);
}

Vec2 ModulePoolElement::GetTargetPosition() const {
  const float offset = myPoolData.parentList->GetHeightOffset();
  // A NaN offset counts as 0, since it would otherwise spread into the position.
  return TargetSocket()->AnchoredPosition() - Vec2(0, std::isnan(offset) ? 0 : offset);
}

int ModulePoolElement::InsertIndexOffset() const {
  const int cellHeight = CombatUI().ModuleCellHeight();
  // With cells 100 high, a pointer 200 below the start gives 2. A height of 0 gives 0 instead of a
  // division by zero.
  return cellHeight > 0
             ? ToInt32((originalPosition.y - MorvaineUiManager::MousePosition().y) / cellHeight)
             : 0;
}

void ModulePoolElement::OnFrame() {
  MorvainePoolElementBase::OnFrame();
  LerpUtils::IsLerpingAlphaBySpeed(BackgroundPanelShape, isBeingDragged ? 0 : 1, 4);
}

}  // namespace Prototype
}  // namespace morvaine
