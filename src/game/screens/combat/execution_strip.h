#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/model/combat/module_state.h"
#include "game/model/content/asset_catalogue.h"
#include "game/screens/widgets/simple_list.h"

namespace morvaine {

/// One turn of the round, or one over-time effect that ticks at its end. Where an outcome
/// `isPositive`, it is good for the player.
class MorvaineDungeonAttackCell final : public SimpleListElementBase<ModuleId> {
 public:
  /// Shows the module's art.
  void Fill(const ModuleId& module) override;
  /// Shows the turn and, once it is played, its outcome.
  void Fill(const ModulePoolKeyStruct& key);
  /// Clears the outcome.
  void Reset();

  void SetEffect(ActionStatIcons icon, const Color& color = Color::White());
  void SetEffect(ActionStatIcons icon, std::string text, bool isPositive);
  void SetEffect(std::string info, int amount, bool isPositive);
  /// Makes it the cell of an over-time effect.
  void SetAppliedEffect(ModuleTextures icon, std::string text, int amount, bool isPositive);

  Color notPlayedColor, currentColor, playedColor;
  Ref<Image> background;
  Ref<Image> moduleIcon;
  Ref<Image> effectIcon;        ///< An outcome without a number.
  Ref<Image> descriptionPanel;  ///< The icon before a number,
  Ref<Label> description;       ///< or the word.
  Ref<Label> value;
  Ref<SceneObject> rightSeparator;
  /// Say whose turn it is.
  Ref<SceneObject> playerTag, enemyTag;

 private:
  void ShowOutcome(const ModuleExecutionResult& result);
  void ShowValue(std::string text, bool isPositive);

  ModulePoolKeyStruct _key;
};

/// The turns of the round that is being played, in order.
class MorvaineDungeonAttacksList final : public SimpleListFillerBase<MorvaineDungeonAttackCell> {
 public:
  void Fill() override;
};

}  // namespace morvaine
