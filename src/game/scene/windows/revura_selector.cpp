#include "game/screens/base/revura_selector.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildRevuraSelector(UiNode canvas, MorvaineUiManager& ui) {
  ui.revuraSelector = canvas.Group("Vessels").Hidden().Add<MorvaineRevuraSelector>();
}

}  // namespace morvaine
