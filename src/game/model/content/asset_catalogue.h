#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/scene/template.h"
#include "game/model/content/mob_prototype.h"
#include "game/model/content/revura_prototype.h"
#include "game/model/sound_effects.h"

namespace morvaine {

class AudioClip;
class SkeletonGraphic;
class SkeletonAnimation;
class Sprite;

// clang-format off
#define MORVAINE_MODULE_TEXTURES                                                                 \
  Damage, Heal, DotDamage, DotHeal, Victory, Miss, UnknownModule, AppliedPositive,               \
  AppliedNegative, StunSkill, StunAllSkill, AppliedAccuracyMod, AppliedDamageMod
#define MORVAINE_ACTION_STAT_ICONS                                                               \
  Damage, Chance, Heal, Cooldown, Duration, DamageOverTime, HealOverTime, Stun, DamageMod,       \
  AccuracyMod, ArrowUpBuff, ArrowDownDebuff, ArrowDownBuff, ArrowUpDebuff, Unknown, Miss,        \
  CooldownAll, StunAll, DamageModAll, AccuracyModAll
// clang-format on

/// The pictures of an action's kind on a card.
enum class ModuleTextures { MORVAINE_MODULE_TEXTURES };
MORVAINE_ENUM_NAMES(ModuleTextures, MORVAINE_MODULE_TEXTURES);
#undef MORVAINE_MODULE_TEXTURES

/// The icons of a card's stat lines.
enum class ActionStatIcons { MORVAINE_ACTION_STAT_ICONS };
MORVAINE_ENUM_NAMES(ActionStatIcons, MORVAINE_ACTION_STAT_ICONS);
#undef MORVAINE_ACTION_STAT_ICONS

/// The icons inside a label's text.
enum class EmojiEnum { Dice, Dot, Damage, Heal, Hot, Plus, Cooldown, Duration, HP, Cowrie, Health };
MORVAINE_ENUM_NAMES(EmojiEnum, Dice, Dot, Damage, Heal, Hot, Plus, Cooldown, Duration, HP, Cowrie,
                    Health);

/// The variants of one sound or piece of music.
class MorvaineAudioFileWrapper final : public DataAsset {
 public:
  explicit MorvaineAudioFileWrapper(std::string name = {}) : DataAsset(std::move(name)) {}

  std::vector<std::shared_ptr<AudioClip>> clips;
  float volume = 1;
};

/// An icon of the labels' sprite sheet. Its position in its list is a value of `Enum`.
template <class Enum>
struct MorvaineTextSpriteBase final : IKRIN_ListInspect {
  explicit MorvaineTextSpriteBase(int index = 0, Color color = Color::White())
      : index(index), color(color) {}
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;

  int index;  ///< In the sprite sheet.
  Color color;
};
using MorvaineEmojiSprites = MorvaineTextSpriteBase<EmojiEnum>;
using MorvaineStatSprites = MorvaineTextSpriteBase<Stat>;

/// Every sprite, clip and skeleton that the content or an enumeration selects.
class RuzedeZezoAssets final : public DataAsset, public IKRIN {
 public:
  using Clips = std::vector<std::shared_ptr<AudioClip>>;
  using ClipSet = std::shared_ptr<MorvaineAudioFileWrapper>;

  struct Sound final : IKRIN_ListInspect {
    explicit Sound(std::shared_ptr<AudioClip> clip = {}) : clip(std::move(clip)) {}
    bool InspectInList(IInspectedList& list, int ind, int& edited) override;

    std::shared_ptr<AudioClip> clip;
  };

  /// A sprite whose position in its list is a value of `Enum`.
  template <class Enum>
  struct NumberedSprite final : IKRIN_ListInspect {
    explicit NumberedSprite(std::shared_ptr<Sprite> sprite = {}) : sprite(std::move(sprite)) {}
    bool InspectInList(IInspectedList& list, int ind, int& edited) override;

    std::shared_ptr<Sprite> sprite;
  };
  using ModuleTextureAsset = NumberedSprite<ModuleTextures>;
  using ActionStatIconAsset = NumberedSprite<ActionStatIcons>;

  struct TaggedSprite final : IGotName, IKRIN_ListInspect {
    explicit TaggedSprite(std::string key = {}, std::shared_ptr<Sprite> sprite = {})
        : moduleName(std::move(key)), actualIcon(std::move(sprite)) {}
    std::string NameForKRIN() const override { return moduleName; }
    void SetNameForKRIN(std::string name) override { moduleName = std::move(name); }
    bool InspectInList(IInspectedList& list, int ind, int& edited) override;

