#pragma once

#include "game/presentation/behaviour_base.h"
#include "game/screens/combat/combat_screen_manager_base.h"

namespace morvaine {

class DungeonCombatScreen final : public MorvaineCombatScreenManagerBase {};

}  // namespace morvaine
