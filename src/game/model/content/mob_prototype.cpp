/*
 * Fills a mob from a table row or from stored JSON and ties its id type to the content's mob list.
 * The row is decoded cell by cell: the "modules" count sizes the list, and the module cells then
 * resolve names to ids, which requires the modules to be loaded first.
 */
#include "game/model/content/mob_prototype.h"

#include "game/model/content/prototypes_data_asset.h"

namespace morvaine {
namespace {

constexpr int kSecondsInMinute = 60;

}  // namespace

void MobPrototype::DecodeModule(int index, const JToken& token) {
  if (BwJsonParsing::IsNullOrEmpty(&token)) return;
  // The list grows to reach the index if the count was smaller, and it does so even when the name
  // is then not found.
  KrinIdExtensions::GetOrCreate(modules, index).SetByName(BwJsonParsing::ToText(token));
}

void MobPrototype::Decode(std::string_view key, const JToken& token) {
  if (key == "hp") {
    hp = WholeNumber(token, limits::kAmount, 1);
  } else if (key == "Reward (cowrie)") {
    reward = WholeNumber(token, limits::kAmount, 0);
  } else if (key == "Reserch (Min)") {
    // The cell is in minutes and the field in seconds; an empty cell gives 5 * 60 = 300. The
    // largest cell, 1,000,000, becomes 60,000,000, which fits an int but exceeds kAmount, so
    // Fields checks this number against kTotal.
    researchTimeSec = WholeNumber(token, limits::kAmount, 5) * kSecondsInMinute;
  } else if (key == "modules") {
    DeRader::ForceSetCount(modules, WholeNumber(token, limits::kModuleCount, 1));
  } else if (key == "module1") {
    // Calling front() on an empty vector is undefined, so a count of 0 or a missing count is
    // reported as an error instead.
    if (modules.empty()) throw JsonError("\"module1\" needs a \"modules\" of 1 or more before it");
    modules.front().SetByName(BwJsonParsing::ToText(token));
  } else if (key == "module2" || key == "module3" || key == "module4") {
    // The last character gives the position: '2' - '1' is 1 and '4' - '1' is 3, the last of the
    // four sockets.
    DecodeModule(key.back() - '1', token);
  } else if (key == "icon") {
    artName = BwJsonParsing::ToText(token);
  } else if (key == "desc") {
    desc = BwJsonParsing::ToText(token);
  } else {
    RuzedeZezoEntityBase::Decode(key, token);
  }
}

void MobPrototype::Fields(JsonFields& field) {
  RuzedeZezoEntityBase::Fields(field);
  field("hp", hp, limits::kAmount);
  field("reward", reward, limits::kAmount);
  field("researchTimeSec", researchTimeSec, limits::kTotal);
  field("modules", modules, limits::kModuleList);
  field("artName", artName);
  field("desc", desc);
}

MobId::List* MobId::GetEnities() const { return ListOf(&PrototypesDataAsset::mobs); }

}  // namespace morvaine
