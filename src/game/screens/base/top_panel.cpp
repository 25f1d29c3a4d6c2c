/*
 * Refreshes the money and the avatar from the progression data, and opens the avatar selector; the
 * window title is set separately and is left alone here.
 */
#include "game/screens/base/top_panel.h"

#include "game/model/content/asset_catalogue.h"
#include "game/model/progression/progression_data.h"
#include "game/screens/base/character_selector.h"
#include "game/screens/shell/ui_manager.h"
#include "utilities/collections.h"

namespace morvaine {

void TopPanel::Fill() {
  moneyAmount->SetText(std::to_string(Progression().playerCash));
  characterSprite->SetSprite(
      DeRader::TryGet(Assets().characterIcons, Progression().playerIconIndex));
  // With no sprite for the icon index, the image is switched off instead of drawn without a
  // picture.
  characterSprite->SetEnabled(characterSprite->GetSprite() != nullptr);
}

void TopPanel::ChangeIcon() const { UiManager().characterSelector->Fill(); }

}  // namespace morvaine
