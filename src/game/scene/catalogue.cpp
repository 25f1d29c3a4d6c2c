/*
 * Fills the asset catalogue by turning the names of enumerations and content into file names and
 * loading what they point to. `FillCatalogue` runs the steps and reads the prototypes through
 * `ServiceAccess`, so these must be installed first. Lists made from an enumeration are ordered by
 * its values, while the art of modules, mobs and vessels is stored beside a name. Skeletons are
 * stored as templates that build a figure on demand. The inline icons come last, because their two
 * lists share one sheet that is then given to `Label`.
 */
#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/resources.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/label.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/scene/stage.h"

namespace morvaine {
namespace {

using Clips = RuzedeZezoAssets::Clips;
using Sprites = std::vector<std::shared_ptr<Sprite>>;

/// In the order in which saved games count them.
constexpr const char* kAvatars[] = {"apprentice", "keeper", "mechanic",
                                    "navigator",  "diver",  "seal"};

/// The file name for a name of the content or of an enumeration: "The Kelp Matron" and
/// "KelpMatron" both give "kelp_matron".
std::string FileName(std::string_view name) {
  if (name.starts_with("The ")) name.remove_prefix(4);
  std::string file;
  bool afterLower = false;
  for (const char c : name) {
    const bool upper = c >= 'A' && c <= 'Z';
    // An underscore goes in only where a capital follows a lower-case letter, as the M does in
    // "KelpMatron". In "Kelp Matron" the space has already given the underscore and cleared
    // `afterLower`, so the M adds no second one. A run of capitals stays together: "ABCd" gives
    // "abcd".
    if (upper && afterLower) file += '_';
    file += upper ? static_cast<char>(c - 'A' + 'a') : c == ' ' ? '_' : c;
    afterLower = c >= 'a' && c <= 'z';
  }
  return file;
}

/// An effect is the file of its name or, when it has variants, the files "<name>_1", "<name>_2"...
void ListSounds(RuzedeZezoAssets& assets) {
  // The folder is listed once, and every lookup below searches this list.
  const std::vector<std::string> files = Resources::List("audio/effects", ".ogg");
  const auto variants = [&](SoundEffects sound) {
    // The match is by prefix alone. A sound named "Bell" looks for "bell_" and finds "bell_1", but
    // it would find "bell_tower" as well, so no sound's file name plus an underscore may begin the
    // file name of another sound.
    const std::string prefix = FileName(EnumName(sound)) + "_";
    Clips clips;
    for (const std::string& file : files) {
      if (file.starts_with(prefix)) clips.push_back(AudioClip::Load("effects/" + file));
    }
    return clips;
  };
  const auto clipSet = [&](SoundEffects sound) {
    auto set = std::make_shared<MorvaineAudioFileWrapper>(EnumName(sound));
    set->clips = variants(sound);
    return set;
  };

  using enum SoundEffects;
  assets.clickSounds = variants(Click);
  assets.dragSounds = variants(SoftWoosh);
  assets.Sandpaper = variants(Sandpaper);
  assets.ProcessOne = variants(ProcessOne);
  assets.Switch = variants(Switch);
  assets.TypeWrite = variants(TypeWrite);
  assets.WeaponEquipped = variants(WeaponEquipped);
  assets.WeaponSwapped = variants(WeaponSwapped);
  assets.mobAppearSounds = clipSet(MobAppear);
  assets.swimStartSounds = clipSet(SwimmingStart);
  assets.swimEndSounds = clipSet(SwimmingEnd);
  assets.softBoomSounds = clipSet(SoftBoom);
  assets.criticalHit = clipSet(OnCriticalHit);
  assets.onRevuraDamaged = clipSet(OnRevuraDamaged);
  assets.onArmorOn = clipSet(OnArmorOn);

  for (const SoundEffects sound : EnumValues<SoundEffects>()) {
    // The first variant in the listed order stands for the sound, and a sound without variants
    // uses the file of its plain name. Only the clip is stored, so an entry is known by its
    // position: each value must add exactly one, or those after it would shift.
    const Clips clips = variants(sound);
    assets.sounds.emplace_back(
        clips.empty() ? AudioClip::Load("effects/" + FileName(EnumName(sound))) : clips.front());
  }
}

template <class Enum>
void ListIcons(std::vector<RuzedeZezoAssets::NumberedSprite<Enum>>& list,
               const std::string& folder) {
  // Here too the value itself is not stored with the sprite, so the list has to keep the order of
  // the enumeration without gaps.
  for (const Enum value : EnumValues<Enum>()) {
    list.emplace_back(Sprite::Load(folder + FileName(EnumName(value))));
  }
}

template <class Enum>
void ListInlineIcons(std::vector<MorvaineTextSpriteBase<Enum>>& list, const std::string& prefix,
                     Sprites& sheet) {
  for (const Enum value : EnumValues<Enum>()) {
    // The size before the sprite is added is the sprite's index in the sheet. The sheet carries
    // over between calls: if the first list adds 10 sprites, the second one starts at index 10.
    list.emplace_back(static_cast<int>(sheet.size()));
    sheet.push_back(Sprite::Load(prefix + FileName(EnumName(value))));
  }
}

/// The skeleton's file is read when the first copy is made.
template <class Figure>
void ListSkeleton(std::vector<RuzedeZezoAssets::TaggedSkeleton<Figure>>& list,
                  const MobPrototype& mob) {
  // The lambda keeps the file's path and not the mob, since it can run long after this call has
  // returned.
  const auto build = [file = MobSkeletonFile(mob)](SceneObject& root) -> Figure& {
    auto& figure = root.Add<Figure>(SkeletonData::Load(file));
    // A copy is already looping when it is handed out, so the skeleton of each mob needs an
    // animation of this name.
    if (Skeleton* skeleton = figure.GetSkeleton()) skeleton->Play("idle_1", /*loop=*/true);
    return figure;
  };
  list.emplace_back(mob.name, Template<Figure>(mob.name, build));
}

void ListContentArt(RuzedeZezoAssets& assets, const PrototypesDataAsset& content) {
  for (const auto& module : content.modules) {
    // Module art is found through the module's name, so renaming a module in the content also
    // changes which files are loaded. Mobs and vessels have a separate `artName`, which is used as
    // it stands.
    const std::string file = FileName(module->name);
    assets.moduleIcons.emplace_back(module->name, Sprite::Load("modules/" + file));
    assets.moduleActionIconSmall.emplace_back(module->name, Sprite::Load("module_icons/" + file));
  }
  for (const auto& mob : content.mobs) {
    assets.mobSprites.emplace_back(mob->artName, Sprite::Load("portraits/" + mob->artName));
    // The mob gets one template for each type of figure, both built from the same skeleton file.
    // They are listed under `name`, whereas the portrait is listed under `artName`.
    ListSkeleton(assets.skeletonGraphics, *mob);
    ListSkeleton(assets.skeletonAnimation, *mob);
  }
  for (const auto& vessel : content.revuraes) {
    assets.revuraSprites.emplace_back(vessel->artName, Sprite::Load("vessels/" + vessel->artName));
  }
  for (const auto& dungeon : content.dungeons) {
    // No name is stored with this sprite: a dungeon and its art are matched by their position in
    // `content.dungeons`.
    assets.dungeonArt.push_back(Sprite::Load("dungeons/" + FileName(dungeon->name)));
  }
}

}  // namespace

std::string MobSkeletonFile(const MobPrototype& mob) { return "mobs/" + mob.artName; }

void FillCatalogue(RuzedeZezoAssets& assets) {
  ListSounds(assets);
  ListContentArt(assets, ServiceAccess::Prototypes());
  ListIcons(assets.modulePrites, "module_textures/");
  ListIcons(assets.actionStatIcons, "stat_icons/");
  assets.defaultModuleIcon = Sprite::Load("modules/default");
  // The icons take the order of the table, so a name inserted in the middle would shift all the
  // icons after it.
  for (const std::string avatar : kAvatars) {
    assets.characterIcons.push_back(Sprite::Load("avatars/" + avatar));
  }

  // Both lists hold indices into this one sheet, so it is handed over only after both have been
  // filled.
  Sprites sheet;
  ListInlineIcons(assets.emojis, "inline/", sheet);
  ListInlineIcons(assets.statEmojis, "inline/stat_", sheet);
  Label::SetInlineSprites(std::move(sheet));
}

}  // namespace morvaine
