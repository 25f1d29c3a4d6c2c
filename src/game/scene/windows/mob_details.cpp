/*
 * Builds the window that describes one creature: its figure, name, health and story, a row of tabs
 * for its modules, a card for one module, and the research controls. BuildMobDetails creates the
 * details component first and binds the parts to it; BuildTab is the template body for a tab. The
 * lower half is stacked upwards from the footer, so the place of the tabs depends on the height of
 * the card.
 */
#include "game/screens/base/mob_details.h"
#include "engine/graphics/sprite.h"
#include "game/scene/parts/base_parts.h"
#include "game/scene/parts/top_bar.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

void BuildTab(UiNode root, MorvaineMobModuleTab& tab) {
  Tappable(root.Size({180, 116})).OnClick(tab, &MorvaineMobModuleTab::OnClick);
  root.Image("Backing").Bind(tab.background);
  root.Image("Icon").Center({84, 84}).Bind(tab.moduleIcon);
  // Both backgrounds are loaded up front, so a tab can change its look by swapping sprites.
  tab.selectedTabBg = Sprite::Load("ui/tab_selected");
  tab.unselectedTabBg = Sprite::Load("ui/tab");
}

}  // namespace

void BuildMobDetails(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = theme::Window(canvas, "Mob details");
  auto& details = window.Add<MorvaineMobDetails>();
  ui.mobDetails = details;

  // Added first, so the header and the story are drawn over it. Its unscaled box ends at 280 + 700
  // = 980, and the story starts at 1000.
  window.Image("Figure")
      .At(Align::Top, {700, 700}, {0, 280})
      .Scale(Vec2(0.85f))
      .Bind(details.mobSprite);
  const UiNode header =
      window.Group("Header").Top(100, {kMargin, kTopBarHeight + kGap, kMargin, 0});
  Heading(header, "Name", "", kTitleText)
      .Fill({.right = 240})
      .TextAt(Align::Left)
      .Bind(details.MobName);
  Heading(header, "Health").Right(240).Tint(kCoral).TextAt(Align::Right).Bind(details.MobHp);
  Text(Panel(window, "Story").Top(190, {kMargin, 1000, kMargin, 0}), "Description")
      .Fill(kGap)
      .Bind(details.DetailsText);

  // The card below starts 16 above the footer and is kModuleCardSize.y high, so the 32 here leaves
  // 16 between card and tabs.
  window.Group("Tabs")
      .Bottom(116, {kMargin, 0, kMargin, kFooterHeight + kModuleCardSize.y + 32})
      .Row(12, Align::Left)
      .Bind(details.ListRoot);
  details.ElementTemplate = UiTemplate<MorvaineMobModuleTab>("Tab", BuildTab);

  const UiNode card = window.Group("Module")
                          .At(Align::Bottom, kModuleCardSize, {0, kFooterHeight + 16})
                          .Group("Card");
  // The component has to exist before LayOutModuleCard, which takes it by dereferencing this
  // field.
  details.moduleCard = card.Add<MobModuleCard>();
  TextButton(LayOutModuleCard(card, *details.moduleCard), "Info", "More")
      .OnClick(details, &MorvaineMobDetails::OnInfoButtonClick);

  TextButton(window, "Start research", "Research", ButtonKind::Primary)
      .At(Align::Bottom, {440, kButtonHeight}, {0, kMargin})
      .Bind(details.StartResearchButton)
      .OnClick(details, &MorvaineMobDetails::StartResearchSelected);
  // Takes the same strip as the research button: same anchor, height and margin. The two would
  // overlap if shown together, and each is bound so that it can be switched separately.
  const UiNode running = window.Group("Running")
                             .At(Align::Bottom, {640, kButtonHeight}, {0, kMargin})
                             .Bind(details.ProgressBar);
  Text(running, "Meaning", "The laboratory is busy for", 32).Top(52).Tint(kMist).Outline(6, kAbyss);
  ResearchBar(running, details.fillPanel, details.researchTimer).Bottom(60);
  BackButton(window).OnClick(details, &MorvaineMobDetails::OnCloseClick);
  details.topPanel = AddTopBar(window);
  REQUIRE_BOUND(details.mobSprite, details.ListRoot, details.StartResearchButton,
                details.ProgressBar);
}

}  // namespace morvaine
