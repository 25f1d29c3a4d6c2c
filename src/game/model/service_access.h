#pragma once

#include "engine/core/object.h"
#include "game/model/game_screens.h"
#include "utilities/interfaces.h"

namespace morvaine {

class AnalyticManager;
class MorvaineAnimationsManager;
class MorvaineCombatConfiguration;
class MorvaineDungeonScene;
class MorvaineUiManager;
class MorvaineUserSettings;
class PrototypesDataAsset;
class RuzedeZezoAssets;
class RuzedeZezoProgressionData;
class RuzedeZezoService;
class TestBootstrap;

/// Short names for the services of the locator, `TestBootstrap::instance`, for the game's base
/// classes to inherit. Each throws std::logic_error when there is no locator or no such service.
struct ServiceAccess {
  static TestBootstrap& Locator();
  static RuzedeZezoAssets& Assets();
  static RuzedeZezoService& CombatService();
  static RuzedeZezoProgressionData& Progression();
  static PrototypesDataAsset& Prototypes();
  static MorvaineCombatConfiguration& Config();
  static MorvaineUserSettings& UserSettings();
  static AnalyticManager& Analytics();
  static IGameScreens& Screens();

  // The model knows these only by name.
  static MorvaineUiManager& UiManager();
  static MorvaineAnimationsManager& AnimationsManager();
  static MorvaineDungeonScene& SceneManager();
  static MorvaineCombatScreenManagerBase& CombatUI();
  static PopUpMessageSystem& PopUpManager();
  static morvaine::DetailsPanel& DetailsPanel();
};

/// Base of the game's plain classes.
class MorvaineCombatClassBase : public ServiceAccess {
 protected:
  MorvaineCombatClassBase() = default;
};

/// Base of the game's data assets.
class MorvaineAssetBase : public DataAsset, public IKRIN, public ServiceAccess {
 public:
  static MorvaineUiManager& CombatUi() { return UiManager(); }

  bool Inspect() override;

 protected:
  using DataAsset::DataAsset;
};

}  // namespace morvaine
