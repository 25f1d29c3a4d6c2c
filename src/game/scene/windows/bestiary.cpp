/*
 * Builds the list of creatures, with the running research below it. The list nests two templates:
 * the window's grid is filled with families, and each family's node is itself the list root for
 * its mob cells. The builders here only lay out nodes and bind them to fields; the texts that
 * change start empty and are left to the bound components.
 */
#include "game/screens/base/bestiary.h"
#include "game/scene/parts/base_parts.h"
#include "game/scene/parts/top_bar.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

void BuildMob(UiNode root, MorvaineBestiaryMobPanelCell& cell) {
  Tappable(root.Fill()).OnClick(cell, &MorvaineBestiaryMobPanelCell::OnClick);
  // Backing and frame come before the portrait and the texts, so that these are drawn on top.
  Panel(root, "Backing");
  Frame(root, "Frame");
  root.Image("Portrait").At(Align::Top, {260, 260}, {0, 14}).Bind(cell.mobIcon);
  // The bottom margin of 76 clears the state row, which takes 18 + 56 = 74.
  Heading(root, "Name", "", 36).Bottom(56, {12, 0, 12, 76}).NoWrap().Bind(cell.MobName);

  // The count, the "Researched" mark and the bar all lie in this one strip. Each is bound to a
  // field of its own, so that the cell can show the one that applies; two at once would overlap.
  const UiNode state = root.Group("State").Bottom(56, Margins::All(18));
  const UiNode open = state.Group("Not researched").Bind(cell.NotCompletedContent);
  Text(open, "Meaning", "Research", 30).Fill({.left = 30}).Tint(kMist).TextAt(Align::Left);
  Text(open, "Count", "", 30)
      .Fill({.right = 30})
      .Tint(kMist)
      .TextAt(Align::Right)
      .Bind(cell.researchedCount);
  const UiNode done = state.Group("Researched").Bind(cell.researchedIcon);
  done.Image("Icon", "ui/glyph_check").At(Align::Left, {40, 40}, {24, 0}).Tint(kGreen);
  Text(done, "Meaning", "Researched", 30).Fill({.left = 50}).Tint(kGreen);
  ResearchBar(state, cell.progressBar, cell.timerText).Bind(cell.progressBarGo);
}

// Runs for each copy of the "Family" template and gives that copy its own template for mobs.
void BuildFamily(UiNode root, MorvaineBestiaryMobPanel& panel) {
  root.Bind(panel.ListRoot);
  panel.ElementTemplate = UiTemplate<MorvaineBestiaryMobPanelCell>("Mob", BuildMob);
  // A family's name would only repeat that of its one member.
  Text(root, "Family").Hidden().Bind(panel.familyName);
}

}  // namespace

void BuildBestiary(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = theme::Window(canvas, "Bestiary");
  auto& bestiary = window.Add<MorvaineBestiary>();
  ui.bestiary = bestiary;

  const UiNode area = window.Group("Mobs").Fill({.top = kTopBarHeight, .bottom = kFooterHeight});
  // Three columns take 3 * 320 + 2 * 24 = 1008 units, the same width as a module's card.
  ListWithHint(area, "Creatures you meet at sea are recorded here.")
      .Grid({320, 410}, {kGap, kGap}, 3)
      .Padding(Margins::Sides(0, kGap))
      .Bind(bestiary.ListRoot);
  bestiary.ElementTemplate = UiTemplate<MorvaineBestiaryMobPanel>("Family", BuildFamily);

  // Shares the footer with the back button, which reaches to 36 + 120 = 156; the left margin of
  // 190 leaves 34 between them.
  const UiNode running = window.Group("Running")
                             .Bottom(kButtonHeight, {190, 0, kMargin, kMargin})
                             .Bind(bestiary.progressBarRoot);
  running.Image("Portrait").At(Align::Left, {120, 120}).Bind(bestiary.ResearchedMobIcon);
  Text(running, "Meaning", "Researching", 32)
      .Top(52, {.left = 140})
      .Tint(kMist)
      .TextAt(Align::Left);
  // The bar's 60 units and the text's 52 make 112, so they fit one above the other in the row's
  // 120. The left margin clears the portrait by 16.
  ResearchBar(running, bestiary.ResearchProgressBar, bestiary.researchTimer)
      .Bottom(60, {.left = 136});

  BackButton(window).OnClick(bestiary, &MorvaineBestiary::OnCloseClick);
  bestiary.topPanel = AddTopBar(window);
  // Comes last, once the calls above have bound these fields.
  REQUIRE_BOUND(bestiary.ListRoot, bestiary.progressBarRoot, bestiary.ResearchProgressBar,
                bestiary.ResearchedMobIcon, bestiary.researchTimer);
}

}  // namespace morvaine
