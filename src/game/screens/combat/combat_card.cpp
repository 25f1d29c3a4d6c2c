/*
 * Fills a combat card from its pool data and works out which socket it should stand in, from the
 * combat state and the card's own part in the turn. Tapping a card only records it as the selected
 * one and marks the UI dirty; the next fill then decides whether the confirm button shows. The
 * selection is shared by all cards, while the expanded status effect belongs to each card.
 * Positions are computed on demand, so a change of combat state moves cards without a fill.
 */
#include "game/screens/combat/combat_card.h"

#include <cmath>

#include "animation_ui/lerp_utils.h"
#include "game/model/combat/combat_service.h"
#include "game/presentation/audio_manager.h"
#include "game/screens/combat/combat_card_face.h"
#include "game/screens/combat/dungeon_combat_screen.h"
#include "game/screens/combat/reorderable_list.h"
#include "game/screens/combat/status_effect_panel.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {
namespace {

constexpr float kHighlightSpeed = 3;
constexpr Color kIdleArt{0.25f, 0.25f, 0.25f};

}  // namespace

void DungeonCombatModulePoolCell::Fill(const PoolElementData& data) {
  MorvainePoolElementBase::Fill(data);
  // Runs before the return for an empty slot, so that a cell which loses its module also updates
  // its target button and frame.
  FillSelection();

  const auto module = data.ModulePrototype();
  emptyModule->SetObjectActive(!module);
  moduleDetails->SetObjectActive(module != nullptr);
  if (!module) return SetName("Empty slot");

  moduleDetails->Fill(ModuleId(module), myPoolData);
  if (const auto state = data.ModuleState()) FillModuleState(*state);
}

// The button needs three things at once: a round under way, a card that may be targeted, and this
// card as the last one tapped. A selection left over from an earlier turn therefore shows nothing
// once the card stops being a valid target.
void DungeonCombatModulePoolCell::FillSelection() {
  const bool selectable = CombatService().RoundExecutionStarted() && myPoolData.CanBeTarget();
  const bool selected = selectable && selectedCell.Get() == this;
  selectAsTargetButton->SetObjectActive(selected);
  if (selectionFrame) selectionFrame->SetActive(selected);
  if (!selectable) return;
  if (const auto action = CombatService().TargeterActionPrototype()) {
    selectButtonIcon->SetSprite(MorvaineCombatAssetExtensions::GetSprite(action->GetTexture()));
  }
}

// The four panels get the same selected effect, so choosing one kind also tells the other three
// that they are not chosen.
void DungeonCombatModulePoolCell::FillModuleState(ModuleState& state) {
  dotStats->Fill(ActionStatIcons::DamageOverTime, state, _selectedEffect);
  hotStats->Fill(ActionStatIcons::HealOverTime, state, _selectedEffect);
  damStats->Fill(ActionStatIcons::Damage, state, _selectedEffect);
  accStats->Fill(ActionStatIcons::Chance, state, _selectedEffect);

  stunOverlay->SetObjectActive(state.IsStunned());
  if (state.IsStunned()) stunTurnsLeft->SetText(std::to_string(state.GetStunTurns()));

  // The art stays bright only if the selected action can attack; otherwise the picture is tinted
  // to a quarter of its brightness.
  const bool acts = myPoolData.modulePoolKey.CanAttack(state.SelectedAction);
  moduleDetails->moduleSprite->SetColor(acts ? Color::White() : kIdleArt);
}

void DungeonCombatModulePoolCell::OnEntireModuleClick() {
  if (myPoolData.CanBeTarget()) AudioSourceExtensions::Play(SoundEffects::OnTargetModuleSelected);
  // Any tapped card becomes the selected one, even one that cannot be a target, which takes the
  // button away from the card selected before. The base class's click is left to the confirm
  // button.
  selectedCell = *this;
  _selectedEffect = ActionStatIcons::Unknown;
  MorvaineUiSetDirty();
}

