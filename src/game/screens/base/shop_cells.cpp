/*
 * Draws shop entries and carries out their trades. The mode comes from the shop window: selling
 * needs no cash, buying needs at least the price. Filling a card decides whether its button works,
 * and a click checks again or relies on the result of the trade itself. The details panel reuses
 * the module card's filling and trading and adds its own text.
 */
#include "game/screens/base/shop_cells.h"

#include "game/model/analytics/analytic_manager.h"
#include "game/model/progression/progression_data.h"
#include "game/screens/base/shop.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {
namespace {

bool IsSelling() { return ServiceAccess::UiManager().shop->IsSelling(); }
bool CanTradeAt(int price) {
  return IsSelling() || ServiceAccess::Progression().playerCash >= price;
}
const char* TradeVerb() { return IsSelling() ? "Sell" : "Buy"; }
std::string Cowrie() { return MorvaineCombatAssetExtensions::GetEmojiTag(EmojiEnum::Cowrie); }

}  // namespace

void MorvaineShopRevuraCell::Fill(const RevuraId& id) {
  RevuraCellBase::Fill(id);
  const auto revura = id.GetEntity();
  if (!revura) return;
  // A price of zero marks a vessel that cannot be traded, so the button below stays disabled in
  // both modes.
  price->SetText(revura->price == 0 ? "DEFAULT" : BwUtils::F("{0}{1}", Cowrie(), revura->price));
  tradeVerb->SetText(revura->price == 0 ? "Not for sale" : TradeVerb());
  equippedText->SetObjectActive(IsEquipped());
  button->SetInteractable(revura->price > 0 && CanTradeAt(revura->price));
}

void MorvaineShopRevuraCell::OnClick() {
  const auto revura = mySmartId.GetEntity();
  if (!revura) return;
  RuzedeZezoProgressionData& progression = Progression();
  if (IsSelling()) {
    // Unequipping and reporting wait for the sale to succeed; a refused one changes nothing here.
    if (!progression._unlockedRevuraes.TrySell(*revura, revura->price)) return;
    SetIsEquipped(false);
    progression.OnSellSomething();
    Analytics().OnShopItemSell(revura->name, "revura");
  } else if (progression._unlockedRevuraes.TryBuy(*revura, revura->price)) {
    Analytics().OnShopItemBuy(revura->name, "revura");
    progression.OnBuySomething();
  }
}

void MorvaineShopModuleCell::Fill(const ModuleId& id) {
  MorvaineModuleCellBase::Fill(id);
  const auto module = id.GetEntity();
  if (!module) return;
  // With no copy owned, the name stays as the base wrote it, without a count.
  if (Purchased() > 0) Name->SetText(module->name + " x" + std::to_string(Purchased()));
  actionButton->SetText(BwUtils::F("{0} {1}", Cowrie(), module->price));
  tradeVerb->SetText(TradeVerb());
  if (equippedText) equippedText->SetEnabled(IsEquipped());
  button->SetInteractable(CanTradeAt(module->price));
  // The card is also filled outside the shop, where it offers no trade.
  button->SetObjectActive(UiManager().currentOverlay == CurrentOverlayWindow::Shop);
}

void MorvaineShopModuleCell::OnClick() {
  // The details panel's button may outlast the cash or the last copy.
  const auto module = mySmartId.GetEntity();
  if (!module || !CanTradeAt(module->price) || (IsSelling() && Purchased() == 0)) return;

  RuzedeZezoProgressionData& progression = Progression();
  if (IsSelling()) {
    // Comes before the sale, so a sole equipped copy leaves its slot before it leaves the stock.
    if (IsEquipped()) SetEquipped(Equipped() - 1);
    Analytics().OnShopItemSell(module->name, "module");
    progression._unlockedModules.TrySell(*module, module->price);
    progression.OnSellSomething();
  } else {
    Analytics().OnShopItemBuy(module->name, "module");
    progression._unlockedModules.TryBuy(*module, module->price);
    progression.OnBuySomething();
  }
}

void MorvaineShopModuleDetails::Fill(const ModuleId& id) {
  const auto module = id.GetEntity();
  if (!module) return;
  blurAndShow->SetObjectActive(true);
  Analytics().OnShopItemInfoOpen(module->name);
  // Separate from the opening steps, so that a refresh after a trade does not report the panel as
  // opened again.
  FillCard(id);
  detailsText->SetText(module->desc);
  if (!ruleText) return;
  // The ultimate is the second effect, so a module with fewer than two has none and keeps the
  // general rule alone.
  const auto ultimate = module->effects.size() > 1 ? module->effects[1].GetEntity() : nullptr;
  std::string rule = "The ultimate fires by itself whenever its cooldown has run out.";
  if (ultimate && ultimate->startsCooledDown)
    rule += "\nThis one starts armed, ready in the first round.";
  ruleText->SetText(std::move(rule));
}

void MorvaineShopModuleDetails::OnClick() {
  MorvaineShopModuleCell::OnClick();
  // Nothing else refills the panel, so the count and the button would stay as they were.
  FillCard(mySmartId);
}

void MorvaineShopModuleDetails::FillCard(const ModuleId& id) {
  // Named with its class on purpose: a plain Fill would pick this class's own, which calls
  // FillCard again without end.
  MorvaineShopModuleCell::Fill(id);
  // The card's own check lets any sale through, so once the last copy is gone the button has to be
  // disabled here.
  if (IsSelling() && Purchased() == 0) button->SetInteractable(false);
}

}  // namespace morvaine
