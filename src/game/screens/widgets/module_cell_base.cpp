/*
 * Connects module views to the player's progression and fills module cards. Ownership and slot
 * counts are read from the progression on each call, not cached, with `mySmartId` as the key. Fill
 * therefore has to store the id before anything else asks for it.
 */
#include "game/screens/widgets/module_cell_base.h"

#include <algorithm>

#include "game/model/configuration.h"
#include "game/model/progression/progression_data.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/widgets/card_tilt.h"

namespace morvaine {

int ModulesListElementBase::Purchased() const { return Progression()._unlockedModules[mySmartId]; }

int ModulesListElementBase::Equipped() const { return Progression().GetEquippedCount(mySmartId); }

void ModulesListElementBase::SetEquipped(int count) {
  Progression().SetEqippedCount(mySmartId, count);
}

bool ModulesListElementBase::GotEmptyModuleSlots() {
  // A slot counts as empty when its id resolves to no entity.
  return std::ranges::any_of(Progression().equippedModules,
                             [](const ModuleId& slot) { return !slot.GetEntity(); });
}

void ModulesListElementBase::OnStart() {
  if (!tiltTransform) tiltTransform = RectTransform::Of(*this);
}

void ModulesListElementBase::OnFrame() { TiltCard(tiltMgmt, tiltTransform); }

void ModulesListElementBase::OnInfoButtonClick() const { UiManager().ShowModuleDetails(mySmartId); }

void MorvaineModuleCellBase::Fill(const ModuleId& module) {
  // Must run first: GetModuleColor below reads the id that this call stores.
  ModulesListElementBase::Fill(module);
  const auto prototype = module.GetEntity();
  moduleSprite->SetSprite(Assets().GetModuleArt(prototype));
  const Color color = GetModuleColor();
  for (const auto& graphic : graphicsToColor) {
    graphic->SetColor({color.r, color.g, color.b, graphic->Alpha()});
  }

  // Index 0 is the base action and index 1 the ultimate; a module without a prototype gives an
  // empty id for both.
  const auto action = [&](int index) {
    return prototype ? DeRader::TryGet(prototype->effects, index) : ModuleActionId();
  };
  baseAttack->Fill(module, action(0), false);
  ultAttack->Fill(module, action(1), true);
  Name->SetText(prototype ? prototype->name : "");
  // Everything above also runs for an empty module, so a reused card loses its former name and
  // actions.
  if (!prototype) return;

  // The base action keeps its icon only where that tells the two actions apart.
  if (const Ref<Image>& icon = baseAttack->icon; icon && icon->IsEnabled()) {
    const auto& ultimate = ultAttack->prot;
    // A module with price 0 never shows the base icon; a priced one shows it if there is no
    // ultimate or the two textures differ.
    icon->SetEnabled(prototype->price > 0 &&
                     (!ultimate || ultimate->GetTexture() != baseAttack->prot->GetTexture()));
  }
}

Color MorvaineModuleCellBase::GetModuleColor() const {
  const auto prototype = mySmartId.GetEntity();
  return prototype ? prototype->GetFrameColor() : Config().moduleColors.empty;
}

}  // namespace morvaine
