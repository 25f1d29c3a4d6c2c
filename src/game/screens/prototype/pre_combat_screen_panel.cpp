/*
 * Fills the prototype base screen by hiding the details panel and then giving each of three lists
 * its own table of prototypes.
 */
#include "game/screens/prototype/pre_combat_screen_panel.h"

#include "game/model/content/prototypes_data_asset.h"

namespace morvaine {

void ModuleSelector::Fill() {
  // The filter leaves out modules whose price is zero or less.
  FillWith<ModuleId>(Prototypes().modules,
                     [](const ModulePrototype& module) { return module.price > 0; });
}

void RevuraSelector::Fill() {
  FillWith<RevuraId>(Prototypes().revuraes, [](const auto&) { return true; });
}
void DungeonSelector::Fill() {
  FillWith<DungeonId>(Prototypes().dungeons, [](const auto&) { return true; });
}

void PreCombatScreenPanel::Fill() const {
  detailsPanel->SetObjectActive(false);
  modules->Fill();
  dungeons->Fill();
  revuraes->Fill();
}

}  // namespace morvaine
