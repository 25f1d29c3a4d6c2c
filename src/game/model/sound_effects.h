/*
 * Keeps the sound names in one macro, from which both the enum and its name table are made, so the
 * two cannot drift apart. Inserting a name shifts the numbers of all later ones, while appending
 * leaves them alone.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace morvaine {

// clang-format off
#define MORVAINE_SOUND_EFFECTS                                                                    \
  Click, EnemyDamaged, PlayerDamaged, EnemyHealed, PlayerHealed, PlayerMissed, EnemyMissed,       \
  HealingDot, DamagingDot, EnemyDefeated, PlayerIsDead, ItemBought, ItemEquipped, ItemUnequipped, \
  ItemSold, SoftWoosh, Victory, StartingToDrag, MouseDown, SuitUp, HintOpen, HintClose, Toggle,   \
  Sandpaper, ProcessOne, Switch, TypeWrite, WeaponEquipped, WeaponSwapped, SwimmingStart,         \
  SwimmingEnd, GateClose, GateOpen, MobAppear, SoftBoom, OnRevuraDamaged, OnArmorOn,              \
  OnCriticalHit, OnArrangeCards, OnSelectTarget, OnCombatHitExchangeStart, OnTargetModuleSelected
// clang-format on

/// A value's number is its position in the catalogue's `sounds` list.
enum class SoundEffects { MORVAINE_SOUND_EFFECTS };
// Expands the list a second time, so it has to stand before the #undef.
MORVAINE_ENUM_NAMES(SoundEffects, MORVAINE_SOUND_EFFECTS);
#undef MORVAINE_SOUND_EFFECTS

}  // namespace morvaine
