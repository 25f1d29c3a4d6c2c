/*
 * Builds the vessel window: a horizontal carousel of cards, two arrow buttons, a hint, an equip
 * button, a back button and the top bar. BuildRevuraSelector first adds the selector component to
 * the window, then binds widgets to its fields and sends the clicks to its methods. The cards are
 * not laid out in the carousel here; the selector receives a template made from BuildCard instead.
 */
#include "game/screens/base/revura_selector.h"
#include "engine/graphics/sprite.h"
#include "game/scene/parts/base_parts.h"
#include "game/scene/parts/top_bar.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

constexpr Vec2 kCardSize{600, 760};

void BuildCard(UiNode root, RevuraSelectorCell& cell) {
  Tappable(root.Size(kCardSize))
      .Bind(cell.myRectTransform)
      .OnClick(cell, &RevuraSelectorCell::OnClick);
  Panel(root, "Backing").Fill(6);
  root.Image("Border", "ui/border_plain").Bind(cell.frame);
  // The cell keeps all three borders, so its frame can change without another load. The frame
  // starts with the plain one.
  cell.selected = Sprite::Load("ui/border_selected");
  cell.nonSelected = Sprite::Load("ui/border_plain");
  cell.equipped = Sprite::Load("ui/border_equipped");

  Heading(root, "Name", "", 56).Top(100, Margins::All(kMargin)).Bind(cell.Name);
  root.Image("Art").Center({560, 383}, {0, 20}).Bind(cell.revuraSprite);
  const UiNode stats = root.Group("Stats").Bottom(84, {80, 0, 30, 56}).Row().Stretch();
  VesselStat(stats, "Hull", "inline/health").Bind(cell.armor);
  VesselStat(stats, "Modules", "ui/glyph_settings").Bind(cell.moduleCount);
}

}  // namespace

void BuildRevuraSelector(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = theme::Window(canvas, "Vessels");
  auto& selector = window.Add<MorvaineRevuraSelector>();
  ui.revuraSelector = selector;

  const UiNode carousel =
      List(window, "Carousel", Axis::Horizontal).Center({Canvas::kSize.x, 1040}, {0, 110});
  carousel.Bind(carousel.Add<MorvaineRevuraScrollerAdjuster>().scrollRect);
  // The side padding is half of what a card leaves free, so the first and the last card can reach
  // the middle. A canvas 1080 wide would give (1080 - 600) / 2 = 240 on each side.
  carousel.Content()
      .Row(100)
      .Padding(Margins::Sides((Canvas::kSize.x - kCardSize.x) / 2))
      .Bind(selector.ListRoot);
  selector.ElementTemplate = UiTemplate<RevuraSelectorCell>("Vessel", BuildCard);

  RoundButton(window, "Left", "back")
      .Center(Vec2(kRoundButtonSize), {-400, -520})
      .OnClick(selector, &MorvaineRevuraSelector::OnLeftClick);
  RoundButton(window, "Right", "next")
      .Center(Vec2(kRoundButtonSize), {400, -520})
      .OnClick(selector, &MorvaineRevuraSelector::OnRightClick);
  // Centred and 620 wide, the hint spans x from -310 to 310, which leaves 90 units to the centre
  // of either arrow.
  Text(window, "Hint", "The shop sells more vessels.").Center({620, 100}, {0, -520}).Tint(kMist);

  const UiNode equip = TextButton(window, "Equip", "", ButtonKind::Primary)
                           .At(Align::Bottom, {440, kButtonHeight}, {0, kMargin});
  // The caption is built empty and bound on its own, apart from the button, so the selector can
  // change the words.
  CaptionOf(equip.Bind(selector.button).OnClick(selector, &MorvaineRevuraSelector::EquipClick))
      .Bind(selector.equipButtonText);
  BackButton(window).OnClick(selector, &MorvaineRevuraSelector::OnCloseClick);
  AddTopBar(window, "VESSELS");
  REQUIRE_BOUND(selector.button, selector.equipButtonText, selector.ListRoot);
}

}  // namespace morvaine
