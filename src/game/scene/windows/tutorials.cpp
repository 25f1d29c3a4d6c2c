#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/onboarding/tutorial_controller.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildTutorials(UiNode canvas, MorvaineUiManager& ui) {
  ui.tutorialMgmt = canvas.Group("Tutorials").Hidden().Add<TutorialController>();
}

}  // namespace morvaine
