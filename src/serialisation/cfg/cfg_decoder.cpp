#include "serialisation/cfg/cfg_decoder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "serialisation/cfg/cfg_encoder.h"
#include "serialisation/cfg/cfg_numbers.h"
#include "serialisation/cfg/unrecognized_tags_list.h"

namespace morvaine {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

constexpr std::uint64_t kEachByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

std::uint64_t WordAt(std::string_view text, std::size_t position) {
  std::uint64_t word;
  std::memcpy(&word, text.data() + position, sizeof word);
  return word;
}

/// Tags and lengths are a few bytes long, where a word at a time beats a library search: with
/// no branch on their length, which varies from record to record.
[[gnu::always_inline]] inline std::size_t FindSplitter(std::string_view text, std::size_t from) {
  std::size_t i = from;
  for (; i + sizeof(std::uint64_t) <= text.size(); i += sizeof(std::uint64_t)) {
    const std::uint64_t other = WordAt(text, i) ^ (kEachByte * CfgEncoder::Splitter);
    // The lowest byte flagged is the first splitter; bytes above it may be flagged wrongly.
    const std::uint64_t found = (other - kEachByte) & ~other & kHighBits;
    if (found != 0) return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
  }
  for (; i < text.size(); ++i) {
    if (text[i] == CfgEncoder::Splitter) return i;
  }
  return kNotFound;
}

/// The bytes of a word that are splitters, each marked by its high bit; exact, unlike the search
/// above, so that the second splitter of a word can be taken too.
[[gnu::always_inline]] inline std::uint64_t SplittersIn(std::uint64_t word) {
  constexpr std::uint64_t kLowBits = ~kHighBits;
  const std::uint64_t other = word ^ (kEachByte * CfgEncoder::Splitter);
  return ~(((other & kLowBits) + kLowBits) | other | kLowBits);
}

/// Where a record's tag ends, and its data starts and how long it is.
struct Header {
  std::size_t tagEnd;
  std::size_t dataAt;
  std::size_t length;
};

/// Most records begin with a short tag and a length of one or two digits, all in one word: both
/// splitters are found in it at once. False for any other record, which the full reading takes.
[[gnu::always_inline]] inline bool ReadShortHeader(std::string_view text, std::size_t position,
                                                   Header& header) {
  if (position + sizeof(std::uint64_t) > text.size()) return false;
  const std::uint64_t word = WordAt(text, position);
  const std::uint64_t splitters = SplittersIn(word);
  const std::uint64_t second = splitters & (splitters - 1);
  if (second == 0) return false;
  const auto tagBytes = static_cast<std::size_t>(std::countr_zero(splitters)) / 8;
  const auto lengthEnd = static_cast<std::size_t>(std::countr_zero(second)) / 8;
  const std::size_t digits = lengthEnd - tagBytes - 1;
  if (tagBytes == 0 || digits - 1 >= 2) return false;
  const auto first = static_cast<unsigned>(((word >> (8 * (tagBytes + 1))) & 0xFF) - '0');
  const auto last = static_cast<unsigned>(((word >> (8 * (lengthEnd - 1))) & 0xFF) - '0');
  if (first >= 10 || last >= 10) return false;
  header.tagEnd = position + tagBytes;
  header.dataAt = position + lengthEnd + 1;
  header.length = (digits == 2 ? first * 10 : 0) + last;
  return true;
}

/// What `ParseLength` gives for a field that is no number. A plain integer rather than an optional
/// one, which would be stored in two parts and read back as one, at a stall each record.
constexpr std::int64_t kNotANumber = std::numeric_limits<std::int64_t>::min();

[[gnu::noinline]] std::int64_t ParseLongLength(std::string_view field) {
  if (field.empty() || field.size() > 9) return cfg_numbers::ParseInt(field).value_or(kNotANumber);
  std::int64_t length = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') return cfg_numbers::ParseInt(field).value_or(kNotANumber);
    length = length * 10 + (c - '0');
  }
  return length;
}

