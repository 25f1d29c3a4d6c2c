/*
 * Lists the encountered mobs, shows the selected one and counts down the running research.
 * Selecting a mob or starting research changes shared state first and then refills the list, since
 * the cards compare themselves with that state. Between refills, the frame handlers update only
 * the countdowns and the sliding panel.
 */
#include "game/screens/base/laboratory_controller.h"

#include "game/model/content/asset_catalogue.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/screens/base/research.h"

namespace morvaine {

bool MobInLabCell::Unlocked() const { return Progression()._mobResearched[mySmartId]; }

void MobInLabCell::Fill(const MobId& id) {
  SimpleListElementBase::Fill(id);
  const auto mob = id.GetEntity();
  if (mob) Name->SetText(mob->name);
  portrait->SetSprite(Assets().GetMobArt(mob));
  selectedMark->SetActive(id.SameAs(Laboratory().selectedMob));
  // Kept for OnFrame, which can then return at once on cards that are not under research.
  isResearching = Progression().IsResearching(id);
  researchStatus->SetText(Unlocked() ? "Researched" : "???");
}

void MobInLabCell::OnFrame() {
  if (!isResearching) return;
  if (Progression().TillTheEndOfResearch().count() <= 0) {
    // The refill completes the research. Asked for once: a tutorial on top can hold it back, and
    // the views refill when that closes.
    isResearching = false;
    return MorvaineUiSetDirty();
  }
  // Overwrites the text that Fill wrote, for as long as the research runs.
  researchStatus->SetText(Progression().TillTheEndOfResearchText());
}

void MobInLabCell::OnClick() { Laboratory().SetMob(mySmartId); }

void LaboratoryController::Fill() {
  const bool researching = Progression().IsResearching();
  const auto selected = selectedMob.GetEntity();
  detailsPanel->SetObjectActive(selected != nullptr);
  if (selected) {
    mobName->SetText(selected->name);
    // Researched is tested first and wins over a research still registered for the same mob.
    Status->SetText(Progression()._mobResearched[selectedMob]  ? "Researched"
                    : Progression().IsResearching(selectedMob) ? "Researching"
                                                               : "Unknown");
  }
  FillWith<MobId>(Prototypes().mobs,
                  [](const MobPrototype& mob) { return Progression()._mobEncountered[mob]; });
  // Hidden while any research runs; otherwise shown, but disabled for a mob already researched.
  researchButton->SetObjectActive(!researching);
  researchButton->SetInteractable(!Progression()._mobResearched[selectedMob]);
}

void LaboratoryController::OnFrame() {
  const bool researching = Progression().IsResearching();
  researchTimer->SetObjectActive(researching);
  if (researching) researchTimer->SetText(Progression().TillTheEndOfResearchText());

  // Moves a fraction of the remaining way each frame, so the slide slows as it nears its target.
  // At 60 frames a second the fraction is 1/15: a panel 300 wide goes from 300 to 280 in the first
  // frame. With nothing selected the target is the panel's own width, which puts it back outside
  // for the next slide.
  Vec2 position = detailsPanel->AnchoredPosition();
  position.x =
      Lerp(position.x, selectedMob.GetEntity() ? 0 : detailsPanel->Size().x, Time::Delta() * 4);
  detailsPanel->SetAnchoredPosition(position);
}

void LaboratoryController::SetMob(const MobId& mob) {
  selectedMob = mob;
  Fill();
}

// StartResearch replaces whatever is under research and restarts the clock, so this should be
// reached only while none runs. Fill hides the button during a research for that reason.
void LaboratoryController::StartResearchSelected() {
  StartResearch(selectedMob);
  Fill();
}

}  // namespace morvaine
