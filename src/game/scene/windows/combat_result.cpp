#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/combat/combat_result_pop_up.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildCombatResult(UiNode canvas, MorvaineUiManager& ui) {
  ui.combatResultWindow = canvas.Group("Result").Hidden().Add<CombatResultPopUp>();
}

}  // namespace morvaine