[[gnu::always_inline]] inline std::int64_t ParseLength(std::string_view field) {
  if (field.size() - 1 < 2) {
    // One or two digits, as most records have, read without a loop.
    const auto first = static_cast<unsigned>(field.front() - '0');
    const auto last = static_cast<unsigned>(field.back() - '0');
    const unsigned tens = field.size() == 2 ? first * 10 : 0;
    if (first < 10 && last < 10) return tens + last;
  }
  return ParseLongLength(field);
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

[[gnu::noinline]] std::size_t AdvanceByCharacters(std::string_view text, std::size_t position,
                                                  std::size_t units) {
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  if (units >= kWord && units <= text.size() - position) {
    // Plain text, whole words at a time and the last one overlapping: no loop over bytes.
    std::uint64_t bits = WordAt(text, position + units - kWord);
    for (std::size_t at = 0; at + kWord < units; at += kWord) bits |= WordAt(text, position + at);
    if ((bits & kHighBits) == 0) return position + units;
  }
  // A unit takes at least one byte, so while this holds the reads below stay inside the text.
  while (units <= text.size() - position) {
    for (std::uint64_t word; units >= sizeof word; units -= sizeof word, position += sizeof word) {
      std::memcpy(&word, text.data() + position, sizeof word);
      if (word & kHighBits) break;
    }
    for (; units > 0 && IsAscii(text[position]); --units) ++position;
    if (units == 0) return position;
    const std::size_t width = Utf8::Next(text, position) > 0xFFFF ? 2 : 1;
    if (width > units) break;
    units -= width;
  }
  return kNotFound;
}

/// The position `units` UTF-16 units on; `kNotFound` past the end or inside a character.
[[gnu::always_inline]] inline std::size_t Advance(std::string_view text, std::size_t position,
                                                  std::size_t units) {
  // Most data is short and plain, and two words hold it all: no loop, whose end varies.
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  if (units >= kWord && units <= 2 * kWord && units <= text.size() - position) {
    const std::uint64_t both = WordAt(text, position) | WordAt(text, position + units - kWord);
    if ((both & kHighBits) == 0) return position + units;
  } else if (units < kWord && position + kWord <= text.size()) {
    const std::uint64_t within = (std::uint64_t{1} << (8 * units)) - 1;
    if ((WordAt(text, position) & within & kHighBits) == 0) return position + units;
  }
  return AdvanceByCharacters(text, position, units);
}

/// Whether every byte is below 0x80: the high bits of them all ORed together, the last block
/// overlapping the one before, with no branch on where the first high bit is.
bool IsAllAscii(std::string_view text) {
  const std::size_t size = text.size();
#ifdef __SSE2__
  if (size >= 16) {
    const auto at = [bytes = text.data()](std::size_t from) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from));
    };
    __m128i bits = at(size - 16);
    for (std::size_t i = 0; i + 16 < size; i += 16) bits = _mm_or_si128(bits, at(i));
    return _mm_movemask_epi8(bits) == 0;
  }
#endif
  if (size >= sizeof(std::uint64_t)) {
    std::uint64_t bits = WordAt(text, size - sizeof bits);
    for (std::size_t i = 0; i + sizeof bits < size; i += sizeof bits) bits |= WordAt(text, i);
    return (bits & kHighBits) == 0;
  }
  unsigned char bits = 0;
  for (const char c : text) bits |= static_cast<unsigned char>(c);
  return bits < 0x80;
}

/// The number of bytes at the start of `text` below 0x80.
std::size_t AsciiPrefix(std::string_view text) {
  if (IsAllAscii(text)) return text.size();
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  std::size_t i = 0;
#ifdef __SSE2__
  const auto at = [bytes](std::size_t from) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from));
  };
  // Four blocks of sixteen bytes a turn; the block that holds the first high bit is looked at
  // again below.
  for (; i + 64 <= size; i += 64) {
    const __m128i bits =
        _mm_or_si128(_mm_or_si128(at(i), at(i + 16)), _mm_or_si128(at(i + 32), at(i + 48)));
    if (_mm_movemask_epi8(bits) != 0) break;
  }
  for (; i + 16 <= size; i += 16) {
    if (const int high = _mm_movemask_epi8(at(i)); high != 0) {
      return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(high)));
    }
  }
#endif
  for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
    if (const std::uint64_t high = WordAt(text, i) & kHighBits; high != 0) {
      return i + static_cast<std::size_t>(std::countr_zero(high)) / 8;
    }
  }
  while (i < size && IsAscii(bytes[i])) ++i;
  return i;
}

using KnownAscii = CfgDecoder::KnownAscii;

/// How far the known stretch grows at least, when the reading passes its end: a block that stays
/// in the cache for the reading that follows.
constexpr std::size_t kAsciiBlock = 4096;

