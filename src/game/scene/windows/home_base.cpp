#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/base/home_base_controller.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildHomeBase(UiNode canvas, MorvaineUiManager& ui) {
  ui.homeBase = canvas.Group("Home").Hidden().Add<HomeBaseController>();
}

}  // namespace morvaine
