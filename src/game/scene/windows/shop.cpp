/*
 * Builds the shop window: a list of modules and a list of vessels, two pairs of tabs, a back
 * button and the top bar. BuildGoods makes either list from a filler component and a function that
 * builds one entry. Both lists fill the same area, so they rely on the shop to show one at a time.
 * The tabs report to the shop, which holds their toggles and both fillers.
 */
#include "game/screens/base/shop.h"
#include "game/scene/parts/base_parts.h"
#include "game/scene/parts/top_bar.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

/// The button of an entry, which shows the price.
void BuildPriceButton(UiNode place, auto& cell, Ref<Label>& price) {
  // Works for both kinds of cell, as each has a tradeVerb, a button and an OnClick. The label for
  // the price is passed in because the cells keep it under different names.
  const UiNode button = TradeButton(place, cell.tradeVerb, price).Bind(cell.button);
  button.OnClick(cell, [](auto& self) { self.OnClick(); });
}

void BuildModuleEntry(UiNode root, MorvaineShopModuleCell& cell) {
  BuildPriceButton(LayOutModuleCard(root, cell), cell, cell.actionButton);
  Heading(root, "Equipped", "Equipped", 30)
      .At(Align::TopRight, {200, 76}, {104, 10})
      .Tint(kGreen)
      .TextAt(Align::Right)
      .Bind(cell.equippedText);
  InfoButton(root).OnClick(cell, &MorvaineShopModuleCell::ShowDetailsClick);
}

void BuildVesselEntry(UiNode root, MorvaineShopRevuraCell& cell) {
  Panel(root, "Backing");
  Frame(root, "Frame", kBrass);
  root.Image("Art").At(Align::Left, {470, 322}, {16, 0}).Bind(cell.revuraSprite);

  // The picture ends at 16 + 470 = 486, so this column starts 24 units to the right of it.
  const UiNode side = root.Group("Side").Fill({510, 20, kGap, kGap});
  Heading(side, "Name", "", 52).Top(76).TextAt(Align::Left).Bind(cell.Name);
  const UiNode stats = side.Group("Stats").Top(84, {.top = 88}).Row().Stretch();
  VesselStat(stats, "Hull", "inline/health").Bind(cell.armor);
  VesselStat(stats, "Modules", "ui/glyph_settings").Bind(cell.moduleCount);
  BuildPriceButton(side.Group("Price").Bottom(110), cell, cell.price);

  // The label's object is what the cell shows and hides, so the plate hangs below it.
  const UiNode mark = Heading(root, "Equipped", "", 30)
                          .At(Align::TopLeft, {190, 52}, {20, 20})
                          .Bind(cell.equippedText);
  Heading(Panel(mark, "Plate", kGreen, 26).Bind(cell.greenUnderlay), "Caption", "In use", 30)
      .Tint(kInk);
}

void BuildTab(UiNode row, const std::string& name, MorvaineShop& shop,
              void (MorvaineShop::*choose)(), Ref<Toggle>& toggle) {
  const UiNode tab = Tappable(row.Toggle(name, "ui/tab", "ui/tab_selected"), SoundEffects::Toggle)
                         .Weight()
                         .Bind(toggle);
  Heading(tab.OnClick(shop, choose), "Caption", name, 40).Tint(kFoam);
}

// Cell is deduced from the entry function, so a caller names only the filler.
template <class Filler, class Cell>
Filler& BuildGoods(UiNode window, std::string name, std::string whenEmpty,
                   void (*entry)(UiNode, Cell&)) {
  // The tabs start kGap below the top bar and are 100 high, so the list begins 48 - kGap beneath
  // them. Change the 148 along with the tabs.
  const UiNode area =
      window.Group(std::move(name)).Fill({.top = kTopBarHeight + 148, .bottom = kFooterHeight});
  auto& goods = area.Add<Filler>();
  // Vessel entries get kModuleCardSize as well, so BuildVesselEntry must fit its picture, 322
  // high, into that size.
  ListWithHint(area, std::move(whenEmpty)).Grid(kModuleCardSize, {0, 20}, 1).Bind(goods.ListRoot);
  goods.ElementTemplate = UiTemplate<Cell>("Entry", entry);
  return goods;
}

}  // namespace

void BuildShop(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = theme::Window(canvas, "Shop");
  auto& shop = window.Add<MorvaineShop>();
  ui.shop = shop;

  shop.modules = BuildGoods<MorvaineShopModules>(window, "Module list",
                                                 "You have no modules to sell.", BuildModuleEntry);
  // The tutorials look this list up by the name "Vessel list" and throw when it is missing, so a
  // new name has to be changed there too.
  shop.revuraes = BuildGoods<MorvaineShopRevuraes>(
      window, "Vessel list", "Every vessel in town is yours.", BuildVesselEntry);

  const UiNode tabs =
      window.Group("Tabs").Top(100, {kMargin, kTopBarHeight + kGap, kMargin, 0}).Row(12).Stretch();
  BuildTab(tabs, "Modules", shop, &MorvaineShop::SetModules, shop.moduleToggle);
  BuildTab(tabs, "Vessels", shop, &MorvaineShop::SetRevuraes, shop.revuraToggle);

  const UiNode actions = window.Group("Actions")
                             .At(Align::Bottom, {640, kButtonHeight}, {0, kMargin})
                             .Row(12)
                             .Stretch();
  BuildTab(actions, "Buy", shop, &MorvaineShop::SetBuy, shop.buyToggle);
  BuildTab(actions, "Sell", shop, &MorvaineShop::SetSell, shop.sellToggle);

  BackButton(window).OnClick(shop, &MorvaineShop::CloseClick);
  shop.topPanel = AddTopBar(window);
  REQUIRE_BOUND(shop.buyToggle, shop.sellToggle, shop.moduleToggle, shop.revuraToggle);
}

}  // namespace morvaine
