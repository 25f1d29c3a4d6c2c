/*
 * Shows one action as an optional icon, an armed label and a set of stat lines. Fill resolves the
 * ids and either empties the view or writes the lines through FillStats, which derived views can
 * override.
 */
#include "game/screens/widgets/action_view.h"

#include <algorithm>

namespace morvaine {
namespace {

constexpr int kStatLines = 4;

}  // namespace

void ModulesListElementActionView::Fill(const ModuleId& module, const ModuleActionId& action,
                                        bool isUlt) {
  // Set before Fill, because SetCount copies it to the cells and they choose their text colour
  // from it.
  _isUlt = isUlt;
  moduleProt = module.GetEntity();
  prot = action.GetEntity();
  Fill();
}

void ModulesListElementActionView::Fill() {
  if (!prot || !prot->ShowInCombat()) return SetEmpty();
  if (armedStateText) armedStateText->SetText(prot->startsCooledDown ? "armed" : "");
  FillStats();
  if (!icon) return;
  icon->SetEnabled(true);
  // Modules with a price show the action's own texture; the rest show the module's small icon.
  icon->SetSprite(moduleProt && moduleProt->price > 0
                      ? MorvaineCombatAssetExtensions::GetSprite(prot->GetTexture())
                      : Assets().GetModuleIconSmall(moduleProt));
}

void ModulesListElementActionView::SetCount(int count) {
  SimpleListFillerBase::SetCount(count);
  for (const auto& cell : elements) cell->IsUlt = _isUlt;
}

void ModulesListElementActionView::SetEmpty() {
  if (icon) icon->SetEnabled(false);
  if (armedStateText) armedStateText->SetText("");
  SetCount(0);
}

void ModulesListElementActionView::FillStatLines(int damageMod, int accuracyMod) {
  SetCount(kStatLines);
  // The iterator moves on only when a line is written, so lines close up without gaps. At most
  // four are written, which matches kStatLines, and the cells left over are emptied.
  auto cell = elements.begin();
  (*cell++)->FillTargetStat(*prot, damageMod);
  if (prot->chanceOfEffect < 100) {
    // A chance of 90 with a modifier of 20 shows 100%, and 10 with -30 shows 1%.
    const int chance = std::clamp(prot->chanceOfEffect + accuracyMod, 1, 100);
    (*cell++)->Fill(ActionStatIcons::Chance, std::to_string(chance) + "%", 0, accuracyMod);
  }
  if (prot->effectType == ModuleActionPrototype::EffectType::statusEffect) {
    (*cell++)->Fill(ActionStatIcons::Duration, std::to_string(prot->statusEffectTurns));
  }
  if (prot->cd > 0) (*cell++)->Fill(ActionStatIcons::Cooldown, std::to_string(prot->cd));
  while (cell != elements.end()) (*cell++)->FillEmpty();
}

}  // namespace morvaine
