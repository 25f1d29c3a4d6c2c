#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/base/laboratory_controller.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildLaboratory(UiNode canvas, MorvaineUiManager& ui) {
  ui.laboratory = canvas.Group("Laboratory").Hidden().Add<LaboratoryController>();
}

}  // namespace morvaine
