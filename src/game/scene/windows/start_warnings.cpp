/*
 * Builds the two pop-ups that can hold up a dive: one when no module is equipped, one as a
 * reminder after shopping. BuildWarning makes the shared dialog and returns its row of buttons,
 * which each caller then fills. The dungeon cell's start button opens them through the UI manager.
 */
#include "game/screens/base/start_warnings.h"
#include "game/scene/parts/base_parts.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

UiNode BuildWarning(UiNode root, auto& warning, std::string title, std::string text) {
  // The callback keeps a reference to the warning, so the component must live as long as the
  // modal. Both callers add it to the same root object.
  const UiNode modal = Modal(root, [&warning] { warning.CloseClick(); });
  root.Bind(warning.fadeController);
  const UiNode dialog = Dialog(modal, std::move(title), 600);
  Text(dialog, "Text", std::move(text), 40).Fill({64, 140, 64, 190});
  return dialog.Group("Buttons").Bottom(kButtonHeight, Margins::All(48)).Row(kGap).Stretch();
}

}  // namespace

void BuildStartWarnings(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode unarmed = canvas.Group("Equip something");
  auto& please = unarmed.Add<MorvaineEquipSomethingPlease>();
  ui.eqipSomethingPopup = please;
  const UiNode buttons =
      BuildWarning(unarmed, please, "No modules aboard",
                   "A vessel cannot fight with empty sockets. Equip a module in the Dock first.");
  TextButton(buttons, "Close", "OK", ButtonKind::Primary)
      .Size({360, 0})
      .OnClick(please, &MorvaineEquipSomethingPlease::CloseClick);

  const UiNode traded = canvas.Group("After shopping");
  auto& reminder = traded.Add<AfterBuyNoEquipWarning>();
  ui.afterBuyNoEquipWarning = reminder;
  const UiNode choice = BuildWarning(
      traded, reminder, "Ready to dive?",
      "You have been to the shop. What you buy is not fitted until you equip it in the Dock.");
  // Both buttons have a weight instead of a fixed size, so they share the row.
  TextButton(choice, "Close", "Not yet")
      .Weight()
      .OnClick(reminder, &AfterBuyNoEquipWarning::CloseClick);
  TextButton(choice, "Fight", "DIVE", ButtonKind::Primary)
      .Weight()
      .OnClick(reminder, &AfterBuyNoEquipWarning::OnFightClick);
  REQUIRE_BOUND(please.fadeController, reminder.fadeController);
}

}  // namespace morvaine
