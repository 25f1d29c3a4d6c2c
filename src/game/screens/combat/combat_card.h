#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/model/content/asset_catalogue.h"
#include "game/screens/combat/pool_element_base.h"

namespace morvaine {

class DungeonCombatModuleInfo;
class DungeonCombatScreen;
class MorvaineReordarableListHorisontal;
class MorvaineStatEffectPanel;

/// A card of the combat screen. Its socket tells what it is doing, and it takes two taps to become
/// a target: one on the card, one on the button that this shows.
class DungeonCombatModulePoolCell final : public MorvainePoolElementBase {
 public:
  void Fill(const PoolElementData& data) override;
  /// The first tap.
  void OnEntireModuleClick() override;
  /// The second.
  void OnSelectButtonClick() { MorvainePoolElementBase::OnEntireModuleClick(); }

  /// Expands the list of that kind of status effect, or collapses it.
  void ToggleEffect(ActionStatIcons effect);
  void ToggleDot() { ToggleEffect(ActionStatIcons::DamageOverTime); }
  void ToggleHot() { ToggleEffect(ActionStatIcons::HealOverTime); }
  void ToggleDamage() { ToggleEffect(ActionStatIcons::Damage); }
  void ToggleAccuracy() { ToggleEffect(ActionStatIcons::Chance); }

  Ref<RectTransform> TargetSocket() const override;
  Vec2 GetTargetPosition() const override;
  int InsertIndexOffset() const override;

  /// Null when the row, or the combat screen in use, is of another kind.
  MorvaineReordarableListHorisontal* ParentList() const;
  static DungeonCombatScreen* ParentScreen();

  Ref<DungeonCombatModuleInfo> moduleDetails;
  Ref<Image> emptyModule;
  Ref<Graphic> highlight;  ///< Glows while the module acts.
  Ref<Graphic> stunOverlay;
  Ref<Label> stunTurnsLeft;
  Ref<MorvaineStatEffectPanel> dotStats, hotStats, damStats, accStats;

  Ref<Button> selectAsTargetButton;
  Ref<Image> selectButtonIcon;
  Ref<SceneObject> selectionFrame;  ///< Optional.

  /// One of the enemy's cards that lie opposite the player's while those are arranged.
  bool isUpsideDown = false;

 private:
  void OnFrame() override;

  void FillSelection();
  void FillModuleState(ModuleState& state);
  Ref<RectTransform> SocketInRound(const MorvaineReordarableListHorisontal& row) const;

  static inline Ref<DungeonCombatModulePoolCell> selectedCell;  ///< The card tapped last.
  ActionStatIcons _selectedEffect = ActionStatIcons::Unknown;
};

}  // namespace morvaine
