#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "game/screens/combat/combat_screen_manager_base.h"

namespace morvaine {

class MorvaineCombatPulseController;
class MorvaineDungeonAttacksList;
class RectTransformHider;

/// The row of sockets in which cards stand while they act or may be targeted.
class DungeonCombatCentralGrid final : public MorvaineBehaviourBase {
 public:
  static constexpr int kCellCount = 5;
  static constexpr float kSpacing = 5;

  /// Shares the width out among the cells.
  void Fill();

  Ref<RectTransform> rectTransform;
  Ref<GridLayout> gridLayout;
  std::vector<Ref<RectTransform>> cells;
};

/// The game's view of an encounter. It also keeps the timer that plays a round turn by turn.
class DungeonCombatScreen final : public MorvaineCombatScreenManagerBase {
 public:
  void Fill() override;
  /// Starts the round.
  void Battle();
  /// Switches auto-combat on or off.
  void AutoCombat();

  bool Inspect() override;

  Ref<CanvasGroup> allContentCanvasGroup;
  Ref<CanvasGroup> fullScreenUnderlay;  ///< Dims the sea while cards are arranged.
  Ref<Graphic> centralGridUnderlay;     ///< Dims it while a target is chosen.
  Ref<Graphic> playerTurnHighlight;
  Ref<Graphic> enemyTurnHighlight;

  Ref<Image> PlayerIcon;
  Ref<Image> EnemyIcon;
  Ref<Label> playerHealth;
  Ref<Label> enemyHealth;
  Ref<Label> roundIndex;

  Ref<RectTransformHider> mapFader;
  Ref<MorvaineDungeonAttacksList> attacksList;
  Ref<RectTransformHider> attacksListFader;
  Ref<DungeonCombatCentralGrid> centralGrid;
  Ref<MorvaineCombatPulseController> pulseLine;

  Ref<RectTransformHider> buttonsFader;
  Ref<Button> autoBattleButton;
  Ref<Label> autoBattleText;
  bool _pauseAutoPlay = false;

 private:
  void OnFrame() override;
  void OnDisable() override;

  void FillSides() const;
  void FillButtons() const;
  void Fade() const;
  /// Has the camera draw the sea at a lower resolution, under the dim, while the dim is fully shown
  /// and `shown`.
  void DrawTheSeaUnderTheDim(bool shown = true) const;
  bool IsTimerRunning() const;
  void RestartTimer();

  float timeOfLastNextRound = 0;  ///< Seconds until the timer ticks the combat.
};

}  // namespace morvaine
