/*
 * Builds the home screen, where buildings act as buttons that open the other windows.
 * BuildHomeBase adds the controller to a hidden root and binds to it the parts that change, such
 * as the vessel's picture and health. Most taps go straight to the UI manager's toggles, while the
 * dive gate calls the controller. Sibling order matters throughout: later nodes are drawn over
 * earlier ones and get the taps where they overlap, so the backdrop comes first and the top bar
 * last.
 */
#include "game/scene/parts/top_bar.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/base/home_base_controller.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

/// A building that is a button, with its name on a plate below.
UiNode Building(UiNode home, const std::string& name, std::string_view sprite, Vec2 size,
                Vec2 position) {
  // The whole picture takes the tap, and the plate is its child, so it moves with the building.
  // The node is returned for the caller to attach the click handler and further children.
  const UiNode building = Tappable(home.Button(name, sprite)).Center(size, position);
  const UiNode plate = Panel(building, "Plate", kInk, 36).At(Align::Bottom, {300, 76}, {0, -60});
  Frame(plate, "Frame", kBrass, 36);
  Heading(plate, "Name", name, 42);
  return building;
}

}  // namespace

void BuildHomeBase(UiNode canvas, MorvaineUiManager& ui) {
  // Starts hidden, so building the screen does not show it.
  const UiNode home = canvas.Group("Home").Hidden();
  auto& base = home.Add<HomeBaseController>();
  ui.homeBase = base;
  home.Image("Backdrop", "home/backdrop").Fill();

  Building(home, "Laboratory", "home/laboratory", {400, 400}, {-330, 300})
      .OnClick(ui, &MorvaineUiManager::ToggleLaboratoryWindow);
  Building(home, "Shop", "home/shop", {400, 400}, {330, 300})
      .OnClick(ui, &MorvaineUiManager::ToggleShopWindow);

  // The gate's top edge is at -620 + 245 = -375 and the dock's bottom edge at -170 - 200 = -370.
  // The buildings themselves just miss each other, but the dock's plate hangs 60 lower and reaches
  // over the gate.
  const UiNode gate = Tappable(home.Button("Dive", "home/sea_gate"))
                          .Center({660, 490}, {0, -620})
                          .OnClick(base, &HomeBaseController::OnStartClick);
  Heading(gate.Image("Sign", "ui/button_primary").At(Align::Bottom, {440, 136}, {0, -64}),
          "Caption", "DIVE", kTitleText)
      .Fill({.bottom = 12})
      .Tint(kInk);

  // The dock comes after the gate: its name plate hangs over the gate's corner, and the taps
  // there are the dock's.
  const UiNode dock = Building(home, "Dock", "home/dock", {500, 400}, {285, -170})
                          .OnClick(ui, &MorvaineUiManager::ToggleGarageWindow);
  // The vessel and the hull plate are children of the dock. The picture has no sprite here; it is
  // bound for the controller to fill in.
  dock.Image("Vessel").Center({320, 219}, {0, -20}).Bind(base.revuraIcon);
  const UiNode hull = Panel(dock, "Hull", kInk, 28).At(Align::Bottom, {220, 56}, {0, 22});
  hull.Image("Icon", "inline/health").At(Align::Left, {40, 40}, {14, 0});
  Heading(hull, "Value", "", 32)
      .Fill({.left = 52, .right = 10})
      .Tint(kFoam)
      .Bind(base.revuraHealth);

  home.Child<SkeletonGraphic>("Apprentice", SkeletonData::Load("home/character"))
      .Center({300, 420}, {-310, -215})
      .Bind(base.skeletonGraphic);

  const UiNode bestiary =
      RoundButton(home, "Bestiary", "book")
          .At(Align::BottomLeft, Vec2(kRoundButtonSize), {kMargin + 12, kMargin + 36})
          .OnClick(ui, &MorvaineUiManager::ToggleBestiary);
  Heading(bestiary, "Caption", "Bestiary", 32)
      .At(Align::Bottom, {200, 44}, {0, -46})
      .Outline(5, kInk);
  // Corner offsets count inwards, so negative ones push the badge 10 beyond the button's corner.
  bestiary.Image("Attention", "ui/badge_attention")
      .At(Align::TopRight, {52, 52}, {-10, -10})
      .Bind(base.bestiaryWarning);

  RoundButton(home, "Settings", "settings")
      .At(Align::TopRight, Vec2(kRoundButtonSize), {kMargin, kTopBarHeight + kGap})
      .OnClick(ui, &MorvaineUiManager::ToggleSettings);
  // The flag is read once, while the screen is built; changing it afterwards neither adds nor
  // removes the button.
  if (ui._useDebugCombatController) {
    TextButton(home, "Prototype", "Prototype")
        .At(Align::TopLeft, {300, kButtonHeight}, {kMargin, kTopBarHeight + kGap})
        .OnClick(ui, &MorvaineUiManager::TogglePrototypeHomeBase);
  }
  AddTopBar(home, "Morvaine");
  REQUIRE_BOUND(base.revuraIcon, base.revuraHealth, base.bestiaryWarning, base.skeletonGraphic);
}

}  // namespace morvaine
