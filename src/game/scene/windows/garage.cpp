#include "game/screens/base/garage.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildGarage(UiNode canvas, MorvaineUiManager& ui) {
  ui.garage = canvas.Group("Garage").Hidden().Add<MorvaineGarage>();
}

}  // namespace morvaine
