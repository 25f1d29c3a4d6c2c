/*
 * Reads a vessel from the cells of a sheet row and names the fields that are stored. Its default
 * modules are set by name, so the modules table has to be decoded first, the order that
 * `UpdateEverything` keeps.
 */
#include "game/model/content/revura_prototype.h"

#include "game/model/content/prototypes_data_asset.h"

namespace morvaine {

ModuleId& RevuraPrototype::GetOrCreateDefaultModule(int index) {
  return KrinIdExtensions::GetOrCreate(defaultModules, index);
}

void RevuraPrototype::Decode(std::string_view key, const JToken& token) {
  if (key == "Durability") {
    hp = WholeNumber(token, limits::kAmount, 5);
  } else if (key == "Cost") {
    price = WholeNumber(token, limits::kAmount, 0);
  } else if (key == "modules Max") {
    moduleCapacity = WholeNumber(token, limits::kModuleCount, 1);
  } else if (key == "default mod 1" || key == "default mod 2") {
    // Leaving here keeps an empty cell from creating a slot.
    if (BwJsonParsing::IsNullOrEmpty(&token)) return;
    // The last digit picks the slot: "default mod 2" gives '2' - '1' = 1.
    GetOrCreateDefaultModule(key.back() - '1').SetByName(BwJsonParsing::ToText(token));
  } else if (key == "name") {
    artName = BwJsonParsing::ToText(token);
  } else if (key == "desc") {
    desc = BwJsonParsing::ToText(token);
  } else {
    // The "name" column has gone to `artName` above, so the base class gets its name from
    // "ActualName".
    RuzedeZezoEntityBase::Decode(key == "ActualName" ? "name" : key, token);
  }
}

void RevuraPrototype::Fields(JsonFields& field) {
  RuzedeZezoEntityBase::Fields(field);
  field("hp", hp, limits::kAmount);
  field("price", price, limits::kAmount);
  field("moduleCapacity", moduleCapacity, limits::kModuleCount);
  field("artName", artName);
  field("desc", desc);
  field("defaultModules", defaultModules, limits::kModuleList);
}

RevuraId::List* RevuraId::GetEnities() const { return ListOf(&PrototypesDataAsset::revuraes); }

}  // namespace morvaine
