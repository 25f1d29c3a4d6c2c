/*
 * Finds sprites, sounds and inline icon tags in the lists of the asset catalogue. Lists that
 * belong to an enum are indexed by its numeric value, while modules and their like are found by
 * comparing names. A failed name lookup ends in `defaultModuleIcon`; a failed enum lookup gives
 * null, or for a tag is left to `GetSpriteTag`, which also gets a text to use.
 */
#include "game/model/content/asset_catalogue.h"

#include <algorithm>

#include "utilities/chill_logger.h"

namespace morvaine {
namespace {

// The list must be in the order of the enum, since the value itself is the index: value 2 reads
// the third entry.
template <class Entry, class Enum>
const Entry* EntryFor(const std::vector<Entry>& list, Enum value) {
  return DeRader::TryGetObj(list, static_cast<int>(value));
}

template <class Enum>
std::string TagFrom(const std::vector<MorvaineTextSpriteBase<Enum>>& list, Enum value,
                    std::optional<Color> color, std::string_view defaultText) {
  // The entry may be null here. Without a default text the enum's name is passed on.
  return MorvaineCombatAssetExtensions::GetSpriteTag(
      EntryFor(list, value), color,
      defaultText.empty() ? EnumName(value) : std::string(defaultText));
}

}  // namespace

std::shared_ptr<Sprite> RuzedeZezoAssets::Find(const std::vector<TaggedSprite>& list,
                                               std::string_view key) const {
  // The first entry with the name wins, so a later duplicate is not reached.
  const auto found = std::ranges::find(list, key, &TaggedSprite::moduleName);
  return found == list.end() ? defaultModuleIcon : found->actualIcon;
}

std::shared_ptr<Sprite> RuzedeZezoAssets::GetModuleIconSmall(
    const std::shared_ptr<ModulePrototype>& module) const {
  return module ? Find(moduleActionIconSmall, module->name) : defaultModuleIcon;
}

std::shared_ptr<Sprite> RuzedeZezoAssets::GetModuleArt(
    const std::shared_ptr<ModulePrototype>& module) const {
  return module ? Find(moduleIcons, module->name) : defaultModuleIcon;
}

std::shared_ptr<Sprite> RuzedeZezoAssets::GetMobArt(
    const std::shared_ptr<MobPrototype>& mob) const {
  return mob ? GetMobArt(*mob) : defaultModuleIcon;
}

std::shared_ptr<Sprite> RuzedeZezoAssets::GetRevuraArt(
    const std::shared_ptr<RevuraPrototype>& revura) const {
  return revura ? Find(revuraSprites, revura->artName) : defaultModuleIcon;
}

namespace MorvaineCombatAssetExtensions {

std::shared_ptr<AudioClip> GetClip(SoundEffects sound) {
  const auto* entry = EntryFor(Assets().sounds, sound);
  return entry ? entry->clip : nullptr;
}

std::shared_ptr<Sprite> GetSprite(ModuleTextures texture) {
  const auto* entry = EntryFor(Assets().modulePrites, texture);
  return entry ? entry->sprite : nullptr;
}

std::shared_ptr<Sprite> GetSprite(ActionStatIcons icon) {
  const auto* entry = EntryFor(Assets().actionStatIcons, icon);
  // A missing entry and an entry without a sprite are handled alike.
  if (entry && entry->sprite) return entry->sprite;
  const std::string message = BwUtils::F("Couldn't find sprite for {0}", icon);
  // The message names the icon, so each missing icon is reported under its own text.
  BwEngine::ChillLogger::LogErrorOnce(message, message);
  return nullptr;
}

std::string GetEmojiTag(EmojiEnum value, std::string_view defaultText) {
  return TagFrom(Assets().emojis, value, std::nullopt, defaultText);
}

std::string GetEmojiTag(Stat value, std::string_view defaultText) {
  return TagFrom(Assets().statEmojis, value, std::nullopt, defaultText);
}

std::string GetEmojiTag(EmojiEnum value, Color color, std::string_view defaultText) {
  return TagFrom(Assets().emojis, value, color, defaultText);
}

std::string GetEmojiTag(Stat value, Color color, std::string_view defaultText) {
  return TagFrom(Assets().statEmojis, value, color, defaultText);
}

}  // namespace MorvaineCombatAssetExtensions
}  // namespace morvaine
