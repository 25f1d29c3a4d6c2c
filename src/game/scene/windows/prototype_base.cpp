#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/base/top_left_panel.h"
#include "game/screens/prototype/pre_combat_screen_panel.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildPrototypeBase(UiNode canvas, MorvaineUiManager& ui) {
  ui.prototypeHomeBase = canvas.Group("Prototype base").Hidden().Add<PreCombatScreenPanel>();
  ui.topLeftPanel = canvas.Group("Cash").Hidden().Add<MorvaineTopLeftPanel>();
}

}  // namespace morvaine
