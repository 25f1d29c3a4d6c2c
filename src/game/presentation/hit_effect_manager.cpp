/*
 * Turns the outcome of a turn, or a tick of an over-time effect, into a floating number or word.
 * The manager watches the round log's version, picks a template by outcome and side, and
 * instantiates it under its own object. From then on each view runs by itself: it waits, glides,
 * fades and goes inactive, which destroys it through OnDisable.
 */
#include "game/presentation/hit_effect_manager.h"

#include "animation_ui/lerp_utils.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/model/combat/combat_service.h"
#include "game/model/configuration.h"
#include "game/presentation/audio_manager.h"

namespace morvaine {
namespace {

using View = HitEffectManager::View;

const View* ViewFor(const HitEffectManager::CharacterEffectsAnimations& set,
                    const ModuleExecutionResult& result, const ModuleActionPrototype& action) {
  // The order of the tests matters: a miss wins over everything, a stun over the applied effects,
  // and a direct hit or heal never reaches the switch on the stat.
  if (!result.isHit) return &set.missOpponent;
  if (action.stat == Stat::stun) {
    const bool single =
        action.moduleTargeting == ModuleActionPrototype::ModuleTargeting::selectedTargetsModule;
    // A stun on all targets falls back to the single-target view when it has no template of its
    // own.
    return !single && set.stunAllOpponent ? &set.stunAllOpponent : &set.stunOpponent;
  }
  if (!result.IsAppliedEffect()) return result.IsSelf() ? &set.healSelf : &set.hitOpponent;

  switch (action.stat) {
    case Stat::accuracyMod:
      return result.IsSelf() ? &set.buffSelfAccuracy : &set.debuffOpponentAccuracy;
    case Stat::damageMod:
      return result.IsSelf() ? &set.buffSelfDamage : &set.debuffOpponentDamage;
    case Stat::health:
      if (!result.IsSelf()) return nullptr;
      return action.IsPositive() ? &set.hotSelf : &set.dotOpponent;
    default:
      return nullptr;
  }
}

}  // namespace

int HitEffectViewBaseNumber::GetFontSize(std::string_view text) const {
  // The text "-12" has three characters and takes the third size, 80. Empty text takes the first
  // size and anything beyond four characters the last.
  return fontSizes[Clamp<size_t>(text.size(), 1, fontSizes.size()) - 1];
}

void HitEffectViewBaseNumber::Show(int value, float delay) {
  if (HitValue) {
    HitValue->SetText(std::to_string(ignoreSign ? std::abs(value) : value));
    HitValue->SetFontSize(static_cast<float>(GetFontSize(HitValue->Text())));
  }
  SetObjectActive(true);
  _delay = delay;
  // Keeps the view invisible until its delay has run out.
  canvasGroup->SetAlpha(0);
}

void HitEffectViewBaseNumber::OnFrame() {
  // The delay runs on unscaled time, but the glide below follows the game's time scale.
  if (_delay > 0) {
    _delay -= Time::UnscaledDelta();
    return;
  }
  if (std::exchange(needToPlaySound, false)) AudioSourceExtensions::Play(clipToPlay, 0.5f);

  const Vec2 target = targetPosition->AnchoredPosition();
  const Vec2 position =
      Lerp(animatedContentRectTransform->AnchoredPosition(), target, Time::Delta() * 5);
  animatedContentRectTransform->SetAnchoredPosition(position);
  // Each frame covers a share of the remaining distance, so the view slows down and might never
  // land exactly. Ten units away counts as arrived and starts the fade-out.
  const bool arrived = glm::distance(position, target) <= 10;
  LerpUtils::IsLerpingAlphaBySpeed(canvasGroup, arrived ? 0 : 1, arrived ? 5 : 10);
  if (arrived && canvasGroup->Alpha() < 0.05f) SetObjectActive(false);
}

void HitEffectManager::OnLateFrame() {
  const RuzedeZezoService& combat = CombatService();
  // The version is taken even when there is no log, so each version is considered once.
  if (std::exchange(_animatedRoundVersion, combat.roundLogVersion) != combat.roundLogVersion &&
      combat.roundLog) {
    Show(*combat.roundLog, Config().combat.turnsGap);
  }
}

void HitEffectManager::Show(const ModuleExecutionResult& result, float delay) const {
  const auto action = result.action.GetEntity();
  if (!result.executed || !action) return;
  const View* view =
      ViewFor(CombatService().isPlayersCurrentTurn ? player : enemy, result, *action);
  if (!view || !*view) return Log::Info("No hit view was found for " + action->name);
  view->Instantiate(&GetObject()).Show(result, delay);
}

void HitEffectManager::ShowStatusEffects(const AppliedStatusEffectState& effect, bool applyToPlayer,
                                         float delay) const {
  if (effect.stat != Stat::health) return;
  // A heal uses the receiver's own set, but damage uses that of the side opposite: a tick on the
  // player shows the enemy's view.
  const View& view = effect.isPositive ? (applyToPlayer ? player : enemy).appliedHotToSelf
                                       : (applyToPlayer ? enemy : player).appliedDotToOpponent;
  if (!view) return Log::Info("No over-time view was found");
  view.Instantiate(&GetObject()).Show(effect, delay);
}

}  // namespace morvaine
