#include "serialisation/cfg/cfg_encoder.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "serialisation/cfg/cfg_numbers.h"
#include "serialisation/cfg/list_meta_data.h"
#include "serialisation/cfg/unrecognized_tags_list.h"
#include "utilities/bw_engine/editor_services.h"
#include "utilities/bw_engine/objects.h"
#include "utilities/loop_lock.h"
#include "utilities/text.h"

namespace morvaine {
namespace {

constexpr float kEpsilon = std::bit_cast<float>(std::uint32_t{100});
constexpr std::size_t kMaxLengthDigits = 20;

std::size_t UnitsOf(std::string_view text) {
  unsigned char bits = 0;
  for (const char c : text) bits |= static_cast<unsigned char>(c);
  return bits < 0x80 ? text.size() : Utf8::Utf16Length(text);
}

/// Writes the value and the separator; returns the new end.
char* AppendSplit(char* out, std::string_view value) {
  out = std::copy(value.begin(), value.end(), out);
  *out = CfgEncoder::Splitter;
  return out + 1;
}

int ClassIndexOf(const ICfg& object, const TypeList& types) {
  const auto found = std::ranges::find(types, &TypeOf(object));
  return found == types.end() ? -1 : static_cast<int>(found - types.begin());
}

}  // namespace

CfgEncoder& CfgEncoder::operator=(const CfgEncoder& other) {
  if (this == &other) return *this;
  _builder.resize(other._builder.size());
  std::memcpy(_builder.data(), other._builder.data(), _builder.size());
  units_ = other.units_;
  _toUnlock = other._toUnlock;
  none_ = other.none_;
  return *this;
}

CfgEncoder CfgEncoder::None() {
  CfgEncoder cody;
  cody.none_ = true;
  return cody;
}

std::string_view CfgEncoder::TakeText() const {
  if (_toUnlock) *_toUnlock = false;
  return {_builder.data(), _builder.size()};
}

std::string CfgEncoder::ToString() const { return std::string(TakeText()); }

CfgEncoder& CfgEncoder::Lock(UnrecognizedTagsList& tags) {
  _toUnlock = std::make_shared<bool>(true);
  tags.locked = _toUnlock;
  return *this;
}

float CfgEncoder::RoundTo6Dec(float val) {
  const float millionths = val * 1e6f;
  return std::isfinite(millionths) ? std::rint(millionths) * 1e-6f : val;
}

bool CfgEncoder::IsBadTag(Tag tag) {
  if (!tag.empty() && std::ranges::find(tag, Splitter) == tag.end()) return false;
  Log::Error(fmt::format("Cfg tag [{}] is empty or holds a '|'; its record is left out", tag));
  return true;
}

std::optional<CfgEncoder::OpenedRecord> CfgEncoder::OpenRecord(Tag tag) {
  if (IsBadTag(tag)) return std::nullopt;
  // Room for a length of two digits, which most nested records have.
  const std::size_t start = _builder.size();
  const OpenedRecord record{start + tag.size() + 1, 2, units_, UnitsOf(tag)};
  _builder.resize(record.lengthAt + record.lengthRoom + 1);
  AppendSplit(_builder.data() + start, tag);
  _builder.data()[record.lengthAt + record.lengthRoom] = Splitter;
  return record;
}

CfgEncoder& CfgEncoder::CloseRecord(const OpenedRecord& record) {
  const std::size_t dataUnits = units_ - record.unitsBefore;
  char digits[kMaxLengthDigits];
  const std::size_t length = static_cast<std::size_t>(
      std::to_chars(digits, digits + kMaxLengthDigits, dataUnits).ptr - digits);
  if (length != record.lengthRoom) {
    const std::size_t dataAt = record.lengthAt + record.lengthRoom + 1;
    const std::size_t dataBytes = _builder.size() - dataAt;
    if (length > record.lengthRoom) _builder.resize(_builder.size() + length - record.lengthRoom);
    char* const text = _builder.data();
    std::memmove(text + record.lengthAt + length + 1, text + dataAt, dataBytes);
    _builder.resize(record.lengthAt + length + 1 + dataBytes);
    text[record.lengthAt + length] = Splitter;
  }
  std::memcpy(_builder.data() + record.lengthAt, digits, length);
  _builder.push_back(Splitter);
  units_ = record.unitsBefore + record.tagUnits + length + dataUnits + 3;
  return *this;
}

CfgEncoder& CfgEncoder::AppendRecord(Tag tag, std::string_view data, std::size_t dataUnits) {
  if (IsBadTag(tag)) return *this;
  const std::size_t start = _builder.size();
  _builder.resize(start + tag.size() + kMaxLengthDigits + data.size() + 3);
  char* const length = AppendSplit(_builder.data() + start, tag);
  char* out = std::to_chars(length, length + kMaxLengthDigits, dataUnits).ptr;
  units_ += UnitsOf(tag) + static_cast<std::size_t>(out - length) + dataUnits + 3;
  *out++ = Splitter;
  out = AppendSplit(out, data);
  _builder.resize(static_cast<std::size_t>(out - _builder.data()));
  return *this;
}

CfgEncoder& CfgEncoder::Add_String(Tag tag, std::string_view data) {
  return AppendRecord(tag, data, UnitsOf(data));
}

CfgEncoder& CfgEncoder::Add(Tag tag, std::int32_t val) {
  const fmt::format_int text(val);
  return AppendRecord(tag, {text.data(), text.size()}, text.size());
}

CfgEncoder& CfgEncoder::Add(Tag tag, std::uint32_t val) {
  const fmt::format_int text(val);
  return AppendRecord(tag, {text.data(), text.size()}, text.size());
}

CfgEncoder& CfgEncoder::Add(Tag tag, float val) {
  cfg_numbers::Buffer buffer;
  const std::string_view text = cfg_numbers::FormatFloat(val, buffer);
  return AppendRecord(tag, text, text.size());
}

CfgEncoder& CfgEncoder::Add(Tag tag, float val, int precision) {
  return Add(tag, DeRader::RoundTo(val, precision));
}

CfgEncoder& CfgEncoder::Add_IfNotZero(Tag tag, float val, float precision) {
  return std::abs(val) > precision ? Add(tag, val) : *this;
}

CfgEncoder& CfgEncoder::Add_IfNotEpsilon(Tag tag, float val) {
  return std::abs(val) > kEpsilon ? Add(tag, RoundTo6Dec(val)) : *this;
}

CfgEncoder& CfgEncoder::Add(Tag tag, const CfgEncoder& cody) {
  if (cody.IsNone()) return *this;
  if (&cody == this) return Add_String(tag, ToString());
  return AppendRecord(tag, cody.TakeText(), cody.units_);
}

CfgEncoder& CfgEncoder::AddGuarded(Tag tag, ICfg* other) {
  if (!other) return *this;
  ICfgSafeEncoding* safe = As<ICfgSafeEncoding>(other);
  if (!safe) return Add(tag, other->Encode());
  LoopLock& lock = safe->GetLoopLock();
  if (!lock.Unlocked()) {
    Log::Error("Infinite encoding loop detected");
    return *this;
  }
  const auto held = lock.Lock();
  return Add(tag, other->Encode());
}

CfgEncoder& CfgEncoder::AddTagged(Tag tag, IGotClassTag* object) {
  return object ? Add(tag, CfgEncoder().Add(object->ClassTag(), object->Encode())) : *this;
}

CfgEncoder& CfgEncoder::Add_Reference(Tag tag, const ObjectReference& obj,
                                      Keeper* referencesKeeper) {
  if (!referencesKeeper || !obj.Get()) return *this;
  return Add_IfNotNegative(tag, referencesKeeper->GetReferenceIndex(obj));
}

CfgEncoder& CfgEncoder::Add_GUID(Tag tag, const ObjectReference& obj) {
  return Add_IfNotEmpty(tag, BwEngine::GetGuid(obj.Get()));
}

bool CfgEncoder::AddElement(ICfg* element, const TypeList* types) {
  const std::size_t before = _builder.size();
  if (types) {
    Add(element, *types);
  } else if (element) {
    Add(ListElementTag, element->Encode());
  } else {
    Add_String(NullTag, {});
  }
  return _builder.size() > before;
}

CfgEncoder& CfgEncoder::Add(ICfg* v, const TypeList& types) {
  if (!v) return Add_String(NullTag, {});
  const int classIndex = ClassIndexOf(*v, types);
  return Add(classIndex < 0 ? UnrecognizedTag : std::to_string(classIndex), v->Encode());
}

CfgEncoder& CfgEncoder::AddMissingElement(const ListMetaData& ld, int index) {
  const ElementData* kept = ld[index];
  if (!kept || !kept->unrecognized) return Add_String(NullTag, {});
  const std::string& tag = kept->unrecognizedUnderTag;
  if (tag.empty() || tag == UnrecognizedTag) {
    return Add_String(UnrecognizedTag, UnrecognizedPlaceholder);
  }
  return Add_String(tag, kept->stdDta);
}

CfgEncoder& CfgEncoder::Add(ICfg* val, const TypeList& types, ListMetaData& ld, int index) {
  if (!val) return AddMissingElement(ld, index);
  const int classIndex = ClassIndexOf(*val, types);
  if (classIndex < 0) {
    std::string text = val->Encode().ToString();
    ElementData& kept = ld.elementDatas[index];
    kept.unrecognized = true;
    kept.stdDta = std::move(text);
    return Add_String(UnrecognizedTag, UnrecognizedPlaceholder);
  }
  if (ElementData* kept = ld[index]) kept->SetRecognized();
  return Add(std::to_string(classIndex), val->Encode());
}

CfgEncoder& CfgEncoder::Add_Abstract(IGotClassTag* val, ListMetaData& ld, int index) {
  if (!val) return AddMissingElement(ld, index);
  if (ElementData* kept = ld[index]) kept->SetRecognized();
  return AddGuarded(val->ClassTag(), val);
}

CfgEncoder& CfgEncoder::AddWithMeta(Tag tag, std::span<ICfg* const> list, const TypeList* types,
                                    ListMetaData& ld) {
  CfgEncoder elements;  // before the metadata, which the element rule may write to
  for (int i = 0; i < std::ssize(list); ++i) {
    if (types) {
      elements.Add(list[i], *types, ld, i);
    } else if (list[i]) {
      elements.AddGuarded(ListElementTag, list[i]);
    } else {
      elements.Add_String(NullTag, {});
    }
  }
  return Add(tag, CfgEncoder().Add(ListMetaTag, ld).Add(ListTag, elements));
}

CfgEncoder& CfgEncoder::AddTaggedList(Tag tag, std::span<IGotClassTag* const> list,
                                      ListMetaData* ld) {
  CfgEncoder elements;
  for (int i = 0; i < std::ssize(list); ++i) {
    if (ld) {
      elements.Add_Abstract(list[i], *ld, i);
    } else if (list[i]) {
      elements.AddGuarded(list[i]->ClassTag(), list[i]);
    } else {
      elements.Add_String(NullTag, {});
    }
  }
  if (ld) return Add(tag, CfgEncoder().Add(ListMetaTag, ld).Add(ListTag, elements));
  return list.empty() ? *this : Add(tag, elements);
}

CfgEncoder EncodeExtensions::Encode(ICfg& cfg, ICfgSerializeNestedReferences* keeper) {
  const CfgReferencesScope scope(keeper);
  return cfg.Encode();
}

ICfg* cfg_detail::FindCfgComponent(Object& object) {
  return BwEngine::TryGet_fromObj<ICfg>(&object);
}

}  // namespace morvaine
