/*
 * Wraps one string in a fixed sequence of binary records and unwraps it again. `Write` emits the
 * header, the string record and the end marker. `Read` walks the same sequence with a `Reader`
 * that consumes a view from the front, so its calls must follow the order of the fields. A
 * mismatch throws through `Require`, and the text is copied out only after the last check.
 */
#include "utilities/nrbf_string.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace morvaine::NrbfString {
namespace {

enum class Record : std::uint8_t { Header = 0, String = 6, End = 11 };

constexpr std::uint32_t kRootId = 1;
constexpr std::uint32_t kNoHeaders = 0xFFFFFFFF;
constexpr std::uint32_t kMajorVersion = 1;
constexpr std::uint32_t kMinorVersion = 0;
constexpr std::uint32_t kMaxLength = std::numeric_limits<std::int32_t>::max();

void Require(bool condition, const char* fault) {
  if (!condition) throw std::runtime_error(std::string("Not a serialised string: ") + fault);
}

// Lowest byte first: 1 becomes 01 00 00 00.
void AppendWord(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(value >> shift);
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }

  std::string_view Take(std::size_t count) {
    // Checked first, because `substr` would quietly shorten the piece and `remove_prefix` past the
    // end is undefined.
    Require(count <= rest_.size(), "the data is cut short");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }

  Record RecordKind() { return static_cast<Record>(Byte()); }

  std::uint32_t Word() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
    return value;
  }

  /// Seven bits a byte, lowest first, in at most five bytes.
  std::size_t Length() {
    // Five groups of seven bits can reach 35 bits, so 32 would lose the top ones before the range
    // check.
    std::uint64_t length = 0;
    bool more = true;
    for (int shift = 0; more && shift < 35; shift += 7) {
      const std::uint8_t byte = Byte();
      length |= std::uint64_t{byte & 0x7Fu} << shift;
      more = (byte & 0x80) != 0;
    }
    Require(!more && length <= kMaxLength, "the length is out of range");
    return static_cast<std::size_t>(length);
  }

 private:
  std::string_view rest_;
};

}  // namespace

std::string Write(std::string_view text) {
  if (text.size() > kMaxLength) throw std::length_error("The text is too long to serialise");

  std::string out;
  out += static_cast<char>(Record::Header);
  for (const auto word : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) AppendWord(out, word);

  out += static_cast<char>(Record::String);
  AppendWord(out, kRootId);
  std::size_t length = text.size();
  // 300 is written as AC 02: its low seven bits, 44, with the high bit set to say that more
  // follows, then 300 >> 7 = 2.
  for (; length >= 0x80; length >>= 7) out += static_cast<char>(length | 0x80);
  out += static_cast<char>(length);
  out += text;

  out += static_cast<char>(Record::End);
  return out;
}

std::string Read(std::string_view bytes) {
  Reader reader(bytes);
  Require(reader.RecordKind() == Record::Header, "the header is missing");
  // Any root id will do, as long as the string record repeats it.
  const std::uint32_t rootId = reader.Word();
  reader.Word();  // the id of the header array, which readers are to ignore
  Require(reader.Word() == kMajorVersion && reader.Word() == kMinorVersion, "unknown version");

  Require(reader.RecordKind() == Record::String, "the object is of another kind");
  Require(reader.Word() == rootId, "the string is not the root object");
  // `Take` compares the stated length with the bytes left, so a false length throws before the
  // copy below.
  const std::string_view text = reader.Take(reader.Length());

  Require(reader.RecordKind() == Record::End && reader.AtEnd(), "more data follows");
  return std::string(text);
}

}  // namespace morvaine::NrbfString
