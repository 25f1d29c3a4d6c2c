/*
 * Decides which window is on screen and refreshes the view at most once per late frame.
 * LayoutSetDirty only raises a version number; OnLateFrame compares it with the version last shown
 * and, if they differ, sets which windows are active and then fills the current one. The toggles
 * change currentOverlay and mark the layout dirty, and some go on to report the opening or prepare
 * the window. Code that assigns currentOverlay directly, as SetCurrentOverlay does, must mark the
 * layout itself for the change to show.
 */
#include "game/screens/shell/ui_manager.h"

#include "animation_ui/animation_gate.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/model/analytics/analytic_utils.h"
#include "game/model/combat/combat_service.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"
#include "game/model/test_bootstrap.h"
#include "game/presentation/animations_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/hit_effect_manager.h"
#include "game/screens/base/bestiary.h"
#include "game/screens/base/dungeon_selector.h"
#include "game/screens/base/garage.h"
#include "game/screens/base/home_base_controller.h"
#include "game/screens/base/laboratory_controller.h"
#include "game/screens/base/mob_details.h"
#include "game/screens/base/revura_selector.h"
#include "game/screens/base/settings_screen.h"
#include "game/screens/base/shop.h"
#include "game/screens/base/shop_cells.h"
#include "game/screens/base/top_left_panel.h"
#include "game/screens/combat/combat_result_pop_up.h"
#include "game/screens/combat/dungeon_combat_screen.h"
#include "game/screens/onboarding/comic_window_view.h"
#include "game/screens/onboarding/tutorial_controller.h"
#include "game/screens/prototype/pre_combat_screen_panel.h"
#include "game/screens/prototype/prototype_combat_ui_controller.h"
#include "game/screens/shell/pop_up_message_system.h"
#include "game/screens/widgets/blur_then_show.h"
#include "inspector_gui/krin.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

using Overlay = CurrentOverlayWindow;

/// This many refreshes in a row mean that something marks the UI dirty in every frame. The marks of
/// the next few frames are reported too, to show who does.
constexpr int32_t kSuspiciousRun = 100;
constexpr int32_t kReportedFrames = 9;

}  // namespace

void MorvaineUiManager::OnEnable() {
  mainCanvasTransform = mainCanvas->GetRectTransform();
  // The tutorial is not among the windows that ShowWindows switches, so it is turned on here.
  tutorialMgmt->SetObjectActive(true);
}

void MorvaineUiManager::LayoutSetDirty() {
  // Counts 101 to 109 pass. The count moves only in OnLateFrame, so several marks within one frame
  // are each logged under the same count.
  if (consectutiveUpdates > kSuspiciousRun &&
      consectutiveUpdates <= kSuspiciousRun + kReportedFrames) {
    Log::Error("100 at a time, that is a lot");
  }
  ++_dataVersion;
}

void MorvaineUiManager::OnLateFrame() {
  // The view version starts at -1 and the data version at 0, so the first late frame refreshes
  // without a mark. One frame without changes ends the run.
  if (_viewVersion == _dataVersion) {
    consectutiveUpdates = 0;
    return;
  }
  if (++consectutiveUpdates == kSuspiciousRun) {
    Log::Error("100 Conequtive updates. Spmming Set Dirty somewhere?");
  }
  // Taken before the update, so that a window which marks the layout while it fills gets another
  // refresh in the next frame. Taken afterwards, it would swallow that mark.
  _viewVersion = _dataVersion;
  UpdateLayout();
}

void MorvaineUiManager::UpdateLayout() {
  ShowWindows();
  // While a modal or the tutorial blocks the views, no window is filled behind it, but the audio
  // below is still brought up to date.
  if (!ViewsOverlayed()) FillCurrentWindow();
  Locator().audioManager->Fill();
}

