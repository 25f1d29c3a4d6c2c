#pragma once

#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "game/model/sound_effects.h"

namespace morvaine {

class AnimationGateLock;
class AppliedStatusEffectState;
class DetailsPanel;
class LaboratoryController;
class MorvaineCombatScreenManagerBase;
class PopUpMessageSystem;

/// The windows of which at most one covers the home base or the combat screen.
enum class CurrentOverlayWindow {
  NoOverlayWindow,
  Laboratory,
  Shop,
  Garage,
  RevuraSelector,
  DungeonSelector,
  MobDetails,
  PrototypeHomeBase,
  Bestiary,
  CombatResult,
  Settings,
  IntroWindow,
  Comic,
};
MORVAINE_ENUM_NAMES(CurrentOverlayWindow, NoOverlayWindow, Laboratory, Shop, Garage, RevuraSelector,
                    DungeonSelector, MobDetails, PrototypeHomeBase, Bestiary, CombatResult,
                    Settings, IntroWindow, Comic);

/// All that the model and the presentation ask of the screens. The screen manager implements it.
class IGameScreens {
 public:
  virtual ~IGameScreens() = default;

  /// Something that a view may show has changed.
  virtual void LayoutSetDirty() = 0;
  /// Counts the calls of `LayoutSetDirty`.
  virtual int32_t DataVersion() const = 0;
  /// Whether a blurred modal panel or a tutorial covers the windows, which are then not refilled.
  virtual bool ViewsOverlayed() const = 0;

  virtual CurrentOverlayWindow CurrentOverlay() const = 0;
  /// Does not mark the layout dirty.
  virtual void SetCurrentOverlay(CurrentOverlayWindow overlay) = 0;
  virtual void ToggleCombatResult() = 0;
  virtual void ToggleComic() = 0;
  virtual void ShowPopUp(std::string_view text) = 0;
  virtual bool IsTutorialShowing() const = 0;
  /// The page that the intro comic shows, counted from 0.
  virtual int ComicPage() const = 0;

  virtual void PlaySound(SoundEffects sound, float volume) = 0;
  /// Floats the number of an over-time effect after `delay` seconds. False when there is no
  /// hit-number manager to do so.
  virtual bool ShowStatusEffects(const AppliedStatusEffectState& effect, bool onPlayer,
                                 float delay) = 0;

  /// Holds the change between the home base and the sea.
  virtual AnimationGateLock& BaseGate() = 0;
  /// Holds the next step of a fight. Its owner ticks the combat service when a wait ends.
  virtual AnimationGateLock& CombatGate() = 0;

  /// Draws the inspectors of the screen manager and of the combat screen in use.
  virtual bool InspectScreens() = 0;

  /// Windows that `ServiceAccess` hands on to the screens. The model never looks inside them.
  struct Windows {
    Ref<MorvaineCombatScreenManagerBase> combat;
    Ref<PopUpMessageSystem> popUp;
    Ref<DetailsPanel> details;
    Ref<LaboratoryController> laboratory;
  };
  virtual Windows SharedWindows() const = 0;
};

}  // namespace morvaine
