/*
 * Draws a module's status effects of one kind at three levels: a panel lists the effects, a cell
 * spreads one effect over icons, and a subcell shows the icon with the value. Panels that are
 * passed the same `current` give way to the one that is expanded.
 */
#include "game/screens/combat/status_effect_panel.h"

#include "game/model/configuration.h"
#include "game/model/content/asset_catalogue.h"

namespace morvaine {

void MorvaineStatEffectCellSubcell::Fill(const AppliedStatusEffectState& state,
                                         ActionStatIcons type) {
  icon->SetSprite(MorvaineCombatAssetExtensions::GetSprite(type));
  icon->SetColor(state.isPositive ? Config().textColors.buff : Config().textColors.debuff);
  number->SetText(std::to_string(std::abs(state.value)));
}

void MorvaineStatEffectCell::Fill(ActionStatIcons myType, const AppliedStatusEffectState& state) {
  // With five icons, 3 turns light three of them, while 7 turns light one and the text reads "7
  // x".
  const bool counted = state.turns > std::ssize(icons);
  const int shown = counted ? 1 : state.turns;
  for (int i = 0; i < std::ssize(icons); ++i) {
    icons[i]->SetObjectActive(i < shown);
    if (i < shown) icons[i]->Fill(state, myType);
  }
  countText->SetObjectActive(counted);
  if (counted) countText->SetText(BwUtils::F("{0} x", state.turns));
}

void MorvaineStatEffectPanel::Fill(ActionStatIcons myType, const ModuleState& moduleState,
                                   ActionStatIcons& current) {
  const bool expanded = current == myType;
  if (!expanded && current != ActionStatIcons::Unknown) return SetObjectActive(false);

  const std::vector<AppliedStatusEffectState> effects = moduleState.GetListBy(myType);
  SetObjectActive(expanded || !effects.empty());
  buttonFrame->GetTransform().SetLocalScale({expanded ? -1 : 1, 1, 1});
  expandedPanel->SetObjectActive(expanded);
  if (!expanded) return;

  GetTransform().SetAsLastSibling();
  // Sizes the list first, because the loop indexes `elements` by effect.
  SetCount(static_cast<int>(effects.size()));
  for (int i = 0; i < std::ssize(effects); ++i) elements[i]->Fill(myType, effects[i]);
  // Panels filled earlier have already hidden themselves for this kind, so the reset needs another
  // refresh to bring them back.
  if (effects.empty()) {
    current = ActionStatIcons::Unknown;
    MorvaineUiSetDirty();
  }
}

}  // namespace morvaine
