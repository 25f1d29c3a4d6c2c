#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/combat/dungeon_combat_screen.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildCombatScreen(UiNode canvas, MorvaineUiManager& ui) {
  ui._combatControllerNew = canvas.Group("Combat").Hidden().Add<DungeonCombatScreen>();
}

}  // namespace morvaine