/// `Advance` for a record beyond the stretch of `known`, which it moves there first.
[[gnu::noinline]] std::size_t AdvanceBeyond(std::string_view text, KnownAscii& known,
                                            std::size_t position, std::size_t units) {
  if (units > text.size() - position) return kNotFound;  // each unit takes a byte at least
  const bool joins = position >= known.from && position <= known.end;
  const std::size_t from = joins ? known.end : position;
  const std::size_t to =
      std::max(position + units, from + std::min(text.size() - from, kAsciiBlock));
  known.from = joins ? known.from : position;
  known.end = from + AsciiPrefix(text.substr(from, to - from));
  if (position + units <= known.end) return position + units;
  // Plain text starts again after this record, as far as anyone knows.
  const std::size_t end = Advance(text, position, units);
  if (end != kNotFound) known = {end, end};
  return end;
}

[[gnu::always_inline]] inline std::size_t Advance(std::string_view text, KnownAscii& known,
                                                  std::size_t position, std::size_t units) {
  // Lengths are below 2^31, so the sum cannot wrap.
  if (position >= known.from && position + units <= known.end) return position + units;
  return AdvanceBeyond(text, known, position, units);
}

/// The terminator is not checked, and the last record may lack it.
[[gnu::always_inline]] inline std::size_t SkipTerminator(std::string_view text,
                                                         std::size_t position) {
  if (position >= text.size()) return position;
  if (IsAscii(text[position])) return position + 1;
  Utf8::Next(text, position);
  return position;
}

/// Moves past one record. False, without moving, at the end and at malformed text.
bool SkipRecord(std::string_view text, KnownAscii& known, std::size_t& position) {
  if (Header header; ReadShortHeader(text, position, header)) {
    const std::size_t end = Advance(text, known, header.dataAt, header.length);
    if (end == kNotFound) return false;
    position = SkipTerminator(text, end);
    return true;
  }
  const std::size_t tagEnd = FindSplitter(text, position);
  if (tagEnd == kNotFound || tagEnd == position) return false;
  const std::size_t lengthEnd = FindSplitter(text, tagEnd + 1);
  if (lengthEnd == kNotFound) return false;
  const auto length = ParseLength(text.substr(tagEnd + 1, lengthEnd - tagEnd - 1));
  const std::size_t end =
      length >= 0 ? Advance(text, known, lengthEnd + 1, static_cast<std::size_t>(length))
                  : kNotFound;
  if (end == kNotFound) return false;
  position = SkipTerminator(text, end);
  return true;
}

[[noreturn]] void ThrowEmptyTag(std::string_view previous, std::size_t position,
                                std::string_view text) {
  Log::Error(fmt::format("Tag was empty after [{1}] tag. Position: {2} Length: {3}  {0} {4}", "\n",
                         previous, Utf8::Utf16Length(text.substr(0, position)),
                         Utf8::Utf16Length(text), text));
  throw std::invalid_argument("Tag length was 0");
}

[[noreturn]] void ThrowBadLength(bool isNumber, std::string_view tag, std::string_view text) {
  Log::Error(fmt::format("Couldn't get next splitter section [{0}] of {1}", tag, text));
  if (!isNumber) throw std::invalid_argument("The length of a Cfg record is not a number");
  throw std::out_of_range("The length of a Cfg record does not fit its text");
}

/// Appends a tag to a keeper's chain for as long as it lives.
class ChainLink {
 public:
  ChainLink(std::vector<std::string>& chain, std::string_view tag) : chain_(chain) {
    chain_.emplace_back(tag);
  }
  ChainLink(const ChainLink&) = delete;
  ~ChainLink() { chain_.pop_back(); }

 private:
  std::vector<std::string>& chain_;
};

}  // namespace

void ICfg::Decode(std::string_view data) { CfgDecoder(data).DecodeTagsFor(*this); }

void CfgDecoder::ThrowTooDeep() { throw std::out_of_range("Cfg text is nested too deeply"); }

inline std::string_view CfgDecoder::ReadSection() {
  const std::size_t end = FindSplitter(_data, _position);
  if (end == kNotFound) throw std::out_of_range("Cfg text ends inside a tag or a length");
  const std::string_view section(_data.data() + _position, end - _position);
  _position = end + 1;
  return section;
}

