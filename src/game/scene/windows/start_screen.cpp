/*
 * Builds the start screen, a title picture over a PLAY button that toggles the intro window
 * through the UI manager, and binds the window to ui.startScreen.
 */
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

void BuildStartScreen(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = theme::Window(canvas, "Start").Bind(ui.startScreen);
  window.Image("Title", "brand/title").Center({920, 320}, {0, 300});
  TextButton(window, "Play", "PLAY", ButtonKind::Primary)
      .Center({480, 136}, {0, -300})
      .OnClick(ui, [](MorvaineUiManager& screens) {
        screens.ToggleOverlay(CurrentOverlayWindow::IntroWindow);
      });
}

}  // namespace morvaine
