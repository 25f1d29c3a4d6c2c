/*
 * Fills a module from the cells of a sheet row and answers questions about its actions. A module
 * holds its actions as ids; the actions themselves live in the content's shared list, so a cell
 * such as "ult cd" goes through an id and writes into an action there. The "name" cell ties both
 * ids to actions by name, and later cells reach those actions by index.
 */
#include "game/model/content/module_prototype.h"

#include "game/model/configuration.h"
#include "game/model/content/prototypes_data_asset.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

constexpr int kBase = 0;
constexpr int kUltimate = 1;

/// A column that an action decodes by itself.
struct ActionColumn {
  std::string_view heading;
  int action;
  std::string_view cell;
};

constexpr ActionColumn kActionColumns[] = {
    {"base type", kBase, "type"},       {"ult type", kUltimate, "type"},
    {"base cd", kBase, "cd"},           {"ult cd", kUltimate, "cd"},
    {"base dmg min", kBase, "dmg min"}, {"ult dmg min", kUltimate, "dmg min"},
    {"base dmg max", kBase, "dmg max"}, {"ult dmg max", kUltimate, "dmg max"},
    {"targets", kUltimate, "targets"},  {"target (all / single)", kUltimate, "targets"},
};

}  // namespace

bool ModuleStateKey::SameAs(const SafeIndexBase& other) const {
  // The player's slot 0 and a mob's module 0 share an index, so the side has to match too.
  return SafeIndexBase::SameAs(other) &&
         isPlayer == static_cast<const ModuleStateKey&>(other).isPlayer;
}

std::string ModuleStateKey::NameForDisplayKRIN() const {
  return BwUtils::F("{0} Pool:{1}", isPlayer ? "Player" : "Enemy", index);
}

const ModuleActionId* ModulePrototype::operator[](const ActionInModuleIndex& action) const {
  return DeRader::TryGetObj(effects, action.index);
}

std::shared_ptr<ModuleActionPrototype> ModulePrototype::GetAction(
    const ActionInModuleIndex& action) const {
  return KrinIdExtensions::TryGetEntity((*this)[action]);
}

std::vector<std::pair<ActionInModuleIndex, ModuleActionId>> ModulePrototype::GetEffectsAndKeys()
    const {
  std::vector<std::pair<ActionInModuleIndex, ModuleActionId>> usable;
  // The key is the place in `effects`, not in the result: when the base action has no effect, the
  // ultimate comes first yet keeps key 1.
  for (int i = 0; i < std::ssize(effects); ++i) {
    const auto action = effects[i].GetEntity();
    if (action && action->stat != Stat::noeffect) usable.emplace_back(i, effects[i]);
  }
  return usable;
}

std::shared_ptr<ModuleActionPrototype> ModulePrototype::GetOrCreateEffect(int index,
                                                                          std::string_view name) {
  return KrinIdExtensions::GetOrCreate(effects, index).SetOrCreateEntityByIGotName(name);
}

std::shared_ptr<ModuleActionPrototype> ModulePrototype::GetOrCreateEffect(int index) {
  using AttackType = ModuleActionPrototype::AttackType;
  const auto action = KrinIdExtensions::GetOrCreate(effects, index).GetOrCreateEntity();
  // Set on each call, whichever cell asked for the action: index 0 is the base, anything else an
  // ultimate.
  action->atkType = index == kBase ? AttackType::abase : AttackType::ult;
  return action;
}

Color ModulePrototype::GetFrameColor() const {
  const auto& colors = Config().moduleColors;
  const auto ultimate = GetAction(ActionInModuleIndex(kUltimate));
  if (!ultimate) return colors.dot;
  // Tested before the stat, so a helpful ultimate gets this colour whatever it changes. Of the
  // others, a stun shares the colour of a module with no ultimate.
  if (ultimate->IsPositive()) return colors.healOrHot;
  return ultimate->stat == Stat::stun ? colors.dot : colors.damage;
}

void ModulePrototype::Decode(std::string_view key, const JToken& token) {
  for (const ActionColumn& column : kActionColumns) {
    // For "ult dmg min" this passes "dmg min" to action 1, and no branch below sees the cell.
    if (key == column.heading) return GetOrCreateEffect(column.action)->Decode(column.cell, token);
  }
  if (key == "name") {
    name = BwJsonParsing::ToText(token);
    // A module "Saw" gets "Saw base" and "Saw ult". Reading its row again finds the same two
    // actions, and a second module of that name would share them.
    const int baseId = GetOrCreateEffect(kBase, name + " base")->id;
    const int ultimateId = GetOrCreateEffect(kUltimate, name + " ult")->id;
    // New actions may already be in the content by now; the throw makes `DecodeRow` restore the
    // list.
    if (std::max(baseId, ultimateId) > limits::kMaxId) throw JsonError("Too many module actions");
  } else if (key == "desc") {
    desc = BwJsonParsing::ToText(token);
  } else if (key == "Price (purchase=sell)") {
    price = WholeNumber(token, limits::kAmount, 0);
  } else if (key == "base cth") {
    GetOrCreateEffect(kBase)->chanceOfEffect = WholeNumber(token, limits::kSignedAmount, 100);
  } else if (key == "ult cth") {
    GetOrCreateEffect(kUltimate)->chanceOfEffect = WholeNumber(token, limits::kSignedAmount);
  } else if (key == "rnd if OT") {
    GetOrCreateEffect(kUltimate)->statusEffectTurns = WholeNumber(token, limits::kAmount, 0);
  } else if (key == "Starts armed") {
    GetOrCreateEffect(kUltimate)->startsCooledDown = BwJsonParsing::ToText(token) == "yes";
  } else {
    RuzedeZezoEntityBase::Decode(key, token);
  }
}

void ModulePrototype::Fields(JsonFields& field) {
  RuzedeZezoEntityBase::Fields(field);
  field("price", price, limits::kAmount);
  field("desc", desc);
  field("effects", effects, {.maxCount = limits::kMaxActions});
}

std::optional<std::vector<ModuleActionId>> ModuleId::TryGetEffects() const {
  const auto module = GetEntity();
  // A module without actions gives an empty list, not none. The ids are copied, so the result
  // outlives a refresh that replaces the module.
  return module ? std::optional(module->effects) : std::nullopt;
}

ModuleId::List* ModuleId::GetEnities() const { return ListOf(&PrototypesDataAsset::modules); }

}  // namespace morvaine
