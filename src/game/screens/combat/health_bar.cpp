#include "game/screens/combat/health_bar.h"

#include <algorithm>

#include "game/model/combat/combat_service.h"

namespace morvaine {

void MorvaineHealthBar::Fill() {
  const bool shows = CombatService().RoundExecutionStarted();
  canvasGroup->SetAlpha(shows ? 1 : 0);
  if (!shows) return;

  const CombatCharacter& side = CombatService().GetCharacter(IsPlayer);
  // A killing blow may take the model's health below zero; the player sees an empty bar.
  const int shown = std::max(side.Health(), 0);
  filler->SetFillAmount(static_cast<float>(shown) / std::max(side.MaxHealth(), 1));
  healthValue->SetText(BwUtils::F("{0} /{1}", shown, side.MaxHealth()));
}

}  // namespace morvaine
