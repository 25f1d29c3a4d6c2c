#pragma once

#include <string>

#include "engine/ui/builder.h"
#include "game/screens/base/top_panel.h"

namespace morvaine {

/// The bar with the player's avatar, a title and the cowries. Add it after the window's content.
TopPanel& AddTopBar(UiNode window, std::string title = {});

}  // namespace morvaine
