#include "serialisation/cfg/cfg_decoder.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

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

/// The terminator is not checked, and the last record may lack it.
std::size_t SkipTerminator(std::string_view text, std::size_t position) {
  if (position >= text.size()) return position;
  if (IsAscii(text[position])) return position + 1;
  Utf8::Next(text, position);
  return position;
}

/// Moves past one record. False, without moving, at the end and at malformed text.
bool SkipRecord(std::string_view text, std::size_t& position) {
  const std::size_t tagEnd = FindSplitter(text, position);
  if (tagEnd == kNotFound || tagEnd == position) return false;
  const std::size_t lengthEnd = FindSplitter(text, tagEnd + 1);
  if (lengthEnd == kNotFound) return false;
  const auto length = ParseLength(text.substr(tagEnd + 1, lengthEnd - tagEnd - 1));
  const std::size_t end =
      length >= 0 ? Advance(text, lengthEnd + 1, static_cast<std::size_t>(length)) : kNotFound;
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

std::string_view CfgDecoder::GetData() {
  if (!_expectingGetData) throw std::invalid_argument("Was expecting Get Tag");
  _expectingGetData = false;
  const std::int64_t length = ParseLength(ReadSection());
  const std::size_t end =
      length >= 0 ? Advance(_data, _position, static_cast<std::size_t>(length)) : kNotFound;
  if (end == kNotFound) ThrowBadLength(length != kNotANumber, currentTag, _data);
  const std::string_view data(_data.data() + _position, end - _position);
  _position = SkipTerminator(_data, end);
  return data;
}

std::size_t CfgDecoder::WellFormedLength(std::string_view text) {
  std::size_t position = 0;
  while (SkipRecord(text, position)) continue;
  return position;
}

std::size_t CfgDecoder::CountRecords(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t position = 0; SkipRecord(text, position);) ++count;
  return count;
}

void CfgDecoder::DecodeObject(ICfg& object) {
  for (const std::string_view tag : *this) {
    const std::string_view data = GetData();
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
  for (const std::string_view recordTag : *this) {
    const std::string_view data = GetData();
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
