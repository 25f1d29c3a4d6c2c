/*
 * Builds the whole object tree under one inactive root, checks that its references are bound and
 * only then switches the root on. Services and catalogue come first, then the managers, the sound,
 * the sea and the canvas with its windows. The locator and the UI manager are the two places where
 * the parts are bound and through which they find each other. Preloading and warm-up begin once
 * the game has been started.
 */
#include "game/scene/game_scene.h"

#include "animation_ui/screen_blur_controller.h"
#include "engine/core/log.h"
#include "engine/scene/camera.h"
#include "game/model/analytics/analytic_manager.h"
#include "game/model/shipped_services.h"
#include "game/model/test_bootstrap.h"
#include "game/presentation/animations_manager.h"
#include "game/scene/stage.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {
namespace {

/// From back to front.
constexpr void (*kWindows[])(UiNode, MorvaineUiManager&) = {BuildHomeBase,
                                                            BuildCombatScreen,
                                                            BuildPrototypeCombat,
                                                            BuildHitNumbers,
                                                            BuildShop,
                                                            BuildGarage,
                                                            BuildRevuraSelector,
                                                            BuildDungeonSelector,
                                                            BuildBestiary,
                                                            BuildMobDetails,
                                                            BuildLaboratory,
                                                            BuildSettings,
                                                            BuildPrototypeBase,
                                                            BuildCombatResult,
                                                            BuildStartScreen,
                                                            BuildComic,
                                                            BuildTutorials,
                                                            BuildCharacterSelector,
                                                            BuildModuleDetails,
                                                            BuildStartWarnings,
                                                            BuildPopUp,
                                                            BuildGate};

// This is built after the windows, so the shade and the button lie in front of them. The shade is
// made before the button and therefore stays behind it, which leaves the button in view while the
// inspector is open.
void BuildInspectorButton(UiNode canvas, TestBootstrap& locator) {
  const UiNode shade = canvas.Image("Inspector shade").Tint(Color::Hex(0x06121F, 0.6f));
  locator.InspectorContent = shade.Hittable(false).Hidden().Get<Image>();
  theme::RoundButton(canvas, "Inspector", "inspect")
      .At(Align::Left, Vec2(76), {2, 480})
      .OnClick(locator, &TestBootstrap::ShowHideInspector)
      .Bind(locator.inspectorButton);
}

/// A first launch always raises a few events before the SDK starts. That is no news to the player,
/// so while the game starts their loss goes to the log as information.
void Start(SceneObject& game) {
  // `SetSink` returns the sink it replaces, so setting null is how the current one is fetched. The
  // gap lasts only until the next statement.
  const Log::Sink sink = Log::SetSink(nullptr);
  // The filter changes nothing but the level, and only for messages that begin with the notice. It
  // holds its own copy of the old sink, which may be empty, in which case the messages are
  // dropped.
  Log::SetSink([sink](LogLevel level, std::string_view message) {
    if (sink) sink(message.starts_with(kDroppedEventNotice) ? LogLevel::Info : level, message);
  });
  // The components wake inside this call, so the filter has to be set before it. What is logged
  // after the old sink is put back keeps its own level.
  game.SetActive(true);
  Log::SetSink(sink);
}

}  // namespace

void BuildGameScene(const GameOptions& options) {
  // Nothing below it runs until every reference is bound. The locator is its first component, so
  // the stored files are loaded before anything else is enabled.
  SceneObject& game = SceneObject::Create("Game");
  game.SetActive(false);
  auto& locator = game.Add<TestBootstrap>();
  InstallShippedServices(locator, {options.sheetUrl, options.inspector});
  // This needs the line above: it writes into the locator's assets and reads the content through
  // the services that have just been installed.
  FillCatalogue(*locator.Assets);

  locator.animationManager = game.Add<MorvaineAnimationsManager>();
  auto& ui = game.Add<MorvaineUiManager>();
  ui._useDebugCombatController = options.debugCombat;
  locator.uiManager = ui;
  // The same manager is bound under two names, so `uiManager` and `screens` lead to one object.
  locator.screens = ui;
  // Binds `locator.audioManager`, which the check further down requires. Of the songs, only the
  // one for the base is preloaded here.
  BuildAudio(locator);
  BuildSea(locator);

  ui.mainCanvas = BuildCanvas("Canvas", [&](UiNode canvas) {
    // The order of the table decides what covers what. `BuildGate` is last, so the gate covers
    // every other window and only the inspector lies in front of it. A new window goes into the
    // table at the depth it needs.
    for (const auto build : kWindows) build(canvas, ui);
    BuildInspectorButton(canvas, locator);
  });
  // The blur is attached to the canvas's camera, so the canvas must have been built by now.
  ui.screenBlur = ScreenBlurController::AddTo(*ui.mainCanvas->GetCamera());
  // A window wider or taller than the canvas shows bars beside it, in the colour of its edges.
  ui.mainCanvas->GetCamera()->barColor = theme::kInk;

  // The check stands after all the builders and before `Start`, so a part that was left unbound is
  // reported by name before any component runs. A reference that a new window has to supply
  // belongs in this list, or its absence would show only when it is first used.
  REQUIRE_BOUND(locator.sceneManager, ui.moduleDetailsWindow, ui.hitEffectsManager,
                ui.characterSelector, ui.eqipSomethingPopup, ui.afterBuyNoEquipWarning,
                locator.audioManager, ui.homeBase, ui.bestiary, ui.mobDetails, ui.shop, ui.garage,
                ui.revuraSelector, ui.dungeonSelector, ui._combatControllerNew,
                ui.combatResultWindow, ui.tutorialMgmt, ui.settings, ui.comic, ui.startScreen,
                ui.topLeftPanel, ui.prototypeHomeBase, ui.laboratory, ui.popUpManager,
                ui._combatControllerOld);
  Start(game);
  PreloadFirstScreen();
  StartWarmUp(locator);
}

}  // namespace morvaine
