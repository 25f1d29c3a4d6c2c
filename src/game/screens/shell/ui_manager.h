#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

class AfterBuyNoEquipWarning;
class Canvas;
class CombatResultPopUp;
class ComicWindowView;
class DungeonCombatScreen;
class HitEffectManager;
class HomeBaseController;
class MorvaineBestiary;
class MorvaineCharacterSelector;
class MorvaineDungeonSelector;
class MorvaineEquipSomethingPlease;
class MorvaineGarage;
class MorvaineMobDetails;
class MorvainePrototypeCombatUiController;
class MorvaineRevuraSelector;
class MorvaineSettingsScreen;
class MorvaineShop;
class MorvaineShopModuleDetails;
class MorvaineTopLeftPanel;
class ModuleId;
class PreCombatScreenPanel;
class RectTransform;
class ScreenBlurController;
class TutorialController;

/// The screen manager. It knows which overlay window is current, and in each late frame after a
/// change it shows the windows that are called for and refills the topmost.
class MorvaineUiManager final : public MorvaineBehaviourBase, public IGameScreens, public IKRIN {
 public:
  void LayoutSetDirty() override;
  int32_t DataVersion() const override { return _dataVersion; }
  bool ViewsOverlayed() const override;
  /// The combat screen in use.
  Ref<MorvaineCombatScreenManagerBase> CombatController() const;

  /// Opens the window, or closes it when it is current. True when it opened.
  bool ToggleOverlay(CurrentOverlayWindow overlay);
  /// The same for a window that closes back to another one.
  void ToggleBack(CurrentOverlayWindow overlayToToggle, CurrentOverlayWindow previous);

  void ToggleSettings() { ToggleOverlay(CurrentOverlayWindow::Settings); }
  void TogglePrototypeHomeBase() { ToggleOverlay(CurrentOverlayWindow::PrototypeHomeBase); }
  void ToggleLaboratoryWindow() { ToggleOverlay(CurrentOverlayWindow::Laboratory); }
  void ToggleCombatResult() override { ToggleOverlay(CurrentOverlayWindow::CombatResult); }
  void ToggleBestiary();
  void ToggleGarageWindow();
  void ToggleShopWindow();
  void ToggleMobDetails();
  void ToggleRevuraWindow();
  /// Fills the module's details, which opens them.
  void ShowModuleDetails(const ModuleId& module);
  /// Ignored while the base gate waits.
  void ToggleDungeonWindow();
  /// Ignored while the base gate waits. Closing the first launch's comic starts the first dungeon.
  void ToggleComic() override;

  // In screen pixels.
  static Vec2 MousePosition();
  Vec2 GetScreenPos(const RectTransform& transform) const;
  void SetScreenPos(RectTransform& transform, Vec2 screenPoint) const;

  CurrentOverlayWindow CurrentOverlay() const override { return currentOverlay; }
  void SetCurrentOverlay(CurrentOverlayWindow overlay) override { currentOverlay = overlay; }
  void ShowPopUp(std::string_view text) override;
  bool IsTutorialShowing() const override;
  void PlaySound(SoundEffects sound, float volume) override;
  bool ShowStatusEffects(const AppliedStatusEffectState& effect, bool onPlayer,
                         float delay) override;
  AnimationGateLock& BaseGate() override;
  AnimationGateLock& CombatGate() override;
  Windows SharedWindows() const override;
  int ComicPage() const override;

  bool Inspect() override;
  bool InspectScreens() override;

  Ref<HomeBaseController> homeBase;
  Ref<MorvaineBestiary> bestiary;
  Ref<MorvaineMobDetails> mobDetails;
  Ref<MorvaineShop> shop;
  Ref<MorvaineGarage> garage;
  Ref<MorvaineRevuraSelector> revuraSelector;
  Ref<MorvaineDungeonSelector> dungeonSelector;
  Ref<MorvaineShopModuleDetails> moduleDetailsWindow;
  Ref<DungeonCombatScreen> _combatControllerNew;
  Ref<CombatResultPopUp> combatResultWindow;
  Ref<HitEffectManager> hitEffectsManager;
  Ref<TutorialController> tutorialMgmt;
  Ref<MorvaineCharacterSelector> characterSelector;
  Ref<ScreenBlurController> screenBlur;
  Ref<MorvaineEquipSomethingPlease> eqipSomethingPopup;
  Ref<AfterBuyNoEquipWarning> afterBuyNoEquipWarning;
  Ref<MorvaineSettingsScreen> settings;
  Ref<ComicWindowView> comic;
  Ref<SceneObject> startScreen;
  Ref<MorvaineTopLeftPanel> topLeftPanel;
  Ref<PreCombatScreenPanel> prototypeHomeBase;
  Ref<LaboratoryController> laboratory;
  Ref<PopUpMessageSystem> popUpManager;
  Ref<MorvainePrototypeCombatUiController> _combatControllerOld;
  Ref<Canvas> mainCanvas;
  Ref<RectTransform> mainCanvasTransform;
  bool _useDebugCombatController = false;
  CurrentOverlayWindow currentOverlay = CurrentOverlayWindow::NoOverlayWindow;

 private:
  void OnEnable() override;
  void OnLateFrame() override;

  void UpdateLayout();
  void ShowWindows() const;
  void FillCurrentWindow() const;

  int32_t _viewVersion = -1;
  int32_t _dataVersion = 0;
  int32_t consectutiveUpdates = 0;  ///< Late frames in a row that each refreshed.
};

}  // namespace morvaine
