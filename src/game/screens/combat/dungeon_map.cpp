/*
 * Draws progress through the dungeon from the combat service's encounter index. The grid hands
 * each cell its position, and the cell compares that with the index to choose what it shows.
 * `Fill` sets these states, while `OnFrame` moves the marker by itself towards the current cell.
 */
#include "game/screens/combat/dungeon_map.h"

#include "animation_ui/lerp_utils.h"
#include "engine/ui/rect_transform.h"
#include "game/model/combat/combat_service.h"
#include "game/model/configuration.h"
#include "game/model/content/asset_catalogue.h"
#include "game/screens/combat/round_label.h"

namespace morvaine {

void DungeonMapCell::Fill(int myCellIndex) {
  const auto dungeon = CombatService().selectedDungeon.GetEntity();
  const bool exists = dungeon && myCellIndex < std::ssize(dungeon->encounters);
  SetObjectActive(exists);
  if (!exists) return;

  const int current = CombatService().dungeonEncounterIndex;
  // Both comparisons are strict, so the current cell shows neither: at index 2, cells 0 and 1 show
  // their enemy, cell 2 is bare and cell 3 has the question mark.
  mobContentRoot->SetObjectActive(myCellIndex < current);
  questionIcon->SetEnabled(myCellIndex > current);
  if (myCellIndex < current) {
    mobIcon->SetSprite(Assets().GetMobArt(dungeon->encounters[myCellIndex].GetEntity()));
  }
}

void DungeonMapGrid::Fill() {
  roundNumber->SetEnabled(CombatService().CombatStateMobOnScreen());
  if (roundNumber->IsEnabled()) ShowRoundOn(*roundNumber);
  for (int i = 0; i < std::ssize(cells); ++i) cells[i]->Fill(i);
}

void DungeonMapGrid::OnFrame() {
  const int current = CombatService().dungeonEncounterIndex;
  const Ref<DungeonMapCell> cell = DeRader::TryGet(cells, current);
  // With no cell at the index, the marker stays where it is.
  if (!cell) return;
  const Vec2 target = cell->rectTransform->AnchoredPosition();
  // At the first encounter the marker jumps, so it does not swim back from where an earlier
  // dungeon left it.
  playerIcon->SetAnchoredPosition(
      current == 0 ? target
                   : LerpUtils::LerpBySpeed(playerIcon->AnchoredPosition(), target,
                                            Config().combat.mapMarkerSpeed));
}

}  // namespace morvaine
