#include "serialisation/cfg/cfg_encoder.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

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

constexpr std::size_t kMaxLengthDigits = 20;
/// The bytes that a number's text is copied in, whatever its length: no number text is longer.
constexpr std::size_t kNumberRoom = 16;
static_assert(sizeof(cfg_numbers::Buffer) >= kNumberRoom);

constexpr std::uint64_t kEachByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

template <class Word>
Word LoadWord(const char* from) {
  Word word;
  std::memcpy(&word, from, sizeof word);
  return word;
}

template <class Word>
void CopyWord(char* to, const char* from) {
  const Word word = LoadWord<Word>(from);
  std::memcpy(to, &word, sizeof word);
}

/// The bytes of a text of at most 8, in a word whose bytes above them are 0; read without a loop
/// and without reading past the text.
[[gnu::always_inline]] inline std::uint64_t LoadShort(const char* from, std::size_t count) {
  if (count >= 4) {
    const std::uint64_t last = LoadWord<std::uint32_t>(from + count - 4);
    return LoadWord<std::uint32_t>(from) | (last << (8 * (count - 4)));
  }
  if (count == 0) return 0;
  const auto at = [from](std::size_t i) {
    return std::uint64_t{static_cast<unsigned char>(from[i])} << (8 * i);
  };
  return at(0) | at(count / 2) | at(count - 1);
}

/// The high bits of every byte of a text ORed together, 8 bytes at a time.
[[gnu::always_inline]] inline std::uint64_t HighBitsOf(std::string_view text) {
  if (text.size() <= sizeof(std::uint64_t)) return LoadShort(text.data(), text.size()) & kHighBits;
  std::uint64_t bits = LoadWord<std::uint64_t>(text.data() + text.size() - sizeof bits);
  for (std::size_t at = 0; at + sizeof bits < text.size(); at += sizeof bits) {
    bits |= LoadWord<std::uint64_t>(text.data() + at);
  }
  return bits & kHighBits;
}

std::size_t UnitsOf(std::string_view text) {
  return HighBitsOf(text) == 0 ? text.size() : Utf8::Utf16Length(text);
}

/// The bytes of a word that are splitters, each marked by its high bit. The 0 bytes that
/// `LoadShort` puts above a text are none: a byte is one when it and the splitter differ in no bit,
/// which the high bit of the sum below tells exactly.
[[gnu::always_inline]] inline std::uint64_t SplittersIn(std::uint64_t word) {
  const std::uint64_t other = word ^ (kEachByte * CfgEncoder::Splitter);
  return ~(((other & ~kHighBits) + ~kHighBits) | other | ~kHighBits);
}

/// Writes a tag and the separator at `out`, where there is room for 8 bytes at least; returns the
/// new end, or null for a tag that is empty or holds a splitter. `units` becomes the tag's length
/// in UTF-16. Most tags are short, and are checked and written as one word.
[[gnu::always_inline]] inline char* WriteTag(char* out, std::string_view tag, std::size_t& units) {
  if (tag.size() - 1 < sizeof(std::uint64_t)) {
    const std::uint64_t word = LoadShort(tag.data(), tag.size());
    if (SplittersIn(word) != 0) return nullptr;
    units = (word & kHighBits) == 0 ? tag.size() : Utf8::Utf16Length(tag);
    std::memcpy(out, &word, sizeof word);
    out[tag.size()] = CfgEncoder::Splitter;
    return out + tag.size() + 1;
  }
  if (!CfgEncoder::IsWritableTag(tag)) return nullptr;
  units = UnitsOf(tag);
  std::memcpy(out, tag.data(), tag.size());
  out[tag.size()] = CfgEncoder::Splitter;
  return out + tag.size() + 1;
}

/// Copies `count` bytes and returns the new end. Tags, numbers and short texts are copied in two
/// overlapping words each, and the texts of small objects sixteen bytes at a time, without a call.
[[gnu::always_inline]] inline char* CopyBytes(char* to, const char* from, std::size_t count) {
  if (count > 16) {
    if (count > 128) {
      std::memcpy(to, from, count);
      return to + count;
    }
    for (std::size_t at = 0; at + 16 < count; at += 16) {
      CopyWord<std::uint64_t>(to + at, from + at);
      CopyWord<std::uint64_t>(to + at + 8, from + at + 8);
    }
    CopyWord<std::uint64_t>(to + count - 16, from + count - 16);
    CopyWord<std::uint64_t>(to + count - 8, from + count - 8);
  } else if (count >= 8) {
    CopyWord<std::uint64_t>(to, from);
    CopyWord<std::uint64_t>(to + count - 8, from + count - 8);
  } else if (count >= 4) {
    CopyWord<std::uint32_t>(to, from);
    CopyWord<std::uint32_t>(to + count - 4, from + count - 4);
  } else if (count > 0) {
    to[0] = from[0];
    to[count / 2] = from[count / 2];
    to[count - 1] = from[count - 1];
  }
  return to + count;
}

