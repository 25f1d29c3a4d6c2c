/*
 * Shows events as a row of cells, newest first. Log takes a cell, fills it and puts it at the
 * front, then adds one cell's width to `padding`; OnFrame shrinks that towards zero, which makes
 * the row slide.
 */
#include "game/screens/widgets/combat_events_log.h"

#include "engine/core/time.h"

namespace morvaine {

void CombatEventLogCell::Fill(std::shared_ptr<Sprite> sprite, std::string text,
                              std::string bigText) {
  image->SetSprite(std::move(sprite));
  lable->SetText(std::move(text));
  _bigText = std::move(bigText);
}

void CombatEventsLogController::Log(ModuleTextures sprite, std::string label,
                                    std::string bigLabel) {
  Ref<CombatEventLogCell> cell;
  // With `maximumLogs` at 8, nine cells get created, and the tenth event reuses the last one.
  if (!logCells.empty() && std::ssize(logCells) > maximumLogs) {
    cell = logCells.back();
    logCells.pop_back();
  } else {
    cell = cellTemplate.Instantiate(&gridGroup->GetObject());
  }
  cell->Fill(MorvaineCombatAssetExtensions::GetSprite(sprite), std::move(label),
             std::move(bigLabel));
  cell->GetTransform().SetAsFirstSibling();
  logCells.insert(logCells.begin(), cell);
  padding += gridGroup->CellSize().x + gridGroup->Spacing().x;
}

void CombatEventsLogController::Clear() {
  for (const Ref<CombatEventLogCell>& cell : logCells) {
    if (cell) Destroy(cell->GetObject());
  }
  logCells.clear();
}

void CombatEventsLogController::OnFrame() {
  if (padding <= 0) return;
  padding = Lerp(padding, 0.0f, Time::Delta() * 4);
  Margins margins = gridGroup->Padding();
  // The negative margin offsets the new cell: with cells 100 wide and spacing 10, the row starts
  // 110 further left.
  margins.left = -std::trunc(padding);
  gridGroup->SetPadding(margins);
}

}  // namespace morvaine
