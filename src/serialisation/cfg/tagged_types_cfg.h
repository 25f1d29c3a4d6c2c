#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "serialisation/cfg/cfg_traits.h"
#include "serialisation/cfg/countless_bool.h"

namespace morvaine {

/// The tagged subclasses of one base, in the order of their `RegisterType` calls:
///
///     RegisterType<Blur, Module>({.tag = "blr", .displayName = "Blur"});
///
/// It is built once, on its first use, so register the whole family before that. A second class
/// with the same tag is logged and left out.
class TaggedTypesCfg {
 public:
  using TypesByTag = std::map<std::string, const TypeInfo*, std::less<>>;

  /// Becomes the registry that `TryGetOrCreate` gives for the type, for as long as it lives.
  explicit TaggedTypesCfg(const TypeInfo& coreType);
  TaggedTypesCfg(const TaggedTypesCfg&) = delete;
  TaggedTypesCfg& operator=(const TaggedTypesCfg&) = delete;
  ~TaggedTypesCfg();

  /// Null unless `T` is an `IGotClassTag`.
  template <class T>
  static TaggedTypesCfg* TryGetOrCreate() {
    return std::derived_from<T, IGotClassTag> ? &GetOrCreate(TypeOf<T>()) : nullptr;
  }

  const TypeInfo& CoreType() const { return coreType_; }
  const TypesByTag& TaggedTypes() const { return Built()._dictionary; }
  /// These three are parallel.
  const std::vector<std::string>& Keys() const { return Built()._keys; }
  const TypeList& Types() const { return Built()._types; }
  const std::vector<std::string>& DisplayNames() const { return Built()._displayNames; }

  /// Before the first use, the candidates in place of all subclasses. Later, only the class list.
  /// The tables follow a change of the registrations, keeping this list.
  void SetTypes(TypeList types);

  /// Empty for a class that is not in the registry.
  std::string_view Tag(const TypeInfo& type) const;

  /// False when the class at that position is allowed once a list, and the list has it already.
  template <class T>
  bool CanAdd(int typeIndex, const std::vector<T>& toList) const {
    const TypeInfo* type = Types().at(typeIndex);
    return !Built()._disallowMultiplePerList[typeIndex] ||
           std::ranges::none_of(toList, [&](const T& element) {
             const auto* object = cfg_detail::Pointee(element);
             return object && &TypeOf(*object) == type;
           });
  }

  auto begin() const { return Types().begin(); }
  auto end() const { return Types().end(); }

  /// A drop-down of the classes; `type` may be null.
  bool Select(const TypeInfo*& type) const;

 private:
  struct Tables {
    std::vector<std::string> _keys;
    TypeList _types;
    std::vector<std::string> _displayNames;
    CountlessBool _disallowMultiplePerList;
    TypesByTag _dictionary;
  };

  static TaggedTypesCfg& GetOrCreate(const TypeInfo& coreType);
  const Tables& Built() const;
  /// -1 for a class that is not in the registry.
  int IndexOf(const TypeInfo* type) const;

  const TypeInfo& coreType_;
  std::optional<TypeList> candidates_;
  std::optional<TypeList> replacedTypes_;  ///< Set after the first use.
  mutable std::unique_ptr<Tables> tables_;
  mutable uint64_t builtAt_ = 0;  ///< The registrations' generation that the tables show.
};

}  // namespace morvaine
