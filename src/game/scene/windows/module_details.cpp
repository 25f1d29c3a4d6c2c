#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildModuleDetails(UiNode /*canvas*/, MorvaineUiManager& /*ui*/) {}

}  // namespace morvaine