/// Writes the value and the separator; returns the new end.
[[gnu::always_inline]] inline char* AppendSplit(char* out, std::string_view value) {
  out = CopyBytes(out, value.data(), value.size());
  *out = CfgEncoder::Splitter;
  return out + 1;
}

/// Writes a record's length and returns the new end; most have one or two digits.
[[gnu::always_inline]] inline char* WriteLength(char* out, std::size_t units) {
  if (units < 10) {
    *out = static_cast<char>('0' + units);
    return out + 1;
  }
  if (units < 100) {
    out[0] = static_cast<char>('0' + units / 10);
    out[1] = static_cast<char>('0' + units % 10);
    return out + 2;
  }
  return std::to_chars(out, out + kMaxLengthDigits, units).ptr;
}

[[gnu::cold, gnu::noinline]] void ReportBadTag(std::string_view tag) {
  Log::Error(fmt::format("Cfg tag [{}] is empty or holds a '|'; its record is left out", tag));
}

int ClassIndexOf(const ICfg& object, const TypeList& types) {
  const auto found = std::ranges::find(types, &TypeOf(object));
  return found == types.end() ? -1 : static_cast<int>(found - types.begin());
}

}  // namespace

namespace {

/// The largest block that a text on this thread let go, for the next long one: a big mesh's text
/// is written again for every step that can be undone, and a block fresh from the system has each
/// of its pages faulted in anew, which costs more than writing the text. Trivially destructible,
/// so that a text let go late in the thread's end still finds it, closed by then.
struct SpareBlock {
  /// The least block worth keeping, below which the allocator reuses blocks itself.
  static constexpr std::size_t kFrom = 256 << 10;
  /// The most that is kept.
  static constexpr std::size_t kAtMost = 64 << 20;

  char* start;
  std::size_t bytes;
  bool closed;
};

constinit thread_local SpareBlock spare{};

/// Frees the spare block as the thread ends.
struct SpareBlockRelease {
  SpareBlockRelease() = default;
  SpareBlockRelease(const SpareBlockRelease&) = delete;
  SpareBlockRelease& operator=(const SpareBlockRelease&) = delete;
  ~SpareBlockRelease() {
    std::free(std::exchange(spare.start, nullptr));
    spare.bytes = 0;
    spare.closed = true;
  }
};

/// Keeps a block of `bytes` if it is worth it and the larger; frees what is not kept.
void KeepOrFree(char* block, std::size_t bytes) {
  if (bytes < SpareBlock::kFrom || bytes > SpareBlock::kAtMost || bytes <= spare.bytes ||
      spare.closed) {
    std::free(block);
    return;
  }
  static thread_local SpareBlockRelease release;
  std::free(std::exchange(spare.start, block));
  spare.bytes = bytes;
}

}  // namespace

void CfgEncoder::Text::Grow(std::size_t size) {
  const std::size_t capacity = std::max(size, capacity_ * 2);
  const bool inPlace = start_ == inPlace_;
  const std::size_t front = inPlace ? kFrontRoom : FrontRoom();
  const std::size_t bytes = front + capacity;
  // A text that turns long moves into the spare block, if there is one, grown if it is short.
  if (spare.start && bytes >= SpareBlock::kFrom && FrontRoom() + capacity_ < SpareBlock::kFrom) {
    char* block = std::exchange(spare.start, nullptr);
    const std::size_t spareBytes = std::exchange(spare.bytes, 0);
    if (spareBytes < bytes) {
      void* grown = std::realloc(block, bytes);
      if (!grown) {
        std::free(block);
        throw std::bad_alloc();
      }
      block = static_cast<char*>(grown);
    }
    std::memcpy(block + front, data_, size_);
    if (!inPlace) std::free(start_);
    start_ = block;
    data_ = start_ + front;
    capacity_ = std::max(spareBytes, bytes) - front;
    return;
  }
  void* grown = inPlace ? std::malloc(bytes) : std::realloc(start_, bytes);
  if (!grown) throw std::bad_alloc();
  start_ = static_cast<char*>(grown);
  if (inPlace) std::memcpy(start_ + front, inPlace_, size_);
  data_ = start_ + front;
  capacity_ = capacity;
}

void CfgEncoder::Text::OpenGapAfter(std::size_t count, std::size_t gap) {
  std::memmove(data_ - gap, data_, count);
  data_ -= gap;
  size_ += gap;
  capacity_ += gap;
}

