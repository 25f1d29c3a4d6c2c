#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "game/model/content/entity_base.h"

namespace morvaine {

enum class ModuleTextures;

/// One thing that a module can do on its turn.
class ModuleActionPrototype final : public RuzedeZezoEntityBase {
 public:
  enum class AttackType { na, abase, ult };
  enum class EffectType { inst, statusEffect, passive };
  /// The side that receives the effect, seen from the acting one.
  enum class CharacterTarget { self, enemy };
  enum class Stat { noeffect, health, cooldown, stun, damageMod, accuracyMod };
  /// The modules of the receiving side on which the effect lands.
  enum class ModuleTargeting { none, MyCurrentModule, selectedTargetsModule, allTargetsModules };
  /// Whom a status effect hits when it ticks, seen from the module that carries it.
  enum class AppliedStatusEffectTarget { none, self, opponent };

  /// Whether the receiver is glad of it.
  bool IsPositive() const;
  bool TargetsOwnSide() const { return characterTarget == CharacterTarget::self; }
  bool ShowInCombat() const { return stat != Stat::noeffect; }

  /// `mod` is the sum of the acting module's accuracy modifiers.
  bool RollIsHit(int mod) const;
  /// `mod` is the sum of the acting module's damage modifiers.
  int RollEffectValue(int mod) const;
  /// A positive `mod` moves the value away from zero, a negative one toward it but never past.
  static int ApplyMod(int effectValue, int mod);

  ModuleTextures GetTexture() const;
  /// "3", "2 - 5" or "STUN".
  std::string GetDamageText(int mod) const;
  /// Rich text with inline icons.
  std::string GetDescription() const;
  /// The same without the kind of attack and the cooldown.
  std::string GetEffectDescription() const;

  /// The "type" cell must come before the value and target cells.
  void Decode(std::string_view key, const JToken& token) override;
  void Fields(JsonFields& field);
  bool Inspect() override;
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;

  AttackType atkType = AttackType::na;
  EffectType effectType = EffectType::inst;
  CharacterTarget characterTarget = CharacterTarget::self;
  Stat stat = Stat::noeffect;
  ModuleTargeting moduleTargeting = ModuleTargeting::none;
  AppliedStatusEffectTarget appliedEffectTarget = AppliedStatusEffectTarget::none;
  int statusEffectTurns = 1;
  int cd = 0;                     ///< Rounds to wait between uses.
  bool startsCooledDown = false;  ///< Ready in the first round.
  int chanceOfEffect = 100;       ///< Percent.
  /// Negative for harm and for lowering effects: 2 to 5 damage is -2 and -5.
  int valueMin = 0;
  int valueMax = 0;

 private:
  void DecodeType(std::string_view type);
  void DecodeValue(int& value, const JToken& token) const;

  bool _decoding_SubtractiveEffect = false;
  bool showDescription_ = false;
};

using Stat = ModuleActionPrototype::Stat;
using AppliedStatusEffectTarget = ModuleActionPrototype::AppliedStatusEffectTarget;

MORVAINE_ENUM_NAMES(ModuleActionPrototype::AttackType, na, abase, ult);
MORVAINE_ENUM_NAMES(ModuleActionPrototype::EffectType, inst, statusEffect, passive);
MORVAINE_ENUM_NAMES(ModuleActionPrototype::CharacterTarget, self, enemy);
MORVAINE_ENUM_NAMES(ModuleActionPrototype::ModuleTargeting, none, MyCurrentModule,
                    selectedTargetsModule, allTargetsModules);
MORVAINE_ENUM_NAMES(Stat, noeffect, health, cooldown, stun, damageMod, accuracyMod);
MORVAINE_ENUM_NAMES(AppliedStatusEffectTarget, none, self, opponent);

namespace ModuleActionDescriptorExtensions {
/// A stun has no amount, only a yes or no.
constexpr bool ValueIsBinary(Stat stat) { return stat == Stat::stun; }
}  // namespace ModuleActionDescriptorExtensions

class ModuleActionId final : public SmartID<ModuleActionPrototype> {
 public:
  using SmartID::SmartID;
  List* GetEnities() const override;
};

}  // namespace morvaine
