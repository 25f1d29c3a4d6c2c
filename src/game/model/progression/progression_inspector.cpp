/*
 * Draws the inspector of the save game, with its file buttons, the cash and a toggle for each
 * dungeon. A change noticed while drawing marks the layout dirty.
 */
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/limited_edit.h"
#include "game/model/progression/progression_data.h"
#include "inspector_gui/krin.h"

namespace morvaine {

bool RuzedeZezoProgressionData::Inspect() {
  const krin::ChangeWatch changed;
  if (krin::Click("Save")) Save();
  if (krin::Click("Load")) LoadOrReset();
  if (krin::ClickConfirm("Reset", "resetProgress", "This will delete all progress").nl()) {
    ResetProgress();
  }

  EditWithin("Cash", playerCash, limits::kTotal).nl();
  for (const auto& dungeon : Prototypes().dungeons) {
    if (!dungeon) continue;
    // The toggle edits a local copy; ownership is written back through Set.
    if (bool unlocked = _unlockedDungeons[*dungeon];
        krin::toggleIcon(dungeon->name, unlocked).nl()) {
      _unlockedDungeons.Set(*dungeon, unlocked);
    }
  }
  if (changed) Screens().LayoutSetDirty();
  return changed;
}

}  // namespace morvaine