void CfgEncoder::Text::Release() {
  if (start_ != inPlace_) KeepOrFree(start_, FrontRoom() + capacity_);
  start_ = data_ = inPlace_;
  size_ = 0;
  capacity_ = kInPlace;
}

void CfgEncoder::Text::Take(Text& other) {
  if (other.start_ == other.inPlace_) {
    std::memcpy(inPlace_, other.inPlace_, other.size_);
    size_ = other.size_;
  } else {
    start_ = std::exchange(other.start_, other.inPlace_);
    data_ = std::exchange(other.data_, other.inPlace_);
    size_ = other.size_;
    capacity_ = std::exchange(other.capacity_, kInPlace);
  }
  other.size_ = 0;
}

CfgEncoder& CfgEncoder::operator=(const CfgEncoder& other) {
  if (this == &other) return *this;
  _builder.resize(other._builder.size());
  CopyBytes(_builder.data(), other._builder.data(), _builder.size());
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

// Inlined in each kind of record's writer, most of which ask for a room known as they are built.
[[gnu::always_inline]] inline char* CfgEncoder::StartRecord(Tag tag, std::size_t room,
                                                            std::size_t& tagUnits) {
  const std::size_t start = _builder.size();
  _builder.resize(start + room);
  char* const afterTag = WriteTag(_builder.data() + start, tag, tagUnits);
  if (!afterTag) {
    _builder.resize(start);
    ReportBadTag(tag);
  }
  return afterTag;
}

std::optional<CfgEncoder::OpenedRecord> CfgEncoder::OpenRecord(Tag tag) {
  const std::size_t start = _builder.size();
  std::size_t tagUnits = 0;
  if (!StartRecord(tag, tag.size() + sizeof(std::uint64_t), tagUnits)) return std::nullopt;
  // Room for a length of two digits, which most nested records have.
  const OpenedRecord record{start + tag.size() + 1, 2, units_, tagUnits};
  _builder.resize(record.lengthAt + record.lengthRoom + 1);
  _builder.data()[record.lengthAt + record.lengthRoom] = Splitter;
  return record;
}

CfgEncoder& CfgEncoder::CloseRecord(const OpenedRecord& record) {
  const std::size_t dataUnits = units_ - record.unitsBefore;
  char digits[kMaxLengthDigits];
  const std::size_t length = static_cast<std::size_t>(WriteLength(digits, dataUnits) - digits);
  const std::size_t dataAt = record.lengthAt + record.lengthRoom + 1;
  const std::size_t dataBytes = _builder.size() - dataAt;
  const std::size_t more = length > record.lengthRoom ? length - record.lengthRoom : 0;
  if (more > 0 && more <= _builder.FrontRoom() && record.lengthAt < dataBytes) {
    // A long record near the start, such as the one list of a file: what stands before its
    // length moves instead of its data.
    _builder.OpenGapAfter(record.lengthAt, more);
  } else if (length != record.lengthRoom) {
    if (more > 0) _builder.resize(_builder.size() + more);
    char* const text = _builder.data();
    std::memmove(text + record.lengthAt + length + 1, text + dataAt, dataBytes);
    _builder.resize(record.lengthAt + length + 1 + dataBytes);
    text[record.lengthAt + length] = Splitter;
  }
  char* const lengthAt = _builder.data() + record.lengthAt;
  if (length <= 2) {
    lengthAt[0] = digits[0];
    lengthAt[length - 1] = digits[length - 1];
  } else {
    std::memcpy(lengthAt, digits, length);
  }
  _builder.push_back(Splitter);
  units_ = record.unitsBefore + record.tagUnits + length + dataUnits + 3;
  return *this;
}

CfgEncoder& CfgEncoder::AppendRecord(Tag tag, std::string_view data, std::size_t dataUnits) {
  std::size_t tagUnits = 0;
  char* const length = StartRecord(tag, tag.size() + kMaxLengthDigits + data.size() + 3, tagUnits);
  if (!length) return *this;
  char* out = WriteLength(length, dataUnits);
  units_ += tagUnits + static_cast<std::size_t>(out - length) + dataUnits + 3;
  *out++ = Splitter;
  out = AppendSplit(out, data);
  _builder.resize(static_cast<std::size_t>(out - _builder.data()));
  return *this;
}

CfgEncoder& CfgEncoder::AppendNumber(Tag tag, const char* text, std::size_t size) {
  std::size_t tagUnits = 0;
  char* out = StartRecord(tag, tag.size() + sizeof(std::uint64_t) + 2 * kNumberRoom, tagUnits);
  if (!out) return *this;
  out = WriteLength(out, size);
  units_ += tagUnits + static_cast<std::size_t>(size < 10 ? 1 : 2) + size + 3;
  *out++ = Splitter;
  // The whole room at once, whatever the number's length: no branch on it.
  CopyWord<std::uint64_t>(out, text);
  CopyWord<std::uint64_t>(out + 8, text + 8);
  out += size;
  *out++ = Splitter;
  _builder.resize(static_cast<std::size_t>(out - _builder.data()));
  return *this;
}

CfgEncoder& CfgEncoder::AddVector(Tag tag, std::span<const float> components) {
  constexpr std::string_view kAxes = "xyzw";
  // A component's tag and separator, a length of up to two digits and its separator, the room
  // that a float's text may use, and the terminator.
  constexpr std::size_t kComponentRoom = 2 + 3 + sizeof(cfg_numbers::Buffer) + 1;
  // The longest component text: its tag, a two-digit length, 16 bytes of number and the separators.
  constexpr std::size_t kLongestComponent = 1 + 2 + 16 + 3;
  static_assert(kLongestComponent * kAxes.size() < 100, "the data's length has two digits at most");
  std::size_t tagUnits = 0;
  char* const lengthAt = StartRecord(
      tag, tag.size() + sizeof(std::uint64_t) + 3 + kComponentRoom * components.size() + 1,
      tagUnits);
  if (!lengthAt) return *this;
  // Written after room for a length of two digits, and moved back by one when it has one.
  char* const dataAt = lengthAt + 3;
  char* out = dataAt;
  for (std::size_t i = 0; i < components.size() && i < kAxes.size(); ++i) {
    // Rounded, and then rounded again by `Add_IfNotEpsilon`.
    const float value = RoundTo6Dec(components[i]);
    if (!(std::abs(value) > kEpsilon)) continue;
    out[0] = kAxes[i];
    out[1] = Splitter;
    char* text = out + 4;
    const std::size_t size = cfg_numbers::WriteFloat(RoundTo6Dec(value), text);
    if (size >= 10) {
      std::memmove(text + 1, text, size);
      ++text;
    }
    text[-1] = Splitter;
    WriteLength(out + 2, size);
    text[size] = Splitter;
    out = text + size + 1;
  }
  const auto dataBytes = static_cast<std::size_t>(out - dataAt);
  char* const lengthEnd = WriteLength(lengthAt, dataBytes);
  if (dataBytes < 10) {
    std::memmove(lengthEnd + 1, dataAt, dataBytes);
    out -= 1;
  }
  *lengthEnd = Splitter;
  *out++ = Splitter;
  units_ += tagUnits + static_cast<std::size_t>(lengthEnd - lengthAt) + dataBytes + 3;
  _builder.resize(static_cast<std::size_t>(out - _builder.data()));
  return *this;
}

CfgEncoder& CfgEncoder::Add_String(Tag tag, std::string_view data) {
  return AppendRecord(tag, data, UnitsOf(data));
}

CfgEncoder& CfgEncoder::Add(Tag tag, std::int32_t val) {
  cfg_numbers::Buffer buffer{};  // all of it is copied
  const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), val).ptr;
  return AppendNumber(tag, buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

CfgEncoder& CfgEncoder::Add(Tag tag, std::uint32_t val) {
  cfg_numbers::Buffer buffer{};  // all of it is copied
  const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), val).ptr;
  return AppendNumber(tag, buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

CfgEncoder& CfgEncoder::Add(Tag tag, float val) {
  // Written in place, after room for a length of one digit, which most floats have.
  std::size_t tagUnits = 0;
  char* const length = StartRecord(
      tag, tag.size() + sizeof(std::uint64_t) + 3 + sizeof(cfg_numbers::Buffer), tagUnits);
  if (!length) return *this;
  char* text = length + 2;
  const std::size_t size = cfg_numbers::WriteFloat(val, text);
  if (size >= 10) {
    std::memmove(text + 1, text, size);
    ++text;
  }
  text[-1] = Splitter;
  WriteLength(length, size);
  text[size] = Splitter;
  units_ += tagUnits + static_cast<std::size_t>(text - 1 - length) + size + 3;
  _builder.resize(static_cast<std::size_t>(text + size + 1 - _builder.data()));
  return *this;
}

CfgEncoder& CfgEncoder::Add(Tag tag, float val, int precision) {
  return Add(tag, DeRader::RoundTo(val, precision));
}

CfgEncoder& CfgEncoder::Add_IfNotZero(Tag tag, float val, float precision) {
  return std::abs(val) > precision ? Add(tag, val) : *this;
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
