/*
 * Turns table rows into actions, rolls their hits and values, and words them for cards. A "type"
 * cell selects a row of kActionTypes, which sets the targets, the stat and the sign that later
 * value cells receive. From then on the sign carries the meaning: negative health is damage and
 * positive health is healing. Rolls and texts apply modifiers through ApplyMod, which changes the
 * size of a value but never turns its direction around.
 */
#include "game/model/content/module_action_prototype.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/content/signed_text.h"

namespace morvaine {
namespace {

using Action = ModuleActionPrototype;
using MorvaineCombatAssetExtensions::GetEmojiTag;
using MorvaineCombatExtensions::ToSignedString;

/// What a "type" cell stands for.
struct ActionType {
  std::string_view name;
  Action::EffectType effectType;
  Action::CharacterTarget characterTarget;
  Stat stat;
  Action::ModuleTargeting moduleTargeting;
  AppliedStatusEffectTarget appliedEffectTarget;
  // Set where the cells give a plain amount that is to be subtracted: a "dmg" of 5 is kept as -5.
  bool negatesValues;
};

constexpr auto kInstant = Action::EffectType::inst;
constexpr auto kStatus = Action::EffectType::statusEffect;
constexpr auto kOwnSide = Action::CharacterTarget::self;
constexpr auto kEnemy = Action::CharacterTarget::enemy;
constexpr auto kNoModule = Action::ModuleTargeting::none;
constexpr auto kItself = Action::ModuleTargeting::MyCurrentModule;
constexpr auto kSelected = Action::ModuleTargeting::selectedTargetsModule;
constexpr auto kNobody = AppliedStatusEffectTarget::none;

// Looked up by exact name, case included. "dot" and "hot" attach to the acting module itself and
// name in appliedEffectTarget whom they affect; the other types leave that field at none.
constexpr ActionType kActionTypes[] = {
    {"dmg", kInstant, kEnemy, Stat::health, kNoModule, kNobody, true},
    {"heal", kInstant, kOwnSide, Stat::health, kNoModule, kNobody, false},
    {"dot", kStatus, kOwnSide, Stat::health, kItself, AppliedStatusEffectTarget::opponent, true},
    {"hot", kStatus, kOwnSide, Stat::health, kItself, AppliedStatusEffectTarget::self, false},
    {"stun", kStatus, kEnemy, Stat::stun, kSelected, kNobody, false},
    {"CD self", kInstant, kOwnSide, Stat::cooldown, kSelected, kNobody, true},
    {"CD enemy", kInstant, kEnemy, Stat::cooldown, kSelected, kNobody, false},
    {"CTH up", kStatus, kOwnSide, Stat::accuracyMod, kSelected, kNobody, false},
    {"CTH down", kStatus, kEnemy, Stat::accuracyMod, kSelected, kNobody, true},
    {"DAM up", kStatus, kOwnSide, Stat::damageMod, kSelected, kNobody, false},
    {"DAM down", kStatus, kEnemy, Stat::damageMod, kSelected, kNobody, true},
};

/// The range of an enumeration whose values run from 0 to `last`.
template <class Enum>
constexpr JsonLimits UpTo(Enum last) {
  // The bound is inclusive and names the last enumerator, so a value appended to an enumeration is
  // refused by Fields until its bound there is moved.
  return {0, static_cast<int>(last)};
}

}  // namespace

// Judged by valueMax alone. Cooldown is reversed, since fewer turns of waiting are a gain: -1 is
// positive. A stun counts as positive only when its value is 0.
bool ModuleActionPrototype::IsPositive() const {
  if (stat == Stat::stun) return valueMax == 0;
  return stat == Stat::cooldown ? valueMax < 0 : valueMax > 0;
}

bool ModuleActionPrototype::RollIsHit(int mod) const {
  // The comparison is strict, so a total of 0 or less cannot hit. A chance of 70 with a modifier
  // of -20 hits on rolls below 50.
  return Random::Range(0, 100) < limits::Add(chanceOfEffect, mod);
}

int ModuleActionPrototype::RollEffectValue(int mod) const {
  // The end passed to Range lies one step beyond valueMax, away from zero, so that valueMax itself
  // can come up. For damage of 2 to 5, stored as -2 and -5, the end is -6; for healing of 2 to 5
  // it is 6.
  const int sign = valueMax >= 0 ? 1 : -1;
  const int value = Random::Range(valueMin, limits::Add(valueMax, sign));
  // A roll of 0 has no sign of its own: a strengthened attack must not turn it into healing.
  return value == 0 ? sign * ApplyMod(0, mod) : ApplyMod(value, mod);
}

int ModuleActionPrototype::ApplyMod(int effectValue, int mod) {
  // The modifier acts on the size and the sign is put back afterwards: -5 with 3 becomes -8, and
  // -5 with -7 stops at 0 instead of becoming healing. Widening before abs keeps the lowest int
  // from overflowing.
  const int amount = std::max(0, limits::Add(std::abs(std::int64_t{effectValue}), mod));
  return effectValue < 0 ? -amount : amount;
}

ModuleTextures ModuleActionPrototype::GetTexture() const {
  if (effectType == EffectType::inst) {
    return IsPositive() ? ModuleTextures::Heal : ModuleTextures::Damage;
  }
  // Instant effects have returned by now, so what is left besides a status effect is logged and
  // gets the placeholder picture.
  if (effectType != EffectType::statusEffect) {
    Log::Error(BwUtils::F("Module icon not assigned for {0}", effectType));
    return ModuleTextures::UnknownModule;
  }
  if (stat == Stat::stun) {
    return moduleTargeting == ModuleTargeting::allTargetsModules ? ModuleTextures::StunAllSkill
                                                                 : ModuleTextures::StunSkill;
  }
  return IsPositive() ? ModuleTextures::DotHeal : ModuleTextures::DotDamage;
}

std::string ModuleActionPrototype::GetDamageText(int mod) const {
  if (stat == Stat::stun) return "STUN";
  // Sizes are shown without a sign. Values -2 and -5 with a modifier of 1 read "3 - 6"; equal
  // values give one number.
  const int least = std::abs(ApplyMod(valueMin, mod));
  if (valueMin == valueMax) return std::to_string(least);
  return BwUtils::F("{0} - {1}", least, std::abs(ApplyMod(valueMax, mod)));
}

std::string ModuleActionPrototype::GetDescription() const {
  std::string text = (atkType == AttackType::ult ? "U:" : "B:") + GetEffectDescription();
  if (cd > 0) text += BwUtils::F(" {0}{1}", cd, GetEmojiTag(EmojiEnum::Cooldown));
  return text;
}

std::string ModuleActionPrototype::GetEffectDescription() const {
  const bool isRange = valueMin != valueMax;
  std::string text = EnumName(characterTarget) + " ";
  // Health shows bare amounts and leaves the direction to the icon, so -2 and -5 read "2-5" with
  // the damage icon. Other stats keep their signs, because their icon is the same for a gain and a
  // loss.
  if (stat == Stat::health) {
    text += isRange ? BwUtils::F("{0}-{1}", std::abs(valueMin), std::abs(valueMax))
                    : std::to_string(std::abs(valueMin));
    text += GetEmojiTag(valueMin > 0 ? EmojiEnum::Heal : EmojiEnum::Damage);
  } else {
    text += isRange ? BwUtils::F("[{0} to {1}]", ToSignedString(valueMin), ToSignedString(valueMax))
                    : ToSignedString(valueMin);
    text += GetEmojiTag(stat);
  }
  // A certain hit is left unsaid; the percentage appears only below 100.
  if (chanceOfEffect < 100) {
    text += BwUtils::F(" {0}%{1}", chanceOfEffect, GetEmojiTag(EmojiEnum::Dice));
  }
  if (effectType == EffectType::statusEffect) {
    text += BwUtils::F(" {0}{1}", statusEffectTurns, GetEmojiTag(EmojiEnum::Duration));
  }
  return text;
}

void ModuleActionPrototype::Decode(std::string_view key, const JToken& token) {
  // This cell must come before the value and target cells: it decides their sign, and it
  // overwrites moduleTargeting, so an earlier "all" would be lost.
  if (key == "type") {
    DecodeType(BwJsonParsing::ToText(token));
  } else if (key == "dmg min") {
    DecodeValue(valueMin, token);
  } else if (key == "dmg max") {
    DecodeValue(valueMax, token);
  } else if (key == "cd") {
    cd = WholeNumber(token, limits::kAmount, 0);
  } else if (key == "targets" || key == "target (all / single)") {
    const std::string targets = BwJsonParsing::ToText(token);
    // Text other than these two words keeps the targeting that the type has set.
    if (targets == "single") moduleTargeting = ModuleTargeting::selectedTargetsModule;
    if (targets == "all") moduleTargeting = ModuleTargeting::allTargetsModules;
  } else {
    RuzedeZezoEntityBase::Decode(key, token);
  }
}

void ModuleActionPrototype::DecodeType(std::string_view type) {
  const auto* found = std::ranges::find(kActionTypes, type, &ActionType::name);
  // An unknown type changes no field, so the action keeps what it had, including the sign for
  // later values.
  if (found == std::end(kActionTypes)) {
    return Log::Error(BwUtils::F("Effect Type {0} not decoded", type));
  }
  effectType = found->effectType;
  characterTarget = found->characterTarget;
  stat = found->stat;
  moduleTargeting = found->moduleTargeting;
  appliedEffectTarget = found->appliedEffectTarget;
  _decoding_SubtractiveEffect = found->negatesValues;
  // A stun has no amount of its own; 1 makes IsPositive report it as harmful. Empty value cells
  // after it leave the 1 in place.
  if (stat == Stat::stun) valueMin = valueMax = 1;
}

void ModuleActionPrototype::DecodeValue(int& value, const JToken& token) const {
  if (BwJsonParsing::IsNullOrEmpty(&token)) return;
  // kSignedAmount is symmetric around zero, so a value that passed the check is still in range
  // once negated and can be read back by Fields.
  value = WholeNumber(token, limits::kSignedAmount) * (_decoding_SubtractiveEffect ? -1 : 1);
}

// Values are stored with their sign already applied, so the decoding flag is not stored and
// reading does not negate them again. The enumerations are checked against their last value.
void ModuleActionPrototype::Fields(JsonFields& field) {
  RuzedeZezoEntityBase::Fields(field);
  field("atkType", atkType, UpTo(AttackType::ult));
  field("effectType", effectType, UpTo(EffectType::passive));
  field("characterTarget", characterTarget, UpTo(CharacterTarget::enemy));
  field("stat", stat, UpTo(Stat::accuracyMod));
  field("moduleTargeting", moduleTargeting, UpTo(ModuleTargeting::allTargetsModules));
  field("appliedEffectTarget", appliedEffectTarget, UpTo(AppliedStatusEffectTarget::opponent));
  field("statusEffectTurns", statusEffectTurns, limits::kAmount);
  field("cd", cd, limits::kAmount);
  field("startsCooledDown", startsCooledDown);
  field("chanceOfEffect", chanceOfEffect, limits::kSignedAmount);
  field("valueMin", valueMin, limits::kSignedAmount);
  field("valueMax", valueMax, limits::kSignedAmount);
}

ModuleActionId::List* ModuleActionId::GetEnities() const {
  return ListOf(&PrototypesDataAsset::effects);
}

}  // namespace morvaine
