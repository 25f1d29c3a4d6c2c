/*
 * Groups registered classes under their bases and keeps records attached to classes. The records
 * live in one map for the whole program, keyed by class and record type, so a class can hold one
 * of each kind.
 */
#include "utilities/type_queries.h"

#include <map>
#include <set>
#include <typeindex>
#include <utility>

namespace morvaine::DeRader {
namespace {

using AttributeKey = std::pair<const TypeInfo*, std::type_index>;

std::map<AttributeKey, std::any>& Attributes() {
  static std::map<AttributeKey, std::any> attributes;
  return attributes;
}

}  // namespace

std::vector<std::vector<const TypeInfo*>> GetAllChildTypesOf(
    std::span<const TypeInfo* const> baseTypes) {
  std::vector<std::vector<const TypeInfo*>> families;
  // Shared by all bases: a class below both the first and the second is listed under the first
  // only. The second still gets its own list, even if empty, so results line up with `baseTypes`.
  std::set<const TypeInfo*> placed;
  for (const TypeInfo* base : baseTypes) {
    auto& family = families.emplace_back();
    for (const TypeInfo* type : GetAllChildTypes(*base)) {
      if (placed.insert(type).second) family.push_back(type);
    }
  }
  return families;
}

void SetClassAttribute(const TypeInfo& type, std::any attribute) {
  // The kind is read before the move, after which `attribute` need no longer tell it.
  const AttributeKey key(&type, attribute.type());
  Attributes()[key] = std::move(attribute);
}

const std::any* FindClassAttribute(const TypeInfo& type, const std::type_info& kind, bool inherit) {
  // Without `inherit` the loop ends after the class itself.
  for (const TypeInfo* level = &type; level; level = inherit ? level->Base() : nullptr) {
    const auto found = Attributes().find({level, kind});
    if (found != Attributes().end()) return &found->second;
  }
  return nullptr;
}

}  // namespace morvaine::DeRader
