#include "game/screens/base/mob_details.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildMobDetails(UiNode canvas, MorvaineUiManager& ui) {
  ui.mobDetails = canvas.Group("Mob details").Hidden().Add<MorvaineMobDetails>();
}

}  // namespace morvaine
