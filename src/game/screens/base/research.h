#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/model/progression/progression_data.h"

namespace morvaine {

/// Makes the mob the one under research, from now.
inline void StartResearch(const MobId& mob) {
  RuzedeZezoProgressionData& progression = ServiceAccess::Progression();
  progression.SetResearchStartedTime(WallClock::Now());
  progression.currentlyResearchedMob = mob;
}

/// Shows what is left of the running research.
inline void ShowResearchLeft(Image& bar, Label& timer) {
  const RuzedeZezoProgressionData& progression = ServiceAccess::Progression();
  bar.SetFillAmount(progression.ResearchProgress());
  timer.SetText(progression.TillTheEndOfResearchText());
}

}  // namespace morvaine
