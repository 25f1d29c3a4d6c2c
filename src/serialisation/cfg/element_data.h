#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "serialisation/cfg/abstract_cfg.h"
#include "serialisation/cfg/object_readers.h"
#include "serialisation/cfg/tagged_types_cfg.h"
#include "utilities/display_name.h"
#include "utilities/interfaces.h"
#include "utilities/ordered_map.h"

namespace morvaine {

/// What a list's metadata knows about one position: the element's name and selection, the record
/// of an element whose class is unknown, and the text that it had under each earlier class.
class ElementData : public AbstractCfg, public IKRIN, public IGotName {
 public:
  /// Whether the list editor offers to explore an element's encoding.
  static inline bool enableEnterInspectEncoding = false;

  /// Forgets the kept record.
  ElementData& SetRecognized();
  /// Keeps the record of an element whose class is unknown.
  void Unrecognized(std::string tag, std::string data);

  /// Replaces `obj`, which may be null, by an object of `newType`. That reads what it last held
  /// under that class, and then the old object's text. With `keepTypeConfig` the old object's text
  /// is remembered under its class tag.
  template <class T>
  void ChangeType(std::shared_ptr<T>& obj, const TypeInfo& newType,
                  const TaggedTypesCfg& taggedTypes, bool keepTypeConfig = false) {
    std::shared_ptr<T> created = cfg_detail::Create<T>(newType);
    HandOver(As<ICfg>(obj.get()), As<ICfg>(created.get()), taggedTypes.Tag(newType),
             keepTypeConfig);
    obj = std::move(created);
  }

  /// Takes the element's display name.
  template <class T>
  void Save(const T& el) {
    name = GetNameForInspector(el);
  }

  /// Sets a `Ref` or `shared_ptr` to the asset that `_guid` names, or to null. True if there is
  /// one.
  template <class Handle>
  bool TryGetByGuid(Handle& field) const {
    field = {};
    const ObjectReference asset = FindAsset();
    asset.CopyTo(field);
    return asset.Get() != nullptr;
  }

  bool IsDefault() const override;
  CfgEncoder Encode() override;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string newName) override { name = std::move(newName); }
  bool Inspect() override;

  /// Draws a choice among the classes of `all`, and changes `obj` to the chosen one.
  template <class T>
  bool SelectType(std::shared_ptr<T>& obj, const TaggedTypesCfg* all, bool keepTypeConfig = false) {
    const TypeInfo* type = obj ? &TypeOf(*obj) : nullptr;
    if (!SelectClass(type, all)) return false;
    ChangeType(obj, *type, *all, keepTypeConfig);
    return true;
  }

  /// Draws the row of an element in place of the element.
  template <class Handle>
  bool KRIN_inList(Handle& obj, int /*ind*/, int& /*edited*/) {
    using T = cfg_detail::PointeeType<Handle>;
    if constexpr (std::derived_from<T, Object>) {
      return KRIN_inList_Obj(obj);
    } else {
      WriteKeptNames();
      if constexpr (cfg_detail::kIsShared<Handle>) {
        if (As<IGotClassTag>(obj.get())) SelectType(obj, TaggedTypesCfg::TryGetOrCreate<T>());
      }
      return false;
    }
  }
  bool KRIN_inList_Obj(const ObjectReference& field);

  std::string name;
  /// The class of the component that `_guid` refers to, when that names a scene object.
  std::string componentType;
  /// The text of the element that was not recognised.
  std::string stdDta;
  std::string _guid;
  bool unrecognized = false;
  std::string unrecognizedUnderTag;
  bool selected = false;

 private:
  void HandOver(ICfg* previous, ICfg* created, std::string_view newTag, bool keepTypeConfig);
  ObjectReference FindAsset() const;
  static bool SelectClass(const TypeInfo*& type, const TaggedTypesCfg* all);
  void WriteUnrecognizedTag() const;
  void WriteKeptNames() const;

  /// Cfg text by class tag.
  OrderedMap<std::string, std::string> _perTypeConfig;
};

}  // namespace morvaine
