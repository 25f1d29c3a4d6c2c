/*
 * Turns one stat of an action into an icon, a text, colours and an optional arrow. FillTargetStat
 * picks the icon and arrow from the stat that the action changes, the first Fill looks up the
 * sprite and name, and the second writes them to the widgets. Cells are reused, so each fill sets
 * visibility and colours anew.
 */
#include "game/screens/widgets/action_stat_cell.h"

#include "engine/graphics/sprite.h"
#include "game/model/configuration.h"
#include "utilities/text.h"

namespace morvaine {
namespace {

using enum ActionStatIcons;
using MorvaineCombatAssetExtensions::GetSprite;

// Where a rise is bad, as with a cooldown, up gives ArrowUpDebuff and down gives ArrowDownBuff.
ActionStatIcons ArrowFor(bool up, bool upIsGood) {
  if (up) return upIsGood ? ArrowUpBuff : ArrowUpDebuff;
  return upIsGood ? ArrowDownDebuff : ArrowDownBuff;
}

}  // namespace

void ModuleActionStatCell::FillEmpty() { SetShown(false); }

void ModuleActionStatCell::FillTargetStat(const ModuleActionPrototype& action, int mod) {
  const bool all =
      action.moduleTargeting == ModuleActionPrototype::ModuleTargeting::allTargetsModules;
  // The module's damage modifier goes into the text only for health; for other stats 0 is passed.
  const std::string text = action.GetDamageText(action.stat == Stat::health ? mod : 0);
  switch (action.stat) {
    case Stat::health: {
      const bool heals = action.valueMax > 0;
      if (action.effectType == ModuleActionPrototype::EffectType::statusEffect) {
        return Fill(heals ? HealOverTime : DamageOverTime, text, 0, mod);
      }
      return Fill(heals ? Heal : Damage, text, 0, mod);
    }
    case Stat::cooldown:
      return Fill(all ? CooldownAll : Cooldown, text, action.cd, 0, false);
    case Stat::stun:
      return Fill(all ? StunAll : Stun, text);
    case Stat::damageMod:
      return Fill(all ? DamageModAll : DamageMod, text, action.valueMax);
    case Stat::accuracyMod:
      return Fill(all ? AccuracyModAll : AccuracyMod, text, action.valueMax);
    default:
      return Fill(Unknown, text);
  }
}

void ModuleActionStatCell::Fill(ActionStatIcons stat, std::string valueText, int arrowEffect,
                                int buff, bool upIsGood) {
  std::string name =
      stat == Chance ? "Chance to hit" : DeRader::AddSpacesInsteadOfCapitals(EnumName(stat));
  // The two overloads take buff and arrowEffect in opposite order. Both are int, so the compiler
  // would not notice a swap.
  Fill(GetSprite(stat), std::move(valueText), std::move(name), buff, arrowEffect, upIsGood);
}

void ModuleActionStatCell::Fill(std::shared_ptr<Sprite> sprite, std::string valueText,
                                std::string statName, int buff, int arrowEffect, bool upIsGood) {
  SetShown(true);
  // The name must be read before the sprite is moved from on the next line.
  if (IsAlive(sprite)) SetName(sprite->Name());
  statIcon->SetSprite(std::move(sprite));
  value->SetText(std::move(valueText));
  if (fullName) fullName->SetText(std::move(statName));

  const auto& colors = Config().textColors;
  arrowIcon->SetObjectActive(buff != 0 || arrowEffect != 0);
  // A buff takes precedence: the arrow then shows the buff's sign, and arrowEffect and upIsGood
  // are ignored.
  if (buff != 0) {
    arrowIcon->SetSprite(GetSprite(ArrowFor(buff > 0, true)));
    statIcon->SetColor(buff > 0 ? colors.buff : colors.debuff);
    value->SetColor(statIcon->GetColor());
    return;
  }
  if (arrowEffect != 0) arrowIcon->SetSprite(GetSprite(ArrowFor(arrowEffect > 0, upIsGood)));
  // Without this reset a reused cell would keep the colour of an earlier buff.
  statIcon->SetColor(Color::White());
  value->SetColor(IsUlt ? colors.ultAttack : colors.baseAttack);
}

void ModuleActionStatCell::SetShown(bool shown) {
  statIcon->SetEnabled(shown);
  value->SetEnabled(shown);
  arrowIcon->SetEnabled(shown);
  if (fullName) fullName->SetEnabled(shown);
  for (const auto& graphic : additionalGraphics) graphic->SetObjectActive(shown);
}

}  // namespace morvaine