void MorvaineUiManager::ShowWindows() const {
  // The combat result lies over the main view, so the base or the combat screen stays active
  // beneath it. Other overlays replace that view, and a blocking modal or tutorial hides it too.
  const bool mainView = !ViewsOverlayed() && (currentOverlay == Overlay::NoOverlayWindow ||
                                              currentOverlay == Overlay::CombatResult);
  homeBase->SetObjectActive(mainView && Progression().InTheBase());
  CombatController()->SetObjectActive(mainView && !Progression().InTheBase());
  // The start screen is a SceneObject and not a Component, so it cannot join the table below.
  startScreen->SetActive(currentOverlay == Overlay::IntroWindow);

  // An overlay may own several rows: PrototypeHomeBase switches on both its home base and the top
  // left panel. A new window needs a row here and a case in FillCurrentWindow.
  const std::pair<Ref<Component>, Overlay> windows[] = {
      {settings, Overlay::Settings},
      {bestiary, Overlay::Bestiary},
      {laboratory, Overlay::Laboratory},
      {shop, Overlay::Shop},
      {garage, Overlay::Garage},
      {revuraSelector, Overlay::RevuraSelector},
      {dungeonSelector, Overlay::DungeonSelector},
      {mobDetails, Overlay::MobDetails},
      {prototypeHomeBase, Overlay::PrototypeHomeBase},
      {topLeftPanel, Overlay::PrototypeHomeBase},
      {combatResultWindow, Overlay::CombatResult},
      {comic, Overlay::Comic}};
  for (const auto& [window, overlay] : windows) window->SetObjectActive(currentOverlay == overlay);
}

void MorvaineUiManager::FillCurrentWindow() const {
  // Each case returns, so the error after the switch is reached only by a value that has no case.
  switch (currentOverlay) {
    case Overlay::NoOverlayWindow:
      return Progression().InTheBase() ? homeBase->Fill() : CombatController()->Fill();
    case Overlay::Laboratory:
      return laboratory->Fill();
    case Overlay::Shop:
      return shop->Fill();
    case Overlay::Garage:
      return garage->Fill();
    case Overlay::RevuraSelector:
      return revuraSelector->Fill();
    case Overlay::DungeonSelector:
      return dungeonSelector->Fill();
    case Overlay::MobDetails:
      return mobDetails->Fill();
    case Overlay::PrototypeHomeBase:
      prototypeHomeBase->Fill();
      return topLeftPanel->Fill();
    case Overlay::Bestiary:
      return bestiary->Fill();
    case Overlay::CombatResult:
      return combatResultWindow->Fill();
    case Overlay::Settings:
      return settings->Fill();
    case Overlay::IntroWindow:
      return;
    case Overlay::Comic:
      return comic->Fill();
  }
  Log::Error(BwUtils::F("Window not implemented: {0}", EnumName(currentOverlay)));
}

bool MorvaineUiManager::ViewsOverlayed() const {
  const Ref<MorvaineBlurThenShow>& modal = MorvaineBlurThenShow::activeInstance;
  return (modal && modal->IsBlockingViews()) || tutorialMgmt->IsBlocking();
}

Ref<MorvaineCombatScreenManagerBase> MorvaineUiManager::CombatController() const {
  if (_useDebugCombatController) return _combatControllerOld;
  return _combatControllerNew;
}

bool MorvaineUiManager::ToggleOverlay(Overlay overlay) {
  // Worked out before ToggleBack, which changes currentOverlay.
  const bool opens = currentOverlay != overlay;
  ToggleBack(overlay, Overlay::NoOverlayWindow);
  return opens;
}

void MorvaineUiManager::ToggleBack(Overlay overlayToToggle, Overlay previous) {
  // The way back is fixed by the caller and not remembered: mob details close to the bestiary even
  // when they were opened from another window.
  currentOverlay = currentOverlay == overlayToToggle ? previous : overlayToToggle;
  LayoutSetDirty();
}

void MorvaineUiManager::ToggleMobDetails() { ToggleBack(Overlay::MobDetails, Overlay::Bestiary); }
void MorvaineUiManager::ToggleRevuraWindow() {
  ToggleBack(Overlay::RevuraSelector, Overlay::Garage);
}

void MorvaineUiManager::ShowModuleDetails(const ModuleId& module) {
  moduleDetailsWindow->Fill(module);
}

void MorvaineUiManager::ToggleBestiary() {
  // Closing is not reported, as ToggleOverlay then returns false.
  if (ToggleOverlay(Overlay::Bestiary)) Analytics().OnViewOpen("Bestiary");
}

void MorvaineUiManager::ToggleGarageWindow() {
  if (ToggleOverlay(Overlay::Garage)) Analytics().OnViewOpen("Dock");
}

