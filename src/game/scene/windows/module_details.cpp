/*
 * Builds the modal window that shows one module with its description and a trade button. The
 * details component sits on the card, while the modal's root is bound to it as blurAndShow, so the
 * component can reach the whole window from inside it.
 */
#include "game/scene/parts/base_parts.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/base/shop_cells.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

void BuildModuleDetails(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode root = canvas.Group("Module details");
  // The window is looked up through `ui` when the handler runs, because the component is created
  // further down and does not exist yet. Capturing by reference means that `ui` must outlive the
  // modal.
  const UiNode modal = Modal(root, [&ui] { ui.moduleDetailsWindow->ExitClick(); });

  // The card takes its module's name, so it is an object of its own.
  const UiNode card = modal.Group("Card").Center(kModuleCardSize, {0, 240});
  auto& details = card.Add<MorvaineShopModuleDetails>();
  ui.moduleDetailsWindow = details;
  root.Bind(details.blurAndShow);
  TradeButton(LayOutModuleCard(card, details), details.tradeVerb, details.actionButton)
      .Bind(details.button)
      .OnClick(details, &MorvaineShopModuleDetails::OnClick);

  const UiNode story = Panel(modal, "Story").Center({kModuleCardSize.x, 400}, {0, -160});
  Text(story, "Description", "", 40).Top(200, Margins::All(kMargin)).Bind(details.detailsText);
  Text(story, "Rule", "", kSmallText + 2)
      .Bottom(110, Margins::All(kMargin))
      .Tint(kMist)
      .Bind(details.ruleText);
  TextButton(modal, "Close", "Close")
      .Center({360, kButtonHeight}, {0, -460})
      .OnClick(details, &MorvaineShopModuleDetails::ExitClick);
  REQUIRE_BOUND(details.blurAndShow, details.button, details.actionButton, details.detailsText);
}

}  // namespace morvaine
