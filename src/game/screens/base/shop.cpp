/*
 * Lists what can be bought or sold, according to two choices: the action and the tab. The setters
 * change one choice, keep the other and request a refill, and the list filters then read the
 * action back from the shop.
 */
#include "game/screens/base/shop.h"

#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {
namespace {

constexpr int kMostCopiesOffered = 10;

void SetToggle(Toggle& toggle, bool on) {
  toggle.SetOn(on);
  toggle.CheckMark()->SetObjectActive(on);
}

}  // namespace

void MorvaineShopRevuraes::Fill() {
  FillWith<RevuraId>(Prototypes().revuraes, [](const RevuraPrototype& revura) {
    // Equality covers both modes: selling keeps the owned vessels, buying those not yet owned.
    return Progression()._unlockedRevuraes[revura] == UiManager().shop->IsSelling();
  });
}

void MorvaineShopModules::Fill() {
  FillWith<ModuleId>(Prototypes().modules, [](const ModulePrototype& module) {
    const int owned = Progression()._unlockedModules[module];
    // Free modules appear in neither mode. When buying, a module with nine copies is still listed
    // and one with ten is not.
    return module.price > 0 &&
           (UiManager().shop->IsSelling() ? owned > 0 : owned < kMostCopiesOffered);
  });
}

void MorvaineShop::Fill() const {
  topPanel->Fill("SHOP");
  const bool showsModules = tab == ContentTab::Modules;
  SetToggle(*buyToggle, !IsSelling());
  SetToggle(*sellToggle, IsSelling());
  SetToggle(*revuraToggle, !showsModules);
  SetToggle(*moduleToggle, showsModules);
  revuraes->SetObjectActive(!showsModules);
  modules->SetObjectActive(showsModules);
  // Only the visible list is filled; switching tabs refills through Show.
  showsModules ? modules->Fill() : revuraes->Fill();
}

void MorvaineShop::BeforeOpen() {
  action = ActionType::Buy;
  tab = ContentTab::Modules;
}

void MorvaineShop::Show(ActionType newAction, ContentTab newTab) {
  action = newAction;
  tab = newTab;
  MorvaineUiSetDirty();
}

void MorvaineShop::CloseClick() const { UiManager().ToggleShopWindow(); }

}  // namespace morvaine
