#include "game/screens/combat/health_bar.h"

#include <algorithm>

#include "game/model/combat/combat_service.h"

namespace morvaine {

void MorvaineHealthBar::Fill() {
  const bool shows = CombatService().RoundExecutionStarted();
  canvasGroup->SetAlpha(shows ? 1 : 0);
  if (!shows) return;

  const CombatCharacter& side = CombatService().GetCharacter(IsPlayer);
  filler->SetFillAmount(static_cast<float>(side.Health()) / std::max(side.MaxHealth(), 1));
  healthValue->SetText(BwUtils::F("{0} /{1}", side.Health(), side.MaxHealth()));
}

}  // namespace morvaine
