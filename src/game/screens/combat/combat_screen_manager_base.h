#pragma once

#include "engine/math/vector.h"
#include "game/presentation/behaviour_base.h"
#include "game/screens/combat/frame_cache.h"

namespace morvaine {

class MorvaineReorderableListUiBase;

/// What the game's combat screen and the prototype one share: both sides' cards.
class MorvaineCombatScreenManagerBase : public MorvaineBehaviourBase, public IKRIN {
 public:
  virtual void Fill();
  /// Ticks the combat.
  void NextTurn();

  /// The screen pixels between the player's first two sockets, which must exist.
  int ModuleCellWidth() { return CellStep().x; }
  int ModuleCellHeight() { return CellStep().y; }
  /// The canvas units of one screen pixel, along an axis on which the sockets are spread.
  float WidthStretching() { return Stretching().x; }
  float HeightStretching() { return Stretching().y; }

  bool Inspect() override;

  Ref<MorvaineReorderableListUiBase> playerModules;
  Ref<MorvaineReorderableListUiBase> enemyModules;

 private:
  Vec2Int CellStep();
  Vec2 Stretching();

  FrameCache<Vec2Int> _cellStep;
  int _inspectedStuff = -1;
};

}  // namespace morvaine
