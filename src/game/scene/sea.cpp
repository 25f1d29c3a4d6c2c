#include "game/scene/stage.h"

namespace morvaine {

void BuildSea(TestBootstrap& /*locator*/) {}

}  // namespace morvaine