    std::string moduleName;  ///< The key, which must match exactly.
    std::shared_ptr<Sprite> actualIcon;
  };

  template <class Figure>
  struct TaggedSkeleton final : IGotName, IKRIN_ListInspect {
    explicit TaggedSkeleton(std::string mobName = {}, Template<Figure> skeleton = {})
        : mobName(std::move(mobName)), skeleton(std::move(skeleton)) {}
    std::string NameForKRIN() const override { return mobName; }
    void SetNameForKRIN(std::string name) override { mobName = std::move(name); }
    bool InspectInList(IInspectedList& list, int ind, int& edited) override;

    std::string mobName;
    Template<Figure> skeleton;
  };
  using TaggedSkeletonGraphic = TaggedSkeleton<SkeletonGraphic>;
  using TaggedSkeletonAnimation = TaggedSkeleton<SkeletonAnimation>;

  RuzedeZezoAssets() : DataAsset("Assets") {}

  /// These give `defaultModuleIcon` for a null prototype and for one that has no entry.
  std::shared_ptr<Sprite> GetModuleIconSmall(const std::shared_ptr<ModulePrototype>& module) const;
  std::shared_ptr<Sprite> GetModuleArt(const std::shared_ptr<ModulePrototype>& module) const;
  std::shared_ptr<Sprite> GetMobArt(const std::shared_ptr<MobPrototype>& mob) const;
  std::shared_ptr<Sprite> GetMobArt(const MobPrototype& mob) const {
    return Find(mobSprites, mob.artName);
  }
  std::shared_ptr<Sprite> GetRevuraArt(const std::shared_ptr<RevuraPrototype>& revura) const;

  bool Inspect() override;

  // The sound effects that have variants.
  Clips Sandpaper, ProcessOne, Switch, TypeWrite, WeaponEquipped, WeaponSwapped;
  ClipSet mobAppearSounds, swimStartSounds, swimEndSounds, softBoomSounds, criticalHit,
      onRevuraDamaged, onArmorOn;
  Clips dragSounds, clickSounds;
  std::vector<Sound> sounds;  ///< By `SoundEffects`.

  std::vector<ModuleTextureAsset> modulePrites;
  std::shared_ptr<Sprite> defaultModuleIcon;
  std::vector<TaggedSprite> moduleIcons;            ///< By module name.
  std::vector<TaggedSprite> moduleActionIconSmall;  ///< By module name.
  std::vector<TaggedSprite> mobSprites;             ///< By art name.
  std::vector<TaggedSprite> revuraSprites;          ///< By art name.
  std::vector<MorvaineEmojiSprites> emojis;
  std::vector<MorvaineStatSprites> statEmojis;
  std::vector<ActionStatIconAsset> actionStatIcons;
  std::vector<TaggedSkeletonGraphic> skeletonGraphics;     ///< For the UI, by mob name.
  std::vector<TaggedSkeletonAnimation> skeletonAnimation;  ///< For the sea, by mob name.
  std::vector<std::shared_ptr<Sprite>> characterIcons;
  std::vector<std::shared_ptr<Sprite>> dungeonArt;  ///< By dungeon id.

 private:
  std::shared_ptr<Sprite> Find(const std::vector<TaggedSprite>& list, std::string_view key) const;

  int inspectedSection_ = -1;
};

/// Lookups in the locator's catalogue. What it lacks is null.
namespace MorvaineCombatAssetExtensions {

inline RuzedeZezoAssets& Assets() { return ServiceAccess::Assets(); }

std::shared_ptr<AudioClip> GetClip(SoundEffects sound);
std::shared_ptr<Sprite> GetSprite(ModuleTextures texture);
/// A missing one is logged once.
std::shared_ptr<Sprite> GetSprite(ActionStatIcons icon);

/// The rich-text tag that shows the icon. Without an entry it is `defaultText`, or if that is empty
/// the value's name.
std::string GetEmojiTag(EmojiEnum value, std::string_view defaultText = {});
std::string GetEmojiTag(Stat value, std::string_view defaultText = {});
std::string GetEmojiTag(EmojiEnum value, Color color, std::string_view defaultText = {});
std::string GetEmojiTag(Stat value, Color color, std::string_view defaultText = {});

template <class Enum>
std::string GetSpriteTag(const MorvaineTextSpriteBase<Enum>* entry, std::optional<Color> color,
                         std::string_view defaultText) {
  if (!entry) return std::string(defaultText);
  return BwUtils::F("<sprite index={0}, color=#{1}>", entry->index,
                    ToHexRgba(color.value_or(entry->color)));
}

}  // namespace MorvaineCombatAssetExtensions
}  // namespace morvaine
