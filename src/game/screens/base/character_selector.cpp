/*
 * Shows the avatars and stores the chosen index in the player's progression. A pick marks the UI
 * dirty, and the open selector then refills itself in OnLateFrame, which moves the selected frame.
 */
#include "game/screens/base/character_selector.h"

#include "game/model/content/asset_catalogue.h"
#include "game/model/progression/progression_data.h"
#include "game/screens/shell/ui_manager.h"
#include "utilities/collections.h"

namespace morvaine {

void MorvaineCharacterSelectorCell::Fill(int index) {
  iconIndex = index;
  icon->SetSprite(DeRader::TryGet(Assets().characterIcons, index));
  frame->SetSprite(index == Progression().playerIconIndex ? selectedFrame : normalFrame);
}

void MorvaineCharacterSelectorCell::OnClick() const {
  // The exchange stores the new index and returns the old one. With 2 stored, a tap on 5 returns 2
  // and the selector stays open; a second tap returns 5 and closes it.
  if (std::exchange(Progression().playerIconIndex, iconIndex) == iconIndex) {
    UiManager().characterSelector->CloseClick();
  }
  MorvaineUiSetDirty();
}

void MorvaineCharacterSelector::Fill() {
  SetObjectActive(true);
  _viewVersion = UiManager().DataVersion();
  const auto& icons = Assets().characterIcons;
  SetCount(static_cast<int>(icons.size()));
  for (int i = 0; i < std::ssize(icons); ++i) elements[i]->Fill(i);
  icon->SetSprite(DeRader::TryGet(icons, Progression().playerIconIndex));
  icon->SetEnabled(icon->GetSprite() != nullptr);
}

void MorvaineCharacterSelector::OnLateFrame() {
  if (TakeNewVersion(_viewVersion)) Fill();
}

}  // namespace morvaine
