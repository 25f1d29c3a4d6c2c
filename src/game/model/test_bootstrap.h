#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "game/model/service_access.h"

namespace morvaine {

class RuzedeZezoAudioManager;

/// Starts the game and is its service locator.
///
/// Enabling it loads the stored files and runs the launch setup, so give it the services
/// (`InstallShippedServices`) and `screens` while its object is still inactive. It saves when the
/// program is paused or quits.
class TestBootstrap final : public Component, public IKRIN {
 public:
  /// The folder of the stored files, and their names.
  static constexpr std::string_view PRSST_FOLDER = "Morvaine";
  static constexpr std::string_view SAVE_GAME_SUBFOLDER = "SaveGame";
  static constexpr std::string_view PROTOTYPES_SUBFOLDER = "Prototypes";
  static constexpr std::string_view ANALITICS_SUBFOLDER = "Analitics";
  static constexpr std::string_view USER_SETTINGS_SUBFOLDER = "UserSettings";

  /// The one that was last enabled.
  static inline Ref<TestBootstrap> instance;

  TestBootstrap();
  ~TestBootstrap() override;

  static AnalyticManager& Analytics() { return ServiceAccess::Analytics(); }

  void LoadAll();
  void SaveAll();
  /// For the inspector button.
  void ShowHideInspector();
  bool Inspect() override;

  std::shared_ptr<PrototypesDataAsset> Prototypes;
  std::shared_ptr<RuzedeZezoAssets> Assets;
  std::shared_ptr<RuzedeZezoService> CombatService;
  std::shared_ptr<RuzedeZezoProgressionData> Progression;
  std::shared_ptr<MorvaineCombatConfiguration> Config;
  std::shared_ptr<MorvaineUserSettings> UserSettings;

  /// The model's way to the screens; in the game, the same object as `uiManager`.
  Ref<IGameScreens> screens;
  Ref<MorvaineUiManager> uiManager;
  Ref<MorvaineAnimationsManager> animationManager;
  Ref<MorvaineDungeonScene> sceneManager;
  Ref<RuzedeZezoAudioManager> audioManager;

  /// Optional: the UI shown together with the inspector window, and the button that switches both.
  Ref<Component> InspectorContent;
  Ref<SceneObject> inspectorButton;

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnGui() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  struct InspectorWindow;

  void UpdateInspectorButton();

  bool _showInspector = false;
  std::unique_ptr<InspectorWindow> _inspectorWindow;
  int _inspectedSection = -1;
};

}  // namespace morvaine
