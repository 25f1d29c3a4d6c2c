/*
 * Builds the message box: a hidden, translucent layer with a panel, a bound text and an OK button.
 * OK just deactivates the pop-up's object and does not destroy it, so the same one can serve the
 * next message.
 */
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/pop_up_message_system.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

void BuildPopUp(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = canvas.Image("Pop-up").Tint(Color::Hex(0x06121F, 0.75f)).Hidden();
  auto& popUp = window.Add<PopUpMessageSystem>();
  ui.popUpManager = popUp;

  const UiNode panel = Panel(window, "Panel").Center({880, 560});
  Frame(panel, "Frame", kBrass);
  Text(panel, "Message", "", kHeadingText).Fill({48, 48, 48, 200}).Bind(popUp.message);
  TextButton(panel, "Close", "OK", ButtonKind::Primary)
      .At(Align::Bottom, {360, kButtonHeight}, {0, 48})
      .OnClick(popUp, [](PopUpMessageSystem& self) { self.SetObjectActive(false); });
}

}  // namespace morvaine
