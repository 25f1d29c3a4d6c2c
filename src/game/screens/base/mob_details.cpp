/*
 * Presents the mob selected in the laboratory, with a tab for each of its modules and a card for
 * the chosen one. A tab click writes the chosen index into the details window and marks the UI
 * dirty; the refill then updates the card and the tab backgrounds. Research state is polled each
 * frame instead, so its controls change without a refill.
 */
#include "game/screens/base/mob_details.h"

#include "game/model/configuration.h"
#include "game/presentation/audio_manager.h"
#include "game/screens/base/laboratory_controller.h"
#include "game/screens/base/research.h"
#include "game/screens/base/shop_cells.h"
#include "game/screens/shell/ui_manager.h"
#include "utilities/collections.h"

namespace morvaine {

void MorvaineMobModuleTab::Fill(const ModuleId& id, const ModuleStateKey& moduleIndex) {
  // Stored first, because the Fill below picks the background through IsSelected.
  myModuleIndex = moduleIndex;
  Fill(id);
}

void MorvaineMobModuleTab::Fill(const ModuleId& id) {
  SimpleListElementBase::Fill(id);
  background->SetSprite(IsSelected() ? selectedTabBg : unselectedTabBg);
  moduleIcon->SetSprite(Assets().GetModuleIconSmall(id.GetEntity()));
}

// Compares positions, not module ids, so a mob that carries the same module twice has one tab lit.
bool MorvaineMobModuleTab::IsSelected() const {
  return UiManager().mobDetails->selectedModuleIndex.index == myModuleIndex.index;
}

// Passing false deselects nothing; it only asks for a refill.
void MorvaineMobModuleTab::SetIsSelected(bool selected) const {
  if (selected) UiManager().mobDetails->selectedModuleIndex.index = myModuleIndex.index;
  MorvaineUiSetDirty();
}

void MorvaineMobModuleTab::OnClick() {
  SetIsSelected(true);
  AudioSourceExtensions::Play(SoundEffects::Switch, 0.5f);
}

const MobId& MorvaineMobDetails::SelectedMob() { return Laboratory().selectedMob; }

void MorvaineMobDetails::Fill() {
  topPanel->Fill("bestiary");
  const auto mob = SelectedMob().GetEntity();
  if (!mob) return;

  const auto count = static_cast<int>(mob->modules.size());
  // The index survives a change of mob, so it is fitted to the new list: index 3 on a mob with two
  // modules becomes 1. An empty list gives -1, which the lookup below takes through TryGet. This
  // must precede the filling of the tabs, which compare themselves with it.
  selectedModuleIndex.index = std::min(std::max(selectedModuleIndex.index, 0), count - 1);
  MobName->SetText(mob->name);
  MobHp->SetText(BwUtils::F("HP {0}", mob->hp));
  DetailsText->SetText(mob->desc);
  ShowFigure(*mob);
  moduleCard->Fill(DeRader::TryGet(mob->modules, selectedModuleIndex.index));
  SetCount(count);
  for (int i = 0; i < count; ++i)
    elements[i]->Fill(mob->modules[i], ModuleStateKey(i, /*isPlayer=*/false));
}

void MorvaineMobDetails::ShowFigure(const MobPrototype& mob) {
  const auto& figures = Assets().skeletonGraphics;
  const auto entry =
      std::ranges::find(figures, mob.name, &RuzedeZezoAssets::TaggedSkeletonGraphic::mobName);
  const bool animated = entry != figures.end() && entry->skeleton;
  // Only the image is switched off, not its object, because the animated figure is created under
  // that object.
  mobSprite->SetEnabled(!animated);
  // Refills are frequent; keeping the same mob's figure lets its animation run on instead of
  // starting over.
  if (animated && _figure && _figureMob == mob.name) return;

  // Clears the member before destroying, so it does not keep pointing at the old figure when the
  // new mob has none.
  if (_figure) Destroy(std::exchange(_figure, nullptr)->GetObject());
  if (!animated) return mobSprite->SetSprite(Assets().GetMobArt(mob));
  _figure = entry->skeleton.Instantiate(&mobSprite->GetObject());
  _figureMob = mob.name;
  if (Skeleton* skeleton = _figure->GetSkeleton()) skeleton->Advance(0);
}

void MorvaineMobDetails::OnFrame() {
  const bool offered = Config().homeBase.enableResearchInBestiary;
  const bool researching = Progression().IsResearching();
  StartResearchButton->SetActive(offered && !researching &&
                                 !Progression()._mobResearched[SelectedMob()]);
  // Follows whichever mob is under research, which need not be the one shown.
  ProgressBar->SetActive(offered && researching);
  if (researching) ShowResearchLeft(*fillPanel, *researchTimer);
}

void MorvaineMobDetails::StartResearchSelected() const {
  StartResearch(SelectedMob());
  MorvaineUiSetDirty();
}

void MorvaineMobDetails::OnInfoButtonClick() const {
  if (const auto mob = SelectedMob().GetEntity()) {
    UiManager().moduleDetailsWindow->Fill(DeRader::TryGet(mob->modules, selectedModuleIndex.index));
  }
}

void MorvaineMobDetails::OnCloseClick() const { UiManager().ToggleMobDetails(); }

}  // namespace morvaine
