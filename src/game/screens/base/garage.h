#pragma once

#include "game/screens/base/garage_cells.h"
#include "game/screens/base/top_panel.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

/// The dock, where modules are fitted to the current vessel. It lists every owned copy.
class MorvaineGarage final : public SimpleListFillerBase<GarageModule> {
 public:
  void Fill() override;

  void StartClick() const { UiManager().ToggleDungeonWindow(); }
  void LaboratoryClick() const { UiManager().ToggleBestiary(); }
  void OnCloseClick() const { UiManager().ToggleGarageWindow(); }
  void OnChangeRevuraClick() const { UiManager().ToggleRevuraWindow(); }

  Ref<TopPanel> topPanel;
  Ref<EquippedModulesList> modulesList;
  Ref<Image> currentRevura;
  Ref<Label> revuraName;
  Ref<Label> armorText;
  Ref<Label> slotsHint;  ///< Optional; says what a tap on the sockets or the list does.
};

}  // namespace morvaine
