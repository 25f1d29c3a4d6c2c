#pragma once

#include <array>
#include <string_view>

#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/model/combat/module_state.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// A number or a word that waits out a delay, glides to its place, fades and destroys itself.
class HitEffectViewBaseNumber final : public MorvaineBehaviourBase {
 public:
  void Show(const ModuleExecutionResult& result, float delay) { Show(result.value, delay); }
  void Show(const AppliedStatusEffectState& effect, float delay) { Show(effect.value, delay); }
  int GetFontSize(std::string_view text) const;

  Ref<RectTransform> animatedContentRectTransform;
  Ref<RectTransform> targetPosition;
  Ref<CanvasGroup> canvasGroup;
  bool ignoreSign = false;
  Ref<Label> HitValue;  ///< Optional.
  bool needToPlaySound = false;
  SoundEffects clipToPlay = SoundEffects::Click;
  std::array<int, 4> fontSizes{120, 90, 80, 70};  ///< By the number of characters.

 private:
  void Show(int value, float delay);
  void OnFrame() override;
  void OnDisable() override { Destroy(GetObject()); }

  float _delay = 0;
};

/// Floats the outcome of every turn, and of every tick of an over-time effect, over the fight.
class HitEffectManager final : public MorvaineBehaviourBase {
 public:
  using View = Template<HitEffectViewBaseNumber>;

  /// The views for what one side does. Any may be missing.
  struct CharacterEffectsAnimations {
    View hitOpponent, stunOpponent, stunAllOpponent, missOpponent, dotOpponent;
    View debuffOpponentAccuracy, debuffOpponentDamage, appliedDotToOpponent;
    View healSelf, hotSelf, buffSelfAccuracy, buffSelfDamage, appliedHotToSelf;
  };

  void Show(const ModuleExecutionResult& result, float delay) const;
  void ShowStatusEffects(const AppliedStatusEffectState& effect, bool applyToPlayer,
                         float delay) const;

  CharacterEffectsAnimations player, enemy;

 private:
  void OnLateFrame() override;

  int32_t _animatedRoundVersion = 0;
};

}  // namespace morvaine