void DungeonCombatModulePoolCell::ToggleEffect(ActionStatIcons effect) {
  // Choosing the expanded effect again collapses it; choosing another switches straight to that
  // one.
  _selectedEffect = _selectedEffect == effect ? ActionStatIcons::Unknown : effect;
  MorvaineUiSetDirty();
}

Ref<RectTransform> DungeonCombatModulePoolCell::TargetSocket() const {
  const MorvaineReordarableListHorisontal* row = ParentList();
  if (!row) return nullptr;

  using enum CombatStateEnum;
  switch (CombatService().CombatState()) {
    case PlayerKilledMonsterLeaveAnimation:
    case PlayerKilledScreen:
      return row->playedCardsArea;
    case ArrangingCards:
      // While cards are arranged, the player's cards and the enemy's upside-down ones use the base
      // class's socket; the enemy's remaining cards wait in the future area.
      if (myPoolData.IsPlayer() || isUpsideDown) return MorvainePoolElementBase::TargetSocket();
      return row->futureCardsArea;
    case RoundExecution:
    case RoundAnimationsExecution:
      return SocketInRound(*row);
    default:
      return row->futureCardsArea;
  }
}

// While a target is chosen, the targeter takes cell 0 and each candidate the cell after its turn
// index, so turn index 2 stands in cell 3. Otherwise the unused card of this turn stands in the
// first cell for the player or the last for the enemy. Cards that match neither case go to the
// played or the future area, depending on whether they are used.
Ref<RectTransform> DungeonCombatModulePoolCell::SocketInRound(
    const MorvaineReordarableListHorisontal& row) const {
  const DungeonCombatScreen* screen = ParentScreen();
  if (!screen || (isUpsideDown && !myPoolData.IsPlayer())) return row.futureCardsArea;

  const auto& cells = screen->centralGrid->cells;
  if (CombatService().IsSelectingTarget()) {
    if (myPoolData.AmICurrentTargeter()) return DeRader::TryGet(cells, 0);
    if (myPoolData.CanBeTarget()) return DeRader::TryGet(cells, myPoolData.MyTurnIndex() + 1);
  } else if (myPoolData.ThisTurn() && !myPoolData.IsUsed()) {
    return myPoolData.IsPlayer() ? DeRader::TryGet(cells, 0) : DeRader::TryGetLast(cells);
  }
  return myPoolData.IsUsed() ? row.playedCardsArea : row.futureCardsArea;
}

Vec2 DungeonCombatModulePoolCell::GetTargetPosition() const {
  const Vec2 socket = TargetSocket()->AnchoredPosition();
  // The row's width offset applies only outside a round; during one, cards sit exactly on their
  // sockets. An offset that is not a number counts as zero, as it would otherwise spoil the whole
  // position.
  if (CombatService().RoundExecutionStarted()) return socket;
  const float offset = myPoolData.parentList->GetWidthOffset();
  return socket + Vec2(std::isnan(offset) ? 0 : offset, 0);
}

int DungeonCombatModulePoolCell::InsertIndexOffset() const {
  const int cellWidth = CombatUI().ModuleCellWidth();
  // Guards the division when the first two sockets share the same x.
  if (cellWidth <= 0) return 0;
  // The cast drops the fraction towards zero: with cells 100 pixels apart, a drag of 250 gives 2
  // and one of -150 gives -1.
  return static_cast<int>((MorvaineUiManager::MousePosition().x - originalPosition.x) / cellWidth);
}

MorvaineReordarableListHorisontal* DungeonCombatModulePoolCell::ParentList() const {
  return dynamic_cast<MorvaineReordarableListHorisontal*>(myPoolData.parentList.Get());
}

DungeonCombatScreen* DungeonCombatModulePoolCell::ParentScreen() {
  return dynamic_cast<DungeonCombatScreen*>(&CombatUI());
}

void DungeonCombatModulePoolCell::OnFrame() {
  MorvainePoolElementBase::OnFrame();
  LerpUtils::IsLerpingAlphaBySpeed(highlight, myPoolData.IsCurrent() ? 1 : 0, kHighlightSpeed);
}

}  // namespace morvaine