void MorvaineUiManager::ToggleShopWindow() {
  if (!ToggleOverlay(Overlay::Shop)) return;
  Analytics().OnViewOpen("Shop");
  // The toggle has only marked the layout, so this preparation comes before the late frame that
  // fills the shop.
  shop->BeforeOpen();
}

void MorvaineUiManager::ToggleDungeonWindow() {
  // The gate is tested first, so that a waiting gate stops the call before ToggleOverlay can
  // change the current window.
  if (BaseGate().IsWaiting() || !ToggleOverlay(Overlay::DungeonSelector)) return;
  Analytics().OnViewOpen("Cavern_list");
  dungeonSelector->BeforeOpen();
}

void MorvaineUiManager::ToggleComic() {
  if (BaseGate().IsWaiting()) return;
  const auto& dungeons = Prototypes().dungeons;
  // The order of the tests matters: the flag is set only when the comic is current, that is, when
  // this call would close it. The exchange returns the old value, so the dungeon starts on the
  // first such close, and a later call goes straight to the toggle. The flag is set even when
  // there are no dungeons.
  if (currentOverlay == Overlay::Comic && !std::exchange(Progression().firstLaunchDone, true) &&
      !dungeons.empty()) {
    // The comic stays up until the gate has closed over it.
    CombatService().StartDungeon(DungeonId(dungeons.front()));
    // If starting the dungeon has set the gate waiting, the overlay is left alone. Otherwise the
    // comic is closed by the toggle below.
    if (BaseGate().IsWaiting()) return;
  }
  // On closing, the toggle returns false, and the comic is neither reported nor started again.
  if (!ToggleOverlay(Overlay::Comic)) return;
  AnalyticUtils::Send(AnalyticEvent::ComicIntroStart);
  comic->StartComic();
}

Vec2 MorvaineUiManager::MousePosition() { return Input::PointerPosition(); }

Vec2 MorvaineUiManager::GetScreenPos(const RectTransform& transform) const {
  return mainCanvas->WorldToScreen(transform.Position());
}

void MorvaineUiManager::SetScreenPos(RectTransform& transform, Vec2 screenPoint) const {
  transform.SetPosition(mainCanvas->ScreenToWorld(screenPoint));
}

void MorvaineUiManager::ShowPopUp(std::string_view text) { popUpManager->ShowPopUp(text); }
bool MorvaineUiManager::IsTutorialShowing() const { return tutorialMgmt->IsShowing(); }
int MorvaineUiManager::ComicPage() const { return comic->currentPageId; }

void MorvaineUiManager::PlaySound(SoundEffects sound, float volume) {
  AudioSourceExtensions::Play(sound, volume);
}

// The result tells whether there is a hit effect manager, not whether an effect was drawn.
bool MorvaineUiManager::ShowStatusEffects(const AppliedStatusEffectState& effect, bool onPlayer,
                                          float delay) {
  if (hitEffectsManager) hitEffectsManager->ShowStatusEffects(effect, onPlayer, delay);
  return IsAlive(hitEffectsManager);
}

AnimationGateLock& MorvaineUiManager::BaseGate() {
  return AnimationsManager().baseGateTransitionLock;
}

AnimationGateLock& MorvaineUiManager::CombatGate() {
  return AnimationsManager().combatTurnBlockingAnimationsLock;
}

// The combat entry is whichever controller is in use at the time of the call. The details panel
// belongs to the prototype home base, so that reference must be set even when its screen is not
// showing.
IGameScreens::Windows MorvaineUiManager::SharedWindows() const {
  return {.combat = CombatController(),
          .popUp = popUpManager,
          .details = prototypeHomeBase->detailsPanel,
          .laboratory = laboratory};
}

bool MorvaineUiManager::Inspect() {
  const krin::ChangeWatch changed;
  krin::toggleDefaultInspector(*this);
  // Offered only while the comic is not current, so a click can open it but never close it.
  if (currentOverlay != Overlay::Comic && krin::Click("Start Comic").nl()) ToggleComic();
  // The editor writes currentOverlay without going through ToggleBack, so the layout has to be
  // marked here.
  if (krin::editEnum("View", currentOverlay).nl()) LayoutSetDirty();
  return changed;
}

bool MorvaineUiManager::InspectScreens() {
  const krin::ChangeWatch changed;
  krin::Nested_Inspect(this);
  krin::Nested_Inspect(CombatController());
  return changed;
}

}  // namespace morvaine
