/*
 * Lays the round out as a row of cells. The list walks the combat service's module queue, fills a
 * cell for each turn, and adds one for each non-zero over-time sum of that turn. Cells are reused
 * and the `SetEffect` overloads only switch parts on, so `Reset` has to run before an outcome is
 * shown. Good and bad are judged from the player's side throughout.
 */
#include "game/screens/combat/execution_strip.h"

#include "game/model/combat/combat_service.h"
#include "game/model/configuration.h"
#include "game/model/content/signed_text.h"

namespace morvaine {
namespace {

using MorvaineCombatAssetExtensions::GetSprite;

Color OutcomeColor(bool isPositive) {
  const auto& colors = ServiceAccess::Config().textColors;
  return isPositive ? colors.buff : colors.debuff;
}

void Show(Image& image, ActionStatIcons icon, const Color& color) {
  image.SetObjectActive(true);
  image.SetSprite(GetSprite(icon));
  image.SetColor(color);
}

}  // namespace

void MorvaineDungeonAttackCell::Fill(const ModuleId& module) {
  SimpleListElementBase::Fill(module);
  moduleIcon->SetSprite(Assets().GetModuleArt(module.GetEntity()));
}

void MorvaineDungeonAttackCell::Fill(const ModulePoolKeyStruct& key) {
  // Stored first, because `ShowOutcome` and `SetAppliedEffect` read the side and the progress of
  // the turn from `_key`.
  _key = key;
  Fill(ModuleId(key.ModulePrototype()));
  Reset();
  playerTag->SetActive(key.isPlayer);
  enemyTag->SetActive(!key.isPlayer);

  const auto state = key.ModuleState();
  if (!state) return;
  const bool used = key.IsUsed();
  // A turn can be used up without having been executed. It then gets a black icon, the not-played
  // background and no outcome.
  const bool played = used && state->lastRoundResult.executed;
  // A cell may have shown another turn before, so a used one is given its colour too.
  const bool acts = used ? played : key.CanAttack(state->SelectedAction);
  moduleIcon->SetColor(acts ? Color::White() : Color::Black());

  // The current turn leaves here, so its outcome is not shown while it is still the current one.
  if (key.IsCurrentAction()) return background->SetColor(currentColor);
  background->SetColor(played ? playedColor : notPlayedColor);
  if (played) ShowOutcome(state->lastRoundResult);
}

void MorvaineDungeonAttackCell::ShowOutcome(const ModuleExecutionResult& result) {
  using enum ActionStatIcons;
  if (!result.isHit) return SetEffect(Miss);
  const auto action = result.action.GetEntity();
  if (!action) return;

  const bool mine = _key.isPlayer;
  const std::string amount = MorvaineCombatExtensions::ToSignedString(result.value);
  // An effect that was laid on a module for later. Accuracy and damage changes show their amount;
  // one on health shows just an icon, coloured by whose turn it is, so the player's damage over
  // time gets the buff colour. Its ticks get cells of their own from the list. Other stats show
  // nothing here.
  if (result.IsAppliedEffect()) {
    if (action->stat == Stat::accuracyMod) SetEffect(Chance, amount, mine);
    if (action->stat == Stat::damageMod) SetEffect(Damage, amount, mine);
    if (action->stat == Stat::health) {
      SetEffect(action->IsPositive() ? HealOverTime : DamageOverTime, OutcomeColor(mine));
    }
    return;
  }
  switch (action->stat) {
    case Stat::stun:
      return SetEffect(Stun);
    case Stat::cooldown:
      return SetEffect(Cooldown, amount, mine);
    case Stat::health:
      if (action->IsPositive()) return SetEffect(Heal, amount, mine);
      // The player's hits read as a plain amount and the enemy's keep their sign: a value of -12
      // shows as 12 in the buff colour on the player's turn, and as -12 in the debuff colour on
      // the enemy's.
      return SetEffect("HIT", mine ? std::abs(result.value) : result.value, mine);
    default:
      return SetEffect(Unknown);
  }
}

void MorvaineDungeonAttackCell::Reset() {
  effectIcon->SetObjectActive(false);
  descriptionPanel->SetObjectActive(false);
  description->SetObjectActive(false);
  value->SetObjectActive(false);
  // Switched back on because the list turns it off in front of an over-time cell and at the end of
  // the row.
  rightSeparator->SetActive(true);
}

void MorvaineDungeonAttackCell::SetEffect(ActionStatIcons icon, const Color& color) {
  Show(*effectIcon, icon, color);
}

void MorvaineDungeonAttackCell::SetEffect(ActionStatIcons icon, std::string text, bool isPositive) {
  // The icon takes pure green or red, while the number beside it takes the configured text
  // colours.
  Show(*descriptionPanel, icon, isPositive ? Color(0, 1, 0) : Color(1, 0, 0));
  ShowValue(std::move(text), isPositive);
}

void MorvaineDungeonAttackCell::SetEffect(std::string info, int amount, bool isPositive) {
  description->SetObjectActive(true);
  description->SetText(std::move(info));
  ShowValue(std::to_string(amount), isPositive);
}

void MorvaineDungeonAttackCell::SetAppliedEffect(ModuleTextures icon, std::string text, int amount,
                                                 bool isPositive) {
  // Replaces the module's art and the tint that `Fill` gave it, which may be black.
  moduleIcon->SetColor(Color::White());
  moduleIcon->SetSprite(GetSprite(icon));
  // Before the turn is used the cell announces the effect by its icon alone; the word and amount
  // follow afterwards.
  if (_key.IsUsed()) SetEffect(std::move(text), amount, isPositive);
}

void MorvaineDungeonAttackCell::ShowValue(std::string text, bool isPositive) {
  value->SetObjectActive(true);
  value->SetText(std::move(text));
  value->SetColor(OutcomeColor(isPositive));
}

void MorvaineDungeonAttacksList::Fill() {
  RuzedeZezoService& combat = CombatService();
  SetObjectActive(combat.RoundExecutionStarted());
  if (!combat.RoundExecutionStarted()) return;

  // The next free cell, so `count - 1` is the last one filled.
  int count = 0;
  for (const ModulePoolKeyStruct& key : combat.GetModulesQueue()) {
    (*this)[count++].Fill(key);

    const auto addEffect = [&](ModuleTextures texture, const char* word, int amount) {
      if (amount == 0) return;
      // Drops the line between this cell and the one before, which joins the effect to its turn.
      elements[count - 1]->rightSeparator->SetActive(false);
      MorvaineDungeonAttackCell& cell = (*this)[count++];
      cell.Fill(key);
      // `Fill` may just have shown the outcome of the turn itself, which belongs to the cell
      // before.
      cell.Reset();
      cell.SetAppliedEffect(texture, word, amount, key.isPlayer);
    };
    const auto state = key.ModuleState();
    // Healing goes to the module's own side and damage to the other, so both are good for the
    // owner and `key.isPlayer` serves as `isPositive` for either. A turn with sums of 5 and -8
    // takes three cells: the turn, "HOT" 5 and "DOT" 8.
    addEffect(ModuleTextures::AppliedPositive, "HOT",
              state->GetOutdatedSumBy(Stat::health, AppliedStatusEffectTarget::self));
    addEffect(ModuleTextures::AppliedNegative, "DOT",
              std::abs(state->GetOutdatedSumBy(Stat::health, AppliedStatusEffectTarget::opponent)));
  }
  if (count > 0) elements[count - 1]->rightSeparator->SetActive(false);

  // `SetCount` would take the first cells away.
  while (std::ssize(elements) > count) {
    // The object is destroyed while the list still refers to it, and the entry goes next. With 9
    // elements and a count of 7, the last two go.
    Destroy(elements.back()->GetObject());
    elements.pop_back();
  }
}

}  // namespace morvaine
