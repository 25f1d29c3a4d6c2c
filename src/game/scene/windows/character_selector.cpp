/*
 * Builds the avatar chooser: a dialog with the current picture, a grid of choices made from a
 * template, and a button to close it. A tap on a choice goes to its cell, while "Done" goes to the
 * selector.
 */
#include "game/screens/base/character_selector.h"
#include "engine/graphics/sprite.h"
#include "game/scene/parts/base_parts.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

void BuildChoice(UiNode root, MorvaineCharacterSelectorCell& cell) {
  Tappable(root).OnClick(cell, &MorvaineCharacterSelectorCell::OnClick);
  root.Image("Picture").Fill(14).Bind(cell.icon);
  root.Image("Ring").Bind(cell.frame);
  // The cell holds both rings, to swap them in `frame` as the choice changes.
  cell.normalFrame = Sprite::Load("ui/ring_plain");
  cell.selectedFrame = Sprite::Load("ui/ring_selected");
}

}  // namespace

void BuildCharacterSelector(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = canvas.Image("Avatars").Tint(Color::Hex(0x06121F, 0.8f)).Hidden();
  auto& selector = window.Add<MorvaineCharacterSelector>();
  ui.characterSelector = selector;

  const UiNode dialog = Dialog(window, "Who is at the helm?", 1180);
  dialog.Image("Current").At(Align::Top, {260, 260}, {0, 150}).Bind(selector.icon);
  // The area is 1180 - 450 - 190 = 540 high, enough for two rows (2 * 224 + 40 = 488) but not for
  // three (752).
  dialog.Group("Choices")
      .Fill({.top = 450, .bottom = 190})
      .Grid({224, 224}, {40, 40}, 3)
      .Bind(selector.ListRoot);
  selector.ElementTemplate = UiTemplate<MorvaineCharacterSelectorCell>("Choice", BuildChoice);
  TextButton(dialog, "Close", "Done", ButtonKind::Primary)
      .At(Align::Bottom, {360, kButtonHeight}, {0, 48})
      .OnClick(selector, &MorvaineCharacterSelector::CloseClick);
  REQUIRE_BOUND(selector.icon, selector.ListRoot);
}

}  // namespace morvaine
