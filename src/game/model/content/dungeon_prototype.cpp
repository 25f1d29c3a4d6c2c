/*
 * Fills a dungeon from a table row or from stored JSON and ties its id type to the content's
 * dungeon list. Encounter cells hold mob names that are resolved at once, so the mobs have to be
 * loaded before the dungeons are decoded.
 */
#include "game/model/content/dungeon_prototype.h"

#include "game/model/content/prototypes_data_asset.h"

namespace morvaine {

void DungeonPrototype::TrySetByName(int fishIndex, const JToken& token) {
  if (BwJsonParsing::IsNullOrEmpty(&token)) return;
  // The slot is created before the name is looked up, so a name that matches no mob still
  // lengthens the list.
  KrinIdExtensions::GetOrCreate(encounters, fishIndex).SetByName(BwJsonParsing::ToText(token));
}

void DungeonPrototype::Decode(std::string_view key, const JToken& token) {
  for (int i = 0; i < limits::kMaxEncounters; ++i) {
    // Headings count from 1 and positions from 0: "cell 1" is encounter 0 and "cell 7" is
    // encounter 6, the last one allowed.
    if (key == "cell " + std::to_string(i + 1)) return TrySetByName(i, token);
  }
  RuzedeZezoEntityBase::Decode(key, token);
}

void DungeonPrototype::Fields(JsonFields& field) {
  RuzedeZezoEntityBase::Fields(field);
  field("encounters", encounters, {.maxCount = limits::kMaxEncounters});
  field("desc", desc);
}

DungeonId::List* DungeonId::GetEnities() const { return ListOf(&PrototypesDataAsset::dungeons); }

}  // namespace morvaine
