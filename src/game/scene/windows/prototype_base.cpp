/*
 * Builds the prototype's base screen: lists of modules, vessels and dungeons above a panel that
 * describes the chosen entry. One pair of templates makes the three lists: BuildList adds the
 * component that fills a list, and BuildEntry is the body for its rows. BuildDetails makes the
 * panel with the four trade and equip buttons. The components they return are stored in the base
 * panel, which is how the screen reaches its parts.
 */
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/base/top_left_panel.h"
#include "game/screens/prototype/pre_combat_screen_panel.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

// Works for any Entry that has an OnClick method and the bindable fields backGraphic, Name and
// PossibleAction. The shape comes first so that the texts lie on top of it.
template <class Entry>
void BuildEntry(UiNode root, Entry& entry) {
  root.OnClick(entry, &Entry::OnClick);
  ShapedPanel(root, "Shape").Bind(entry.backGraphic);
  Heading(root, "Name", "", 32)
      .Fill({20, 4, 12, 44})
      .Tint(kInk)
      .TextAt(Align::Left)
      .Bind(entry.Name);
  Text(root, "State", "", kSmallText)
      .Bottom(44, {20, 0, 12, 4})
      .Tint(kInk)
      .TextAt(Align::Left)
      .Bind(entry.PossibleAction);
}

// Filler must offer ListRoot and ElementTemplate. It is added to `area`, so the returned reference
// is good for as long as that node keeps the component. The list starts 56 down, right below the
// title.
template <class Filler, class Entry>
Filler& BuildList(UiNode area, const std::string& title, float rowHeight) {
  auto& filler = area.Add<Filler>();
  Heading(area, "Title", title, kBodyText).Top(56).TextAt(Align::Left);
  List(area, "List")
      .Fill({.top = 56})
      .Content()
      .Grid({492, rowHeight}, {0, 10}, 1)
      .Bind(filler.ListRoot);
  filler.ElementTemplate = UiTemplate<Entry>("Entry", BuildEntry<Entry>);
  return filler;
}

DetailsPanel& BuildDetails(UiNode panel) {
  auto& details = panel.Add<DetailsPanel>();
  Text(panel, "Description")
      .Fill({kGap, 16, kGap, 140})
      .TextAt(Align::TopLeft)
      .Bind(details.Description);
  const UiNode row = panel.Group("Actions").Bottom(110, Margins::All(16)).Row(12).Stretch();
  // `button` is taken by reference because Bind has to set the field of `details` itself. The name
  // doubles as node name and caption.
  const auto add = [&](const std::string& name, void (DetailsPanel::*click)() const,
                       Ref<Button>& button) {
    TextButton(row, name, name).Size({234, 0}).OnClick(details, click).Bind(button);
  };
  add("Buy", &DetailsPanel::BuyClick, details.BuyButton);
  add("Sell", &DetailsPanel::SellClick, details.SellButton);
  add("Equip", &DetailsPanel::EquipClick, details.EquipButton);
  add("Unequip", &DetailsPanel::UnEquipClick, details.UnEquipButton);
  return details;
}

}  // namespace

void BuildPrototypeBase(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = theme::Window(canvas, "Prototype base");
  auto& base = window.Add<PreCombatScreenPanel>();
  ui.prototypeHomeBase = base;

  // The choice panel is 346 high and stands on the footer, so 370 leaves 24 between it and the
  // lists.
  const UiNode lists = window.Group("Lists").Fill({kMargin, 140, kMargin, kFooterHeight + 370});
  base.modules = BuildList<ModuleSelector, ModulesListElement>(lists.Group("Modules").Left(492),
                                                               "Modules", 104);
  const UiNode right = lists.Group("Right").Right(492);
  // The vessels take the upper 660 of the column and the dungeons start at 680, which leaves 20
  // between them.
  base.revuraes =
      BuildList<RevuraSelector, RevuraListElement>(right.Group("Vessels").Top(660), "Vessels", 138);
  base.dungeons = BuildList<DungeonSelector, DungeonListElement>(
      right.Group("Dungeons").Fill({.top = 680}), "Dungeons", 104);

  // The details cover the prompt, once there is something to describe.
  const UiNode choice = Panel(window, "Choice").Bottom(346, {kMargin, 0, kMargin, kFooterHeight});
  Text(choice, "Prompt", "Tap a module or a vessel for its details,\nor a dungeon to play it.")
      .Tint(kMist);
  base.detailsPanel = BuildDetails(Panel(choice, "Details").Hidden());
  BackButton(window).OnClick(ui, &MorvaineUiManager::TogglePrototypeHomeBase);

  // A child of the canvas and not of the window, so hiding the window does not hide it; it has to
  // be shown and hidden separately.
  const UiNode cash =
      canvas.Group("Prototype cash").At(Align::TopLeft, {400, 90}, Vec2(kMargin)).Hidden();
  // The component must be assigned before the next statement, which binds the amount through this
  // reference.
  ui.topLeftPanel = cash.Add<MorvaineTopLeftPanel>();
  Heading(cash, "Amount", "", kTitleText).TextAt(Align::Left).Bind(ui.topLeftPanel->playerCash);

  REQUIRE_BOUND(base.modules, base.revuraes, base.dungeons, base.detailsPanel,
                ui.topLeftPanel->playerCash);
}

}  // namespace morvaine
