/*
 * Shows the chosen item's text and keeps the four actions given with it, which the click methods
 * run later.
 */
#include "game/screens/prototype/details_panel.h"

namespace morvaine {

void DetailsPanel::SetTarget(std::shared_ptr<const SafeIndexBase> target, std::string description,
                             Action onSellClick, Action onBuyClick, Action onEquipClick,
                             Action unEquipClick) {
  currentTarget = std::move(target);
  SetObjectActive(true);
  Description->SetText(std::move(description));

  // An empty action also overwrites the stored one, so nothing of the previous target can still be
  // run, and its button is hidden.
  const auto offer = [](Action& stored, Action given, const Button& button) {
    stored = std::move(given);
    button.SetObjectActive(stored != nullptr);
  };
  offer(_onSellClick, std::move(onSellClick), *SellButton);
  offer(_onBuyClick, std::move(onBuyClick), *BuyButton);
  offer(_onEquipClick, std::move(onEquipClick), *EquipButton);
  offer(_unEquipClick, std::move(unEquipClick), *UnEquipButton);
}

}  // namespace morvaine
