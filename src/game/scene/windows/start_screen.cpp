#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildStartScreen(UiNode canvas, MorvaineUiManager& ui) {
  canvas.Group("Start").Hidden().Bind(ui.startScreen);
}

}  // namespace morvaine
