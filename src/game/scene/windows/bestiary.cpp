#include "game/screens/base/bestiary.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildBestiary(UiNode canvas, MorvaineUiManager& ui) {
  ui.bestiary = canvas.Group("Bestiary").Hidden().Add<MorvaineBestiary>();
}

}  // namespace morvaine
