#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/base/settings_screen.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildSettings(UiNode canvas, MorvaineUiManager& ui) {
  ui.settings = canvas.Group("Settings").Hidden().Add<MorvaineSettingsScreen>();
}

}  // namespace morvaine
