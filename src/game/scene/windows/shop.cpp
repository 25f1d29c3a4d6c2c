#include "game/screens/base/shop.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildShop(UiNode canvas, MorvaineUiManager& ui) {
  ui.shop = canvas.Group("Shop").Hidden().Add<MorvaineShop>();
}

}  // namespace morvaine
