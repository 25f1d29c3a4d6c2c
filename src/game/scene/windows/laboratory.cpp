/*
 * Builds the laboratory window: a bench at the top with the details of the chosen creature, and
 * below it a two-column list of creatures. BuildLaboratory creates the controller first, then
 * binds the labels, the button and the list to it. BuildSpecimen is the template body for one
 * creature, and BuildDetails fills the panel for the selected one. Hint, details and timer share
 * the space beside the picture, so their order decides which covers which.
 */
#include "game/scene/parts/base_parts.h"
#include "game/scene/parts/top_bar.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/base/laboratory_controller.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

constexpr float kBenchHeight = 380;

// The portrait ends at 16 + 116 = 132 from the left, and both text lines start at 148 to clear it.
void BuildSpecimen(UiNode root, MobInLabCell& cell) {
  Tappable(root).OnClick(cell, &MobInLabCell::OnClick);
  Panel(root, "Backing");
  Frame(root, "Frame");
  // Reaches 4 beyond the cell on each side, so it surrounds the ordinary frame instead of covering
  // it.
  root.Image("Selected", "ui/border_selected").Fill(-4).Bind(cell.selectedMark);
  root.Image("Portrait").At(Align::Left, {116, 116}, {16, 0}).Bind(cell.portrait);
  Heading(root, "Name", "", 42)
      .Top(60, {.left = 148, .top = 14, .right = 20})
      .NoWrap()
      .TextAt(Align::Left)
      .Bind(cell.Name);
  Text(root, "Status", "", 32)
      .Bottom(48, {.left = 148, .right = 20, .bottom = 16})
      .Tint(kMist)
      .TextAt(Align::Left)
      .Bind(cell.researchStatus);
}

void BuildDetails(UiNode panel, LaboratoryController& laboratory) {
  Frame(panel, "Frame", kBrass);
  Heading(panel, "Name", "", 56).Top(90, Margins::All(kGap)).Bind(laboratory.mobName);
  Text(panel, "Status", "", 40).Top(60, {.top = 116}).Tint(kMist).Bind(laboratory.Status);
  // Bound as well as clickable, so the controller can reach the button itself and not just receive
  // its taps.
  TextButton(panel, "Start research", "Research", ButtonKind::Primary)
      .At(Align::Bottom, {400, kButtonHeight}, {0, kMargin})
      .Bind(laboratory.researchButton)
      .OnClick(laboratory, &LaboratoryController::StartResearchSelected);
}

}  // namespace

void BuildLaboratory(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = theme::Window(canvas, "Laboratory");
  auto& laboratory = window.Add<LaboratoryController>();
  ui.laboratory = laboratory;

  const UiNode bench =
      window.Group("Bench").Top(kBenchHeight, {kMargin, kTopBarHeight + kGap, kMargin, 0});
  bench.Image("Picture", "home/laboratory").At(Align::Left, {360, 360});
  const UiNode side = bench.Group("Side").Fill({.left = 380});
  // Lies under the details panel, which is added after it: the hint can be read while the panel is
  // hidden.
  Text(side, "Hint", "Choose a creature to study.\nWork goes on while you dive.")
      .Top(200, {.top = kGap});
  Panel(side, "Details").Bind(laboratory.detailsPanel).Do(BuildDetails, laboratory);
  // In the research button's place, but outside the details: it shows with no mob selected too.
  const UiNode timer = Heading(side, "Timer", "", kTitleText)
                           .Bottom(80, Margins::All(kMargin))
                           .Tint(kFoam)
                           .Bind(laboratory.researchTimer);
  // A child of the timer, so it appears and disappears with it. The negative top margin equals the
  // height and puts this line directly above the countdown.
  Text(timer, "Meaning", "The laboratory is busy for", 30).Top(44, {.top = -44}).Tint(kMist);

  // The bench ends at kTopBarHeight + kGap + kBenchHeight, so the second kGap is the space between
  // the bench and the list.
  const UiNode area = window.Group("Mobs").Fill(
      {.top = kTopBarHeight + kBenchHeight + 2 * kGap, .bottom = kFooterHeight});
  // Two columns of 494 with 20 between them take up 1008 in width.
  ListWithHint(area, "There is nothing to study until you have been to sea.")
      .Grid({494, 140}, {20, 20}, 2)
      .Bind(laboratory.ListRoot);
  laboratory.ElementTemplate = UiTemplate<MobInLabCell>("Specimen", BuildSpecimen);

  BackButton(window).OnClick(ui, &MorvaineUiManager::ToggleLaboratoryWindow);
  AddTopBar(window, "LABORATORY");
  REQUIRE_BOUND(laboratory.detailsPanel, laboratory.mobName, laboratory.Status,
                laboratory.researchButton, laboratory.researchTimer, laboratory.ListRoot);
}

}  // namespace morvaine
