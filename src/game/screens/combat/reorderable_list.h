#pragma once

#include <vector>

#include "engine/ui/layout/grid_layout.h"
#include "game/screens/combat/frame_cache.h"
#include "game/screens/combat/pool_element_base.h"

namespace morvaine {

/// One side's turn order as cards. It never makes or destroys one: it shows as many as the pool has
/// positions.
class MorvaineReorderableListUiBase : public MorvaineBehaviourBase, public IKRIN {
 public:
  using Cards = std::vector<Ref<MorvainePoolElementBase>>;

  virtual void Fill();

  /// The card at the key's position, or null.
  Ref<MorvainePoolElementBase> operator[](const ModulePoolKeyStruct& key) const;
  /// Moves one of the player's modules in the turn order, as far as it can go.
  void MoveModule(const ModulePoolKeyStruct& key, int offset);

  /// How far the enemy's cards rest from their sockets, in canvas units, so that the side which
  /// moves first is seen to lead. Positive when that is the player; zero for the player's cards.
  float GetWidthOffset();
  float GetHeightOffset();

  bool Inspect() override;

  Cards modules;  ///< In pool order; they should be their parent's only children.
  std::vector<Ref<RectTransform>> moduleSockets;
  Ref<GridLayout> gridLayout;  ///< Places the sockets.
  bool IsEnemyList = false;

 protected:
  void FillCards(const Cards& cards);

 private:
  float OffsetSign() const;

  PoolElementData elementData;
  FrameCache<float> _heightOffset;
  FrameCache<float> _widthOffset;
  int _inspectedOne = -1;
};

/// A row of the combat screen.
class MorvaineReordarableListHorisontal final : public MorvaineReorderableListUiBase {
 public:
  /// Also takes the spare sockets out of the layout, so that the cards are centred.
  void Fill() override;

  // Sockets for the cards that are out of play.
  Ref<RectTransform> futureCardsArea;
  Ref<RectTransform> playedCardsArea;
  /// The enemy's second set of cards, which lies opposite the player's while those are arranged.
  Cards flippedModules;
};

}  // namespace morvaine
