/*
 * Refills both sides' cards, ticks the combat, and measures the card grid in screen pixels so that
 * pointer movement can be turned into cells.
 */
#include "game/screens/combat/combat_screen_manager_base.h"

#include "game/model/combat/combat_service.h"
#include "game/screens/combat/reorderable_list.h"
#include "game/screens/shell/ui_manager.h"
#include "inspector_gui/krin.h"

namespace morvaine {

void MorvaineCombatScreenManagerBase::Fill() {
  playerModules->Fill();
  enemyModules->Fill();
}

void MorvaineCombatScreenManagerBase::NextTurn() {
  CombatService().NextRoundOrTurn();
  MorvaineUiSetDirty();
}

Vec2Int MorvaineCombatScreenManagerBase::CellStep() {
  // The distance is absolute, so it does not matter which way the row runs. Both sockets are
  // fetched with at, which throws if the row has fewer than two.
  return _cellStep.Get([this] {
    const auto& sockets = playerModules->moduleSockets;
    const MorvaineUiManager& ui = UiManager();
    return Vec2Int(glm::abs(ui.GetScreenPos(*sockets.at(1)) - ui.GetScreenPos(*sockets.at(0))));
  });
}

Vec2 MorvaineCombatScreenManagerBase::Stretching() {
  const GridLayout& grid = *playerModules->gridLayout;
  // In a horizontal row the vertical step is 0, and the floor of 1 keeps that axis from dividing
  // by zero. A cell of 90 with spacing 10 that covers 200 pixels gives 0.5.
  return (grid.CellSize() + grid.Spacing()) / glm::max(Vec2(CellStep()), Vec2(1));
}

bool MorvaineCombatScreenManagerBase::Inspect() {
  const krin::ChangeWatch changed;
  if (_inspectedStuff == -1 && krin::Click("Update Layout").nl()) MorvaineUiSetDirty();
  krin::enter_Inspect("Player modules", playerModules, _inspectedStuff, 0).nl();
  krin::enter_Inspect("Enemy modules", enemyModules, _inspectedStuff, 1).nl();
  return changed;
}

}  // namespace morvaine