std::string_view CfgDecoder::GetNextTag() {
  if (!GotData()) return {};
  if (_expectingGetData) throw std::invalid_argument("Was expecting Get Data");
  _expectingGetData = true;
  const std::string_view tag = ReadSection();
  if (tag.empty()) ThrowEmptyTag(currentTag, _position, _data);
  currentTag = tag;
  return tag;
}

bool CfgDecoder::GotNextTag() {
  if (_expectingGetData) throw std::invalid_argument("Was expecting Get Data");
  return !GetNextTag().empty();
}

inline std::string_view CfgDecoder::ReadData() {
  const std::int64_t length = ParseLength(ReadSection());
  const std::size_t end =
      length >= 0 ? Advance(_data, knownAscii_, _position, static_cast<std::size_t>(length))
                  : kNotFound;
  if (end == kNotFound) ThrowBadLength(length != kNotANumber, currentTag, _data);
  const std::string_view data(_data.data() + _position, end - _position);
  _position = SkipTerminator(_data, end);
  return data;
}

std::string_view CfgDecoder::GetData() {
  if (!_expectingGetData) throw std::invalid_argument("Was expecting Get Tag");
  _expectingGetData = false;
  return ReadData();
}

bool CfgDecoder::GotNextRecord(std::string_view& tag, std::string_view& data) {
  if (_expectingGetData) throw std::invalid_argument("Was expecting Get Data");
  if (!GotData()) return false;
  if (Header header; ReadShortHeader(_data, _position, header)) {
    const std::size_t end = Advance(_data, knownAscii_, header.dataAt, header.length);
    if (end != kNotFound) {
      // From a value of its own, not read back from `currentTag`: a view stored in two halves
      // and loaded as one would stall each record.
      const std::string_view found(_data.data() + _position, header.tagEnd - _position);
      currentTag = found;
      tag = found;
      data = std::string_view(_data.data() + header.dataAt, end - header.dataAt);
      _position = SkipTerminator(_data, end);
      return true;
    }
  }
  // The same steps as a tag and then its data, and the same state where one of them fails.
  _expectingGetData = true;
  const std::string_view found = ReadSection();
  if (found.empty()) ThrowEmptyTag(currentTag, _position, _data);
  currentTag = found;
  tag = found;
  _expectingGetData = false;
  data = ReadData();
  return true;
}

std::size_t CfgDecoder::CountRemainingRecords() {
  std::size_t count = 0;
  for (std::size_t position = _position; SkipRecord(_data, knownAscii_, position);) ++count;
  return count;
}

std::size_t CfgDecoder::WellFormedLength(std::string_view text) {
  KnownAscii known;
  std::size_t position = 0;
  while (SkipRecord(text, known, position)) continue;
  return position;
}

std::size_t CfgDecoder::CountRecords(std::string_view text) {
  KnownAscii known;
  std::size_t count = 0;
  for (std::size_t position = 0; SkipRecord(text, known, position);) ++count;
  return count;
}

void CfgDecoder::DecodeObject(ICfg& object) {
  for (std::string_view tag, data; GotNextRecord(tag, data);) {
    try {
      // Asked only for a record to keep, since a keeper may make its list on first use.
      if (object.Decode(tag, data)) continue;
      if (UnrecognizedTagsList* const kept = object.KeptTags()) kept->Add(tag, data);
    } catch (const std::exception& error) {
      if (!_ignoreErrors) throw;
      Log::Error(fmt::format("{}\n{}", _data, error.what()));
    }
  }
}

void CfgDecoder::DecodeTagsFor(const DecodeDelegate& decodeDelegate,
                               IKeepUnrecognizedCfg& unrecognizedKeeper, std::string_view tag) {
  UnrecognizedTagsList& kept = unrecognizedKeeper.UnrecognizedStd();
  std::vector<std::string>& chain = kept.BaseClassChain();
  const ChainLink level(chain, tag);
  for (std::string_view recordTag, data; GotNextRecord(recordTag, data);) {
    if (decodeDelegate(recordTag, data)) continue;
    const ChainLink record(chain, recordTag);
    kept.Add(chain, data);
  }
}

void CfgDecoder::DecodeTagsIgnoreErrors(ICfg& std) {
  _ignoreErrors = true;
  Log::Guard([&] { DecodeObject(std); });
  _ignoreErrors = false;
}

}  // namespace morvaine
