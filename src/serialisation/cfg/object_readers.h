#pragma once

// Readers that create, fill or convert whole objects.

#include <memory>
#include <string>
#include <string_view>

#include "serialisation/cfg/cfg_decoder.h"
#include "serialisation/cfg/cfg_encoder.h"
#include "serialisation/cfg/value_codecs.h"

namespace morvaine {
namespace cfg_detail {

[[noreturn]] void ThrowCannotCreate(const TypeInfo& type, const TypeInfo& wanted);
const TypeInfo* ClassOfTag(std::string_view tag, const TaggedTypesCfg& types);
ObjectReference AssetOfGuid(std::string_view guid);

/// Null for a class that is no `T` or cannot be created.
template <class T>
std::shared_ptr<T> TryCreate(const TypeInfo& type) {
  if constexpr (std::default_initializable<T>) {
    if (&type == &TypeOf<T>()) return std::make_shared<T>();  // needs no registration
  }
  return type.Create<T>();
}

template <class T>
std::shared_ptr<T> Create(const TypeInfo& type) {
  std::shared_ptr<T> object = TryCreate<T>(type);
  if (!object) ThrowCannotCreate(type, TypeOf<T>());
  return object;
}

/// Reads a whole text, also into a class whose `Decode(tag, data)` hides the other overload.
template <class T>
void DecodeWhole(T& object, std::string_view data) {
  if constexpr (std::derived_from<T, ICfg>) {
    static_cast<ICfg&>(object).Decode(data);
  } else {
    object.Decode(data);
  }
}

}  // namespace cfg_detail

namespace DecodeExtensions {

inline ICfgSerializeNestedReferences* Keeper() { return CfgEncoder::keeper; }
inline void SetKeeper(ICfgSerializeNestedReferences* keeper) { CfgEncoder::keeper = keeper; }

/// Passes every record to `dec(tag, data)`.
template <class Function>
void Decode_Delegate(std::string_view data, Function&& dec) {
  CfgDecoder(data).DecodeTagsFor(dec);
}

/// Reads a base class's records, stored under `tag`; the keeper holds those that `dec` rejects.
inline void Decode_Base(std::string_view data, const CfgDecoder::DecodeDelegate& dec,
                        IKeepUnrecognizedCfg& unrecognizedKeeper, std::string_view tag) {
  CfgDecoder(data).DecodeTagsFor(dec, unrecognizedKeeper, tag);
}

/// Passes every record to the object's `Decode(tag, data)`. Returns the object; null for none.
template <cfg_detail::ObjectOrHandle T>
ICfg* DecodeTagsFrom(T&& obj, std::string_view data) {
  ICfg* cfg = cfg_detail::Pointee(obj);
  if (cfg) CfgDecoder(data).DecodeTagsFor(*cfg);
  return cfg;
}

inline bool Decode_ifNotNull(ICfg* istd, std::string_view data) {
  if (istd) istd->Decode(data);
  return istd != nullptr;
}

/// A new object of class `childType`, decoded from the text. Throws `std::invalid_argument` unless
/// that class is a `T` that can be created.
template <class T>
std::shared_ptr<T> DecodeInto_Type(std::string_view data, const TypeInfo& childType) {
  std::shared_ptr<T> object = cfg_detail::Create<T>(childType);
  cfg_detail::DecodeWhole(*object, data);
  return object;
}

/// The same for a `T` that need not be an `ICfg`.
template <class T>
std::shared_ptr<T> TryDecodeInto_Type(std::string_view data, const TypeInfo& childType) {
  std::shared_ptr<T> object = cfg_detail::Create<T>(childType);
  Decode_ifNotNull(As<ICfg>(object.get()), data);
  return object;
}

/// A new `T` read from the text: a number, a text, a value with parts, an object, or a `shared_ptr`
/// to an object.
template <class T>
T DecodeInto(std::string_view data) {
  if constexpr (std::same_as<T, std::string>)
    return T(data);
  else if constexpr (std::same_as<T, bool>)
    return ToBool(data);
  else if constexpr (std::same_as<T, std::int32_t>)
    return ToInt(data);
  else if constexpr (std::same_as<T, std::uint32_t>)
    return ToUInt(data);
  else if constexpr (std::same_as<T, float>)
    return ToFloat(data);
  else if constexpr (std::is_enum_v<T>)
    return static_cast<T>(ToInt(data));
  else if constexpr (std::same_as<T, Vec2>)
    return ToVector2(data);
  else if constexpr (std::same_as<T, Vec3>)
    return ToVector3(data);
  else if constexpr (std::same_as<T, Vec4>)
    return ToVector4(data);
  else if constexpr (std::same_as<T, Quat>)
    return ToQuaternion(data);
  else if constexpr (std::same_as<T, Color>)
    return ToColor(data);
  else if constexpr (std::same_as<T, Rect>)
    return ToRect(data);
  else if constexpr (std::same_as<T, Mat4>)
    return ToMatrix4X4(data);
  else if constexpr (cfg_detail::kIsShared<T>) {
    return DecodeInto_Type<typename T::element_type>(data, TypeOf<typename T::element_type>());
  } else {
    T object{};
    cfg_detail::DecodeWhole(object, data);
    return object;
  }
}

/// Replaces `val` by a new one read from the text.
template <class T>
requires std::movable<T> T& DecodeInto(std::string_view data, T& val) {
  return val = DecodeInto<T>(data);
}

/// Reads into an existing object, with its references going through `referencesKeeper`.
inline bool DecodeInto(std::string_view data, ICfg* val,
                       ICfgSerializeNestedReferences* referencesKeeper) {
  const CfgReferencesScope scope(referencesKeeper);
  return Decode_ifNotNull(val, data);
}

template <class T>
T DecodeInto(std::string_view data, ICfgSerializeNestedReferences* referencesKeeper) {
  const CfgReferencesScope scope(referencesKeeper);
  return DecodeInto<T>(data);
}

template <class T>
requires std::movable<T> &&
    (!std::is_pointer_v<T>)T& DecodeInto(std::string_view data, T& val,
                                         ICfgSerializeNestedReferences* referencesKeeper) {
  return val = DecodeInto<T>(data, referencesKeeper);
}

/// Reads into the object's `ICfg`, or else the first one on its scene object. False for none.
template <class T>
bool TryDecodeInto(std::string_view data, T&& val,
                   ICfgSerializeNestedReferences* referencesKeeper = Keeper()) {
  return DecodeInto(data, cfg_detail::FindCfg(val), referencesKeeper);
}

/// A new `T`, read from the text if it is an `ICfg`.
template <class T>
std::shared_ptr<T> TryDecodeInto(std::string_view data) {
  return TryDecodeInto_Type<T>(data, TypeOf<T>());
}

/// Converts an object, which may be null, to another class by way of its Cfg text.
template <class T>
std::shared_ptr<T> TryDecodeInto(ICfg* ovj, const TypeInfo& childType) {
  if (!ovj) return cfg_detail::Create<T>(childType);
  return TryDecodeInto_Type<T>(ovj->Encode().ToString(), childType);
}

/// Reads what `Add_Abstract` wrote for one object. An unknown class tag, or no text, gives null.
template <class T>
void Decode(std::string_view data, std::shared_ptr<T>& val, const TaggedTypesCfg& typeList) {
  CfgDecoder cody(data);
  const TypeInfo* type = cfg_detail::ClassOfTag(cody.GetNextTag(), typeList);
  val = type ? DecodeInto_Type<T>(cody.GetData(), *type) : nullptr;
}

/// Reads what `Add_Reference` wrote into a `Ref` or `shared_ptr`, which stays as it is unless the
/// keeper has a live object of its class.
template <class Handle>
Handle& Decode(std::string_view data, Handle& val,
               ICfgSerializeNestedReferences* referencesKeeper) {
  if (referencesKeeper) referencesKeeper->ReferenceAt(ToInt(data)).CopyTo(val);
  return val;
}

template <class Handle>
Handle& Decode_Reference(std::string_view data, Handle& val) {
  return Decode(data, val, Keeper());
}

/// Reads what `Add_GUID` wrote. `val` stays as it is unless the asset is found.
template <class Handle>
void TryReplaceAssetByGuid(std::string_view data, Handle& val) {
  cfg_detail::AssetOfGuid(data).CopyTo(val);
}

}  // namespace DecodeExtensions
}  // namespace morvaine
