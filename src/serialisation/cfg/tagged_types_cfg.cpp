/*
 * Keeps a process-wide map from base type to registry, and builds each registry's tables on
 * demand. Lookups of keys, types and tags go through Built, which rebuilds once the generation of
 * type registrations has moved on.
 */
#include "serialisation/cfg/tagged_types_cfg.h"

#include "engine/core/log.h"

namespace morvaine {
namespace {

std::map<const TypeInfo*, TaggedTypesCfg*>& Configs() {
  // Never destroyed: registries in other statics leave it while the process exits.
  static auto* const _configs = new std::map<const TypeInfo*, TaggedTypesCfg*>;
  return *_configs;
}

}  // namespace

TaggedTypesCfg::TaggedTypesCfg(const TypeInfo& coreType) : coreType_(coreType) {
  Configs()[&coreType_] = this;
}

TaggedTypesCfg::~TaggedTypesCfg() {
  // Matches by value, not by key: if a later registry has taken over the base type, its entry must
  // survive the end of this one.
  std::erase_if(Configs(), [this](const auto& entry) { return entry.second == this; });
}

TaggedTypesCfg& TaggedTypesCfg::GetOrCreate(const TypeInfo& coreType) {
  static std::vector<std::unique_ptr<TaggedTypesCfg>> created;
  // The constructor enters the new registry in the map, which is why the lookup below finds it;
  // `created` only owns it.
  if (!Configs().contains(&coreType)) created.push_back(std::make_unique<TaggedTypesCfg>(coreType));
  return *Configs()[&coreType];
}

const TaggedTypesCfg::Tables& TaggedTypesCfg::Built() const {
  if (tables_ && builtAt_ == TypeInfo::Generation()) return *tables_;
  // Rebuilt in place: what a caller holds of the tables stays valid.
  if (!tables_) tables_ = std::make_unique<Tables>();
  Tables& tables = *tables_;
  tables = Tables{};
  builtAt_ = TypeInfo::Generation();
  for (const TypeInfo* type : candidates_ ? *candidates_ : coreType_.DerivedTypes()) {
    const TaggedType& tagged = type->Tagged();
    if (tagged.tag.empty()) continue;
    const std::string& displayName = tagged.displayName.empty() ? tagged.tag : tagged.displayName;
    const auto [entry, isNew] = tables._dictionary.emplace(tagged.tag, type);
    if (!isNew) {
      Log::Error(fmt::format("Class {0} and class {1} both share the same tag {2}", displayName,
                             entry->second->FullName(), tagged.tag));
      continue;
    }
    // Taken after the duplicate check, so skipped classes leave no gap in the parallel lists: tags
    // a, b, a fill positions 0 and 1, and the third class gets none.
    const int position = static_cast<int>(tables._types.size());
    tables._disallowMultiplePerList.Set(position, !tagged.allowMultiplePerList);
    tables._keys.push_back(tagged.tag);
    tables._types.push_back(type);
    tables._displayNames.push_back(displayName);
  }
  if (replacedTypes_) tables._types = *replacedTypes_;
  return tables;
}

void TaggedTypesCfg::SetTypes(TypeList types) {
  if (tables_) {
    // Stored twice on purpose: the tables show the list at once, and `replacedTypes_` puts it back
    // after a rebuild.
    tables_->_types = types;
    replacedTypes_ = std::move(types);
  } else {
    candidates_ = std::move(types);
  }
}

int TaggedTypesCfg::IndexOf(const TypeInfo* type) const {
  const auto index = std::ranges::find(Types(), type) - Types().begin();
  // A replaced class list may be longer than the keys. With three types and two keys, the third
  // type gives -1, so Tag never reads past the keys.
  return index < std::ssize(Types()) && index < std::ssize(Keys()) ? static_cast<int>(index) : -1;
}

std::string_view TaggedTypesCfg::Tag(const TypeInfo& type) const {
  const int index = IndexOf(&type);
  return index < 0 ? std::string_view() : Keys()[index];
}

}  // namespace morvaine
