#include "game/screens/base/dungeon_selector.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildDungeonSelector(UiNode canvas, MorvaineUiManager& ui) {
  ui.dungeonSelector = canvas.Group("Dungeons").Hidden().Add<MorvaineDungeonSelector>();
}

}  // namespace morvaine
