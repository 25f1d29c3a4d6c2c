/*
 * Runs the game's model without a window. HeadlessGame builds a scene root with fake screens and
 * the shipped services, and Launch switches it on. From then on Step plays the part of the screens
 * and the player, while StepUntil and RunDungeon repeat it until a condition holds. FakeScreens
 * records the requests it gets, which tests can read from its public fields.
 */
#pragma once

// The game's model with no window, for its tests and benchmarks.

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "animation_ui/animation_gate.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/model/combat/combat_service.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"
#include "game/model/shipped_services.h"
#include "game/model/test_bootstrap.h"

namespace morvaine::test {

/// Screens that only note what they are asked.
class FakeScreens final : public Component, public IGameScreens {
 public:
  void LayoutSetDirty() override { ++dataVersion; }
  int32_t DataVersion() const override { return dataVersion; }
  bool ViewsOverlayed() const override { return false; }
  int ComicPage() const override { return 0; }
  CurrentOverlayWindow CurrentOverlay() const override { return overlay; }
  void SetCurrentOverlay(CurrentOverlayWindow window) override { overlay = window; }
  void ToggleCombatResult() override { Toggle(CurrentOverlayWindow::CombatResult); }
  void ToggleComic() override { Toggle(CurrentOverlayWindow::Comic); }
  void ShowPopUp(std::string_view text) override { popUps.emplace_back(text); }
  bool IsTutorialShowing() const override { return tutorialShowing; }
  void PlaySound(SoundEffects sound, float) override { sounds.push_back(sound); }
  // Keeps the number alone and reports the effect as shown.
  bool ShowStatusEffects(const AppliedStatusEffectState& effect, bool, float) override {
    statusNumbers.push_back(effect.value);
    return true;
  }
  AnimationGateLock& BaseGate() override { return baseGate; }
  AnimationGateLock& CombatGate() override { return combatGate; }
  bool InspectScreens() override { return false; }
  Windows SharedWindows() const override { return {}; }

  int dataVersion = 0;
  CurrentOverlayWindow overlay = CurrentOverlayWindow::NoOverlayWindow;
  bool tutorialShowing = false;
  std::vector<std::string> popUps;
  std::vector<SoundEffects> sounds;
  std::vector<int> statusNumbers;
  AnimationGateLock baseGate;
  AnimationGateLock combatGate;

 private:
  // Asking for the window that is already open closes it; any other window takes its place.
  void Toggle(CurrentOverlayWindow window) {
    overlay = overlay == window ? CurrentOverlayWindow::NoOverlayWindow : window;
  }
};

/// The shipped services behind fake screens, and a player who presses on and chooses nothing.
class HeadlessGame : public ServiceAccess {
 public:
  explicit HeadlessGame(const ShippedOptions& options = {}) {
    // The root is switched off before the bootstrap is added, so that start-up waits for Launch,
    // when the screens and services are in place.
    root_->SetActive(false);
    screens = root_->Add<FakeScreens>();
    auto& bootstrap = root_->Add<TestBootstrap>();
    bootstrap.screens = screens;
    InstallShippedServices(bootstrap, options);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;
  ~HeadlessGame() {
    if (root_) DestroyNow(*root_);
  }

  /// Enables the start-up component.
  void Launch() { root_->SetActive(true); }

  template <class Id>
  static Id Named(std::string_view name) {
    Id id;
    id.SetByName(name);
    // An unknown name throws here, so that a misspelt one fails at once and does not travel on as
    // an empty id.
    if (!id.GetEntity()) throw std::invalid_argument("Nothing is called " + std::string(name));
    return id;
  }

  // Slot i takes modules[i]. The old modules are cleared before any name is looked up, so an
  // unknown name throws with the equipment partly changed.
  static void Equip(std::string_view vessel, const std::vector<std::string>& modules) {
    Progression().equippedModules.clear();
    Progression().SetRevura(*Named<RevuraId>(vessel).GetEntity());
    for (std::size_t i = 0; i < modules.size(); ++i) {
      Progression().equippedModules.at(i) = Named<ModuleId>(modules[i]);
    }
  }

  // Moves game time on by 0.1 per frame until the gate reports that its wait is over, so
  // animations cost no real time.
  static void Finish(AnimationGateLock& gate) {
    while (gate.IsWaiting() && !gate.CheckForWaitFinished()) Time::BeginFrame(0.1f);
  }

  /// Does what the screens would do next: waits for a gate, closes the result, or ticks.
  void Step() {
    // A waiting base gate uses up the whole step, and the combat moves on only at the next call.
    // The combat gate below is finished within the same step.
    if (screens->baseGate.IsWaiting()) return Finish(screens->baseGate);
    Finish(screens->combatGate);
    screens->overlay = CurrentOverlayWindow::NoOverlayWindow;
    // The round cannot be left waiting for a choice, so a target is picked automatically and the
    // selection is ended before the turn advances.
    if (CombatService().IsSelectingTarget()) {
      CombatService().AutoSelectTarget();
      CombatService().StopTargetSeecting();
    }
    CombatService().NextRoundOrTurn();
  }

  template <class Condition>
  void StepUntil(Condition isMet) {
    // The condition is checked before each step, so one that already holds takes no step. The
    // limit turns a game that never gets there into an error instead of an endless loop.
    for (int steps = 0; !isMet(); ++steps) {
      if (steps > 10'000) throw std::runtime_error("The game is stuck");
      Step();
    }
  }
  void StepUntil(CombatStateEnum state) {
    StepUntil([state] { return CombatService().CombatState() == state; });
  }

  /// Plays from the base and back. True when the dungeon was cleared.
  bool RunDungeon(int id) {
    CombatService().StartDungeon(DungeonId(id));
    // This step is unconditional, so the wait below cannot end before the run has moved at all.
    Step();
    StepUntil([] { return Progression().InTheBase(); });
    // Emptied after each run so that they do not pile up over many; the pop-ups are kept.
    screens->sounds.clear();
    screens->statusNumbers.clear();
    // Read after the return to the base, where the combat state still tells how the last fight
    // ended.
    return CombatService().CombatState() == CombatStateEnum::MonsterKilledScreen;
  }

  Ref<FakeScreens> screens;

 private:
  Ref<SceneObject> root_ = SceneObject::Create("Game");
};

}  // namespace morvaine::test
