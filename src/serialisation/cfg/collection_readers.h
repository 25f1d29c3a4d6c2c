#pragma once

// Readers of lists, arrays and dictionaries. Each replaces the collection that it is given, and
// leaves it as it was when the text is malformed.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "serialisation/cfg/object_readers.h"

namespace morvaine {
namespace cfg_detail {

using RecordReader = std::function<void(std::string_view tag, std::string_view data)>;

/// The class at the position that the tag names; null for any other tag.
const TypeInfo* ClassOfTag(std::string_view tag, const TypeList& types);

/// Reads "_lstMeta" into `ld` and passes on the element records, inside "_lst" or beside it.
void ReadListWithMeta(std::string_view data, ListMetaData& ld, const RecordReader& readElement,
                      bool skipWrappedElements = false);

/// Files the record of an element that could not be read, so that it is written back.
void KeepUnrecognized(ListMetaData& ld, int index, std::string_view tag, std::string_view data);

/// The "len" of an array; throws `std::out_of_range` unless the text that follows could hold it.
std::size_t CheckedArrayLength(std::string_view data, std::size_t bytesLeft);
[[noreturn]] void ThrowArrayOverrun();
[[noreturn]] void ThrowDuplicateKey(std::string_view tag);

template <class T>
const TypeList* DerivedClassesOfElement() {
  if constexpr (kIsShared<T>) return StdExtensions::TryGetDerivedClasses<PointeeType<T>>();
  return nullptr;
}

}  // namespace cfg_detail

namespace DecodeExtensions {

/// The classes of a polymorphic list: a `TypeList`, by position, or a `TaggedTypesCfg`, by tag.
template <class T>
concept ElementClasses = std::same_as<T, TypeList> || std::same_as<T, TaggedTypesCfg>;

/// One element; null for "null" and for an unknown class. "e" is a `TypeList`'s first class.
template <class T, ElementClasses Classes>
std::shared_ptr<T> Decode(std::string_view tagAsTypeIndex, std::string_view data,
                          const Classes& types) {
  if (tagAsTypeIndex == CfgEncoder::NullTag) return nullptr;
  if (std::same_as<Classes, TypeList> && tagAsTypeIndex == CfgEncoder::ListElementTag) {
    tagAsTypeIndex = "0";
  }
  const TypeInfo* type = cfg_detail::ClassOfTag(tagAsTypeIndex, types);
  return type ? DecodeInto_Type<T>(data, *type) : nullptr;
}

/// The element at `index` of a list with metadata, which keeps the record of an unknown class.
template <class T, ElementClasses Classes>
std::shared_ptr<T> Decode(std::string_view tagAsTypeIndex, std::string_view data,
                          const Classes& types, ListMetaData& ld, int index) {
  if (tagAsTypeIndex == CfgEncoder::NullTag) return nullptr;
  const TypeInfo* type = cfg_detail::ClassOfTag(tagAsTypeIndex, types);
  if (type) return DecodeInto_Type<T>(data, *type);
  cfg_detail::KeepUnrecognized(ld, index, tagAsTypeIndex, data);
  return nullptr;
}

/// Either of the above for the record whose tag the decoder has just read.
template <class T, class... Rest>
std::shared_ptr<T> DecodeData(CfgDecoder& cody, Rest&&... rest) {
  return Decode<T>(cody.CurrentTag(), cody.GetData(), rest...);
}

template <class T>
std::vector<T>& Decode_List(std::string_view data, std::vector<T>& list);

/// One element of a plain list. Its tag counts only when its class has a `DerivedList`.
template <class T>
T DecodeElement(std::string_view tag, std::string_view data) {
  if constexpr (cfg_detail::List<T>) {
    T inner;
    Decode_List(data, inner);
    return inner;
  } else {
    if constexpr (cfg_detail::kIsShared<T>) {
      if (const TypeList* types = cfg_detail::DerivedClassesOfElement<T>()) {
        return Decode<typename T::element_type>(tag, data, *types);
      }
    }
    return DecodeInto<T>(data);
  }
}

/// A list of anything that `DecodeInto` reads, or of such lists.
template <class T>
std::vector<T>& Decode_List(std::string_view data, std::vector<T>& list) {
  CfgDecoder cody(data);
  std::vector<T> read;
  read.reserve(cody.CountRemainingRecords());  // cheaper than regrowing a long list
  for (std::string_view tag, element; cody.GotNextRecord(tag, element);) {
    read.push_back(DecodeElement<T>(tag, element));
  }
  return list = std::move(read);
}

template <class T>
auto& Decode_ListOfList(std::string_view data, std::vector<std::vector<T>>& lists) {
  return Decode_List(data, lists);
}

/// A list whose elements are stored under their class tags.
template <class T>
auto& Decode_List(std::string_view data, std::vector<std::shared_ptr<T>>& list,
                  const TaggedTypesCfg& tps) {
  std::vector<std::shared_ptr<T>> read;
  CfgDecoder cody(data);
  while (cody.GotNextTag()) read.push_back(DecodeData<T>(cody, tps));
  return list = std::move(read);
}

/// A polymorphic list beside its metadata.
template <class T, ElementClasses Classes>
auto& Decode_List(std::string_view data, std::vector<std::shared_ptr<T>>& list, ListMetaData& ld,
                  const Classes& tps, bool skipWrappedElements = false) {
  std::vector<std::shared_ptr<T>> read;
  const auto readElement = [&](std::string_view tag, std::string_view element) {
    read.push_back(Decode<T>(tag, element, tps, ld, static_cast<int>(read.size())));
  };
  cfg_detail::ReadListWithMeta(data, ld, readElement, skipWrappedElements);
  return list = std::move(read);
}

/// A list beside its metadata.
template <class T>
std::vector<T>& Decode_List(std::string_view data, std::vector<T>& list, ListMetaData& ld) {
  if constexpr (cfg_detail::kIsShared<T>) {
    const TypeList* types = cfg_detail::DerivedClassesOfElement<T>();
    if (types) return Decode_List(data, list, ld, *types);
  }
  std::vector<T> read;
  cfg_detail::ReadListWithMeta(data, ld, [&](std::string_view, std::string_view element) {
    read.push_back(DecodeInto<T>(element));
  });
  return list = std::move(read);
}

/// A list beside its metadata, read only through the element class's `DerivedList`.
template <class T>
auto& Decode_List_Derived(std::string_view data, std::vector<std::shared_ptr<T>>& list,
                          ListMetaData& ld) {
  const TypeList* types = StdExtensions::TryGetDerivedClasses<T>();
  return Decode_List(data, list, ld, types ? *types : TypeList{}, types == nullptr);
}

/// Any `Decode_List`, with the elements' references going through `referencesKeeper`.
template <class T, class... Rest>
std::vector<T>& Decode_List(std::string_view data, std::vector<T>& list,
                            ICfgSerializeNestedReferences* referencesKeeper, Rest&&... rest) {
  const CfgReferencesScope scope(referencesKeeper);
  return Decode_List(data, list, rest...);
}

/// Reads what `Add_Array` wrote. Throws `std::out_of_range` for a "len" that is negative, more
/// than the text could hold, or less than the number of elements.
template <class T>
std::vector<T>& Decode_Array(std::string_view data, std::vector<T>& array) {
  const auto blank = [] {
    if constexpr (std::same_as<T, Mat4>)
      return Mat4(0);
    else
      return T{};
  };
  std::vector<T> read;
  std::optional<std::size_t> length;
  std::size_t beforeLength = 0;  // "len" starts a new array, without the elements read so far
  CfgDecoder cody(data);
  for (std::string_view tag, element; cody.GotNextRecord(tag, element);) {
    if (tag == CfgEncoder::ArrayLengthTag) {
      length = cfg_detail::CheckedArrayLength(element, cody.Remaining());
      beforeLength = read.size();
      continue;
    }
    if (length && read.size() >= *length) cfg_detail::ThrowArrayOverrun();
    read.push_back(tag == CfgEncoder::NullTag ? blank() : DecodeElement<T>(tag, element));
  }
  for (std::size_t i = 0; i < beforeLength; ++i) read[i] = blank();
  if (length) read.resize(*length, blank());
  return array = std::move(read);
}

/// Keys are integers or texts. A key that occurs twice throws `std::invalid_argument`.
template <cfg_detail::Dictionary D>
D& Decode_Dictionary(std::string_view data, D& dictionary) {
  D read;
  CfgDecoder(data).DecodeTagsFor([&](std::string_view tag, std::string_view value) {
    auto key = DecodeInto<typename D::key_type>(tag);
    if (read.contains(key)) cfg_detail::ThrowDuplicateKey(tag);
    read[key] = DecodeInto<typename D::mapped_type>(value);
  });
  return dictionary = std::move(read);
}

/// Reads what `Add_References` wrote; null where the keeper has nothing, empty without a keeper.
template <class Handle>
std::vector<Handle>& Decode_References(std::string_view data, std::vector<Handle>& list,
                                       ICfgSerializeNestedReferences* referencesKeeper = Keeper()) {
  std::vector<std::int32_t> indexes;
  if (referencesKeeper) Decode_List(data, indexes);
  list.assign(indexes.size(), Handle{});
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    referencesKeeper->ReferenceAt(indexes[i]).CopyTo(list[i]);
  }
  return list;
}

/// Reads record after record into the existing elements, for as long as both last.
template <class T>
void TryDecode_IntoList_Elements(std::string_view data, std::vector<T>& val) {
  CfgDecoder cody(data);
  for (std::size_t i = 0; i < val.size() && cody.GotNextTag(); ++i) {
    TryDecodeInto(cody.GetData(), val[i]);
  }
}

/// The same beside metadata, which keeps the records that no element can take.
template <class T>
std::vector<T>& TryDecode_IntoList_Elements(std::string_view data, std::vector<T>& l,
                                            ListMetaData& ld) {
  int index = 0;
  cfg_detail::ReadListWithMeta(data, ld, [&](std::string_view tag, std::string_view element) {
    if (index >= std::ssize(l) || !TryDecodeInto(element, l[index])) {
      cfg_detail::KeepUnrecognized(ld, index, tag, element);
    }
    ++index;
  });
  return l;
}

}  // namespace DecodeExtensions
}  // namespace morvaine
