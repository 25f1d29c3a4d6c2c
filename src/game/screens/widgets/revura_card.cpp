/*
 * Fills a vessel's card and changes the current vessel in the progression. Whether a card is
 * equipped is worked out by comparing its id's index with the progression's reference, so no card
 * holds a flag that could go stale.
 */
#include "game/screens/widgets/revura_card.h"

#include <ranges>

#include "game/model/content/asset_catalogue.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"
#include "game/screens/widgets/card_tilt.h"

namespace morvaine {

void RevuraCellBase::Fill(const RevuraId& id) {
  SimpleListElementBase::Fill(id);
  const auto revura = id.GetEntity();
  revuraSprite->SetSprite(Assets().GetRevuraArt(revura));
  if (!revura) return;
  Name->SetText(revura->name);
  moduleCount->SetText(std::to_string(revura->moduleCapacity));
  armor->SetText(std::to_string(revura->hp));
}

bool RevuraCellBase::IsEquipped() const {
  return Progression().revuraReference.index == mySmartId.index;
}

void RevuraCellBase::SetIsEquipped(bool equipped) {
  RuzedeZezoProgressionData& progression = Progression();
  if (equipped) {
    if (const auto revura = mySmartId.GetEntity()) progression.SetRevura(*revura);
    return;
  }
  // Unequipping a card that isn't current must not disturb the vessel that is.
  if (!IsEquipped()) return;

  for (const auto& revura : std::views::reverse(Prototypes().revuraes)) {
    if (revura && progression._unlockedRevuraes[*revura]) return progression.SetRevura(*revura);
  }
  // Reached only when no listed vessel is unlocked. The first one with price 0 that TryBuy accepts
  // becomes current; if there is none, the reference stays unchanged.
  for (const auto& revura : Prototypes().revuraes) {
    if (revura && revura->price == 0 && progression._unlockedRevuraes.TryBuy(*revura, 0)) {
      return progression.SetRevura(*revura);
    }
  }
}

void RevuraCellBase::OnFrame() { TiltCard(tiltMgmt, rectTransform); }

}  // namespace morvaine
