#include "game/screens/base/garage.h"

#include <algorithm>
#include <string>

#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"

namespace morvaine {
namespace {

/// Far more than the shop offers or a vessel holds. A save may claim any number.
constexpr int kMostCopiesListed = 50;

/// An empty socket takes no tap, so with nothing fitted the hint points to the list instead.
std::string SlotsHint(bool ownsModules) {
  if (ServiceAccess::Progression().GetEquippedCount() > 0) return "Tap a module to take it out";
  return ownsModules ? "Tap Equip below to fit a module" : "Nothing to fit yet";
}

}  // namespace

void MorvaineGarage::Fill() {
  topPanel->Fill("DOCK");

  std::vector<std::pair<ModuleId, int>> copies;
  for (const auto& module : Prototypes().modules) {
    if (!module || module->price <= 0) continue;
    const int listed = std::min(Progression()._unlockedModules[*module], kMostCopiesListed);
    for (int copy = 0; copy < listed; ++copy) copies.emplace_back(ModuleId(module), copy);
  }
  // Cards are reused, since making them all anew at every tap would stall a frame.
  SetCount(static_cast<int>(copies.size()));
  for (size_t i = 0; i < copies.size(); ++i) elements[i]->Fill(copies[i].first, copies[i].second);

  const auto revura = Progression().Revura();
  currentRevura->SetSprite(Assets().GetRevuraArt(revura));
  revuraName->SetText(revura ? revura->name : "");
  armorText->SetText(BwUtils::F("{0} {1}",
                                MorvaineCombatAssetExtensions::GetEmojiTag(EmojiEnum::Health),
                                revura ? revura->hp : 0));
  modulesList->Fill();
  if (slotsHint) slotsHint->SetText(SlotsHint(!copies.empty()));
}

}  // namespace morvaine
