/*
 * Builds the garage window: the current vessel with its sockets at the top, the owned modules in a
 * list below, and the navigation buttons at the foot. BuildGarage creates the garage component
 * first, since the helpers bind their nodes into its fields. The socket row is a list of its own
 * with its own component, template and root, nested in the garage. BuildSlot and BuildCopy serve
 * as template bodies for the two lists.
 */
#include "game/screens/base/garage.h"
#include "engine/graphics/sprite.h"
#include "game/scene/parts/base_parts.h"
#include "game/scene/parts/top_bar.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

constexpr float kBerthHeight = 380;

void BuildCopy(UiNode root, GarageModule& cell) {
  // The caption starts empty and is bound, so the cell supplies the wording. LayOutModuleCard
  // returns the node that the button goes into.
  const UiNode button = TextButton(LayOutModuleCard(root, cell), "Fit", "").Bind(cell.actionButton);
  CaptionOf(button.OnClick(cell, &GarageModule::OnClick)).Bind(cell.actionButtonText);
  // The negative inset spreads the border 4 beyond the card on each side. It lies over the card,
  // so it must not be hittable, or it would take the taps meant for the button beneath.
  const UiNode mark = root.Image("Equipped", "ui/border_equipped")
                          .Fill(-4)
                          .Hittable(false)
                          .Bind(cell.OnEquippedOverlay);
  Heading(mark, "Caption", "Equipped", 30)
      .At(Align::TopRight, {200, 76}, {108, 14})
      .Tint(kGreen)
      .TextAt(Align::Right);
  InfoButton(root).OnClick(cell, &GarageModule::OnInfoButtonClick);
}

void BuildSlot(UiNode root, EquippedModuleCell& slot) {
  Tappable(root.Size({128, 128})).OnClick(slot, &EquippedModuleCell::OnClick);
  root.Image("Art").Fill(6).Bind(slot.sprite);
  root.Image("Border", "ui/border_plain");
  root.Image("Plus", "ui/glyph_plus").Center({48, 48}).Tint(kLagoon).Bind(slot.plusIcon);
  slot.noModuleIcon = Sprite::Load("ui/empty_socket");
}

void BuildBerth(UiNode berth, MorvaineGarage& garage) {
  Frame(berth, "Frame", kBrass);
  berth.Image("Art").At(Align::TopLeft, {380, 260}, {20, 6}).Bind(garage.currentRevura);
  TextButton(berth, "Change", "Change")
      .At(Align::BottomLeft, {300, 100}, {60, 18})
      .OnClick(garage, &MorvaineGarage::OnChangeRevuraClick);

  // The picture spans 20 to 400 from the left edge, so the text column starts 30 to the right of
  // it.
  const UiNode side = berth.Group("Side").Fill({430, 20, 20, kGap});
  Heading(side, "Name", "", 56).Top(80).TextAt(Align::Left).Bind(garage.revuraName);
  Text(side, "Hull", "", 44).Top(64, {.top = 78}).Bold().TextAt(Align::Left).Bind(garage.armorText);
  // The slot row below is 128 high, so a bottom margin of 136 keeps the hint 8 above it.
  Text(side, "Hint", "", kSmallText)
      .Bottom(44, {.bottom = 136})
      .Tint(kMist)
      .TextAt(Align::Left)
      .Bind(garage.slotsHint);

  const UiNode slots = side.Group("Slots").Bottom(128).Row(12, Align::Left);
  // The component and its list root share one node: the slots become direct children of the row
  // that lays them out.
  garage.modulesList = slots.Add<EquippedModulesList>();
  slots.Bind(garage.modulesList->ListRoot);
  garage.modulesList->ElementTemplate = UiTemplate<EquippedModuleCell>("Slot", BuildSlot);
}

}  // namespace

void BuildGarage(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = theme::Window(canvas, "Garage");
  auto& garage = window.Add<MorvaineGarage>();
  ui.garage = garage;

  Panel(window, "Berth")
      .Top(kBerthHeight, {kMargin, kTopBarHeight + kGap, kMargin, 0})
      .Do(BuildBerth, garage);

  // The berth ends at kTopBarHeight + kGap + kBerthHeight. The 8 taken off here comes back as the
  // list's top padding, so the first card still starts one kGap below the berth.
  const UiNode owned = window.Group("Owned").Fill(
      {.top = kTopBarHeight + kBerthHeight + 2 * kGap - 8, .bottom = kFooterHeight});
  ListWithHint(owned, "You own no modules. The shop sells them.")
      .Grid(kModuleCardSize, {0, 20}, 1)
      .Padding({.top = 8, .bottom = 8})
      .Bind(garage.ListRoot);
  garage.ElementTemplate = UiTemplate<GarageModule>("Copy", BuildCopy);

  BackButton(window).OnClick(garage, &MorvaineGarage::OnCloseClick);
  // Offsets are from the middle: this button spans -340 to -60 and the next one -40 to 340, so the
  // pair is centred with 20 between them.
  TextButton(window, "Bestiary", "Bestiary")
      .At(Align::Bottom, {280, kButtonHeight}, {-200, kMargin})
      .OnClick(garage, &MorvaineGarage::LaboratoryClick);
  TextButton(window, "Dive", "DIVE", ButtonKind::Primary)
      .At(Align::Bottom, {380, kButtonHeight}, {150, kMargin})
      .OnClick(garage, &MorvaineGarage::StartClick);
  garage.topPanel = AddTopBar(window);
  REQUIRE_BOUND(garage.modulesList, garage.currentRevura, garage.revuraName, garage.armorText,
                garage.ListRoot);
}

}  // namespace morvaine
