/*
 * Handles what the prototypes have in common: the id, the name and the range check for numeric
 * cells. Derived classes take their own headings first and pass the rest to this Decode, which is
 * the end of the chain. A heading that reaches it unrecognised is logged and the import goes on,
 * whereas a number out of range throws.
 */
#include "game/model/content/entity_base.h"

#include "engine/core/log.h"
#include "game/model/test_bootstrap.h"

namespace morvaine {

PrototypesDataAsset* RuzedeZezoEntityBase::Prototypes() {
  const TestBootstrap* locator = TestBootstrap::instance.Get();
  return locator ? locator->Prototypes.get() : nullptr;
}

void RuzedeZezoEntityBase::Decode(std::string_view key, const JToken& token) {
  if (key == "Id") {
    id = WholeNumber(token, limits::kId);
  } else if (key == "name") {
    name = BwJsonParsing::ToText(token);
  } else {
    Log::Error(BwUtils::F("{0} : {1} not decoded", key, BwJsonParsing::ToText(token)));
  }
}

void RuzedeZezoEntityBase::Fields(JsonFields& field) {
  field("id", id, limits::kId);
  field("name", name);
}

int RuzedeZezoEntityBase::WholeNumber(const JToken& cell, const JsonLimits& range,
                                      std::optional<int> ifEmpty) {
  // The fallback stands in for an empty cell and then passes the same check, so it too must lie in
  // the range. Both bounds are allowed: kId accepts -1 and 9999 but throws on 10000.
  const int number = ifEmpty ? BwJsonParsing::ToInt(cell, *ifEmpty) : BwJsonParsing::ToInt(cell);
  if (number < range.min || number > range.max) {
    throw JsonError(BwUtils::F("{0} is outside {1} to {2}", number, range.min, range.max));
  }
  return number;
}

}  // namespace morvaine
