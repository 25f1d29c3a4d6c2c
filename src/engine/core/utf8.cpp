/*
 * Converts between UTF-8 bytes and code points, and measures text in UTF-16 units by decoding it.
 */
#include "engine/core/utf8.h"

#include <cstdint>

namespace morvaine::Utf8 {

char32_t Next(std::string_view text, size_t& position) {
  const auto lead = static_cast<uint8_t>(text[position++]);
  if (lead < 0x80) return lead;

  const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only values past 0x10FFFF.
  if (lead < 0xC2 || lead > 0xF4 || following > text.size() - position) return kReplacement;
  // Keeps the lead's payload bits: E2 82 AC has two following bytes, so the mask is 0x0F, and 2, 2
  // and 0x2C join to 0x20AC.
  char32_t character = lead & (0x3F >> following);
  for (size_t i = 0; i < following; ++i) {
    const auto byte = static_cast<uint8_t>(text[position + i]);
    if ((byte & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }

  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // Refuses overlong forms, such as E0 80 80, whose value 0 is below 0x800. `position` has passed
  // only the lead so far.
  if (character < kSmallest[following] || character > 0x10FFFF || surrogate) return kReplacement;
  position += following;
  return character;
}

void Append(std::string& text, char32_t character) {
  if (character > 0x10FFFF) character = kReplacement;
  const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  constexpr uint8_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeads[following] | character >> (6 * following));
  for (int i = following - 1; i >= 0; --i) {
    text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
  }
}

size_t Utf16Length(std::string_view text) {
  size_t length = 0;
  for (size_t position = 0; position < text.size();) {
    // Characters from 0x10000 on take a surrogate pair.
    length += Next(text, position) >= 0x10000 ? 2 : 1;
  }
  return length;
}

}  // namespace morvaine::Utf8
