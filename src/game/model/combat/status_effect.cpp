/*
 * Turns a status effect into text, and ticks it on the character that it is given.
 */
#include "game/model/combat/status_effect.h"

#include "engine/core/log.h"
#include "game/model/combat/combat_character.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/content/signed_text.h"

namespace morvaine {
namespace {

constexpr float kSecondsBetweenNumbers = 0.3f;

}  // namespace

std::string AppliedStatusEffectState::ValueText() const {
  if (IsBinary()) return IsTrue() ? "+" : "-";
  return MorvaineCombatExtensions::ToSignedString(value);
}

std::string AppliedStatusEffectState::EffectDescription() const {
  return ValueText() + MorvaineCombatAssetExtensions::GetEmojiTag(stat);
}

bool AppliedStatusEffectState::ApplyTo(CombatCharacter& to, int myIndex) {
  // With no turns left the value is not applied, and `applied` is false.
  const bool applied = turns > 0 && to.ApplyEffect(stat, value);
  // The first effect shows at once, the one with `myIndex` 2 after 0.6 seconds.
  const float delay = static_cast<float>(myIndex) * kSecondsBetweenNumbers;
  if (applied && !Screens().ShowStatusEffects(*this, to.IsPlayer(), delay)) {
    Log::Info("Ui Manager Has no hitEffectsManager");
  }
  // Counts down even when nothing was applied, so an effect without a result still runs out.
  turns = limits::Add(turns, -1);
  return applied;
}

std::string AppliedStatusEffectState::NameForDisplayKRIN() const {
  const std::string whom = target == AppliedStatusEffectTarget::none ? "" : EnumName(target);
  return BwUtils::F("{0} {1} {2} for {3} turns", ValueText(), whom, stat, turns);
}

}  // namespace morvaine
