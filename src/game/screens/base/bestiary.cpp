/*
 * Lists the mobs that the player has met and shows how their research stands. The bestiary fills
 * one panel for each encountered mob, and the panel hands the id to its single cell. Names, art
 * and the researched state are set by Fill, while progress bars and timers are refreshed in
 * OnFrame.
 */
#include "game/screens/base/bestiary.h"

#include "game/model/content/asset_catalogue.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/screens/base/laboratory_controller.h"
#include "game/screens/base/research.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/widgets/card_tilt.h"

namespace morvaine {

void MorvaineBestiaryMobPanelCell::Fill(const MobId& id) {
  SimpleListElementBase::Fill(id);
  const auto mob = id.GetEntity();
  mobIcon->SetSprite(Assets().GetMobArt(mob));
  // For an id without a prototype the label keeps its former text, which matters when a cell is
  // filled again.
  if (mob) MobName->SetText(mob->name);
  const bool researched = Progression()._mobResearched[id];
  NotCompletedContent->SetActive(!researched);
  researchedIcon->SetActive(researched);
  researchedCount->SetText("0/1");
}

void MorvaineBestiaryMobPanelCell::OnFrame() {
  const bool researching = Progression().IsResearching(mySmartId);
  progressBarGo->SetActive(researching);
  if (researching) ShowResearchLeft(*progressBar, *timerText);
}

void MorvaineBestiaryMobPanelCell::OnClick() {
  // Set before the details are toggled, so that they open on this mob.
  Laboratory().selectedMob = mySmartId;
  UiManager().ToggleMobDetails();
}

void MorvaineBestiaryMobPanel::Fill(const MobId& id) {
  if (const auto mob = id.GetEntity()) familyName->SetText(mob->name);
  // The one cell must exist before front() is called, which is undefined on an empty list.
  SetCount(1);
  elements.front()->Fill(id);
}

void MorvaineBestiaryMobPanel::OnFrame() { TiltCard(tiltMgmt, rectTransform); }

const MobId& MorvaineBestiary::ResearchedMob() { return Progression().currentlyResearchedMob; }

void MorvaineBestiary::Fill() {
  topPanel->Fill("bestiary");
  Progression().IsResearching();  // Completes one whose time is up.
  // Read only after the call above, which can change the state of the research.
  ResearchedMobIcon->SetSprite(Assets().GetMobArt(ResearchedMob().GetEntity()));
  FillWith<MobId>(Prototypes().mobs,
                  [](const MobPrototype& mob) { return Progression()._mobEncountered[mob]; });
}

void MorvaineBestiary::OnFrame() {
  const bool researching = Progression().IsResearching();
  progressBarRoot->SetActive(researching);
  if (researching) ShowResearchLeft(*ResearchProgressBar, *researchTimer);
}

void MorvaineBestiary::OnCloseClick() const { UiManager().ToggleBestiary(); }

}  // namespace morvaine
