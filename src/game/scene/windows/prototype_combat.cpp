#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/prototype/prototype_combat_ui_controller.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildPrototypeCombat(UiNode canvas, MorvaineUiManager& ui) {
  ui._combatControllerOld =
      canvas.Group("Prototype combat").Hidden().Add<MorvainePrototypeCombatUiController>();
}

}  // namespace morvaine
