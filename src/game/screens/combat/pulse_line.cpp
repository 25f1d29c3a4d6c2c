/*
 * Previews who acts at each pool position and with which kind of action. The controller shows the
 * line only while cards are arranged and fills its cells by position; each cell builds the keys of
 * both sides' turns and draws them in playing order.
 */
#include "game/screens/combat/pulse_line.h"

#include "game/model/combat/combat_service.h"

namespace morvaine {

void MorvaineCombatPulseCell::Fill(int position) {
  const RuzedeZezoService& combat = CombatService();
  SetObjectActive(position < combat.poolSize);
  if (position >= combat.poolSize) return;

  FillPulse(*firstPulse, {position, combat.IsPlayerFirstTurn()});
  FillPulse(*secondPulse, {position, !combat.IsPlayerFirstTurn()});
  // In a pool of 5, positions 0 to 3 lead on and position 4 gets the faded end.
  normalLine->SetEnabled(position + 1 < combat.poolSize);
  lineFaded->SetEnabled(!normalLine->IsEnabled());
}

void MorvaineCombatPulseCell::FillPulse(Image& pulse, const ModulePoolKeyStruct& key) const {
  // A negative y scale turns the player's pulse upside down.
  pulse.GetTransform().SetLocalScale({1, key.isPlayer ? -1 : 1, 1});
  pulse.SetColor(key.isPlayer ? playerColor : enemyColor);
  if (const auto state = key.ModuleState(); state && key.CanAttack(state->SelectedAction)) {
    pulse.SetSprite(state->SelectedAction.index == 0 ? baseLine : ultLine);
  } else {
    // Also covers a position without a module state.
    pulse.SetSprite(flatLine);
  }
}

void MorvaineCombatPulseController::Fill() {
  SetObjectActive(CombatService().CombatState() == CombatStateEnum::ArrangingCards);
  for (int i = 0; i < std::ssize(cells); ++i) cells[i]->Fill(i);
}

}  // namespace morvaine
