/*
 * Draws the editor view of the asset catalogue. Inspect offers the lists one section at a time and
 * remembers the open one in inspectedSection_, while the InspectInList overloads each draw a
 * single row. Where a list is indexed by an enumeration, the row's label is derived from its
 * position, so reordering such a list gives its entries other roles. Keyed entries instead show
 * the name by which they are looked up.
 */
#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "game/model/content/asset_catalogue.h"
#include "inspector_gui/krin.h"

namespace morvaine {
namespace {

/// The name of the value that selects the entry at a position.
template <class Enum>
std::string RoleOf(int position) {
  // The position is the value itself: in a list of ModuleTextures, position 1 is labelled Heal.
  return EnumName(static_cast<Enum>(position));
}

}  // namespace

template <class Enum>
bool MorvaineTextSpriteBase<Enum>::InspectInList(IInspectedList&, int ind, int&) {
  // The watch is created before the first field so that an edit of either one counts in the
  // result.
  const krin::ChangeWatch changed;
  krin::edit(RoleOf<Enum>(ind), index);
  krin::edit(color);
  return changed;
}

bool RuzedeZezoAssets::Sound::InspectInList(IInspectedList&, int ind, int&) {
  return krin::edit(RoleOf<SoundEffects>(ind), clip);
}

template <class Enum>
bool RuzedeZezoAssets::NumberedSprite<Enum>::InspectInList(IInspectedList&, int ind, int&) {
  // The picture is drawn beside its own field, so a wrong assignment can be spotted against the
  // label.
  krin::write(sprite);
  return krin::edit(RoleOf<Enum>(ind), sprite);
}

bool RuzedeZezoAssets::TaggedSprite::InspectInList(IInspectedList&, int, int&) {
  krin::write(actualIcon);
  return krin::edit(moduleName);
}

template <class Figure>
bool RuzedeZezoAssets::TaggedSkeleton<Figure>::InspectInList(IInspectedList&, int, int&) {
  const bool changed = krin::edit(mobName);
  // Only the key can be edited in the row; the skeleton is shown by name, and an unset one as
  // NULL.
  krin::write(skeleton ? skeleton.Name() : "NULL");
  return changed;
}

// The template bodies live in this source file, so each type used elsewhere has to be instantiated
// here. Without its line, a further enumeration or figure type would fail to link.
template struct MorvaineTextSpriteBase<EmojiEnum>;
template struct MorvaineTextSpriteBase<Stat>;
template struct RuzedeZezoAssets::NumberedSprite<ModuleTextures>;
template struct RuzedeZezoAssets::NumberedSprite<ActionStatIcons>;
template struct RuzedeZezoAssets::TaggedSkeleton<SkeletonGraphic>;
template struct RuzedeZezoAssets::TaggedSkeleton<SkeletonAnimation>;

bool RuzedeZezoAssets::Inspect() {
  const krin::ChangeWatch changed;
  int number = 0;
  const auto section = [&](std::string_view label, auto& list) {
    // Sections are numbered from 0 by the order of the calls below, and inspectedSection_ starts
    // at -1, which matches none of them. Inserting a section shifts the numbers of those after it.
    krin::enter_List(label, list, inspectedSection_, number++).nl();
  };
  section("Sounds", sounds);
  section("Various Module Icons", modulePrites);
  section("Module Art", moduleIcons);
  section("Mob Skill Icons", moduleActionIconSmall);
  section("Mob Art", mobSprites);
  section("Revura Art", revuraSprites);
  section("Action Stat Icons", actionStatIcons);
  section("Emojis", emojis);
  section("Stat Emojis", statEmojis);
  section("Mobs Ui", skeletonGraphics);
  section("Mob Skeleton", skeletonAnimation);
  return changed;
}

}  // namespace morvaine
