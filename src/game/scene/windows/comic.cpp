#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/onboarding/comic_window_view.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void BuildComic(UiNode canvas, MorvaineUiManager& ui) {
  ui.comic = canvas.Group("Comic").Hidden().Add<ComicWindowView>();
}

}  // namespace morvaine
