/*
 * Converts colours between the sRGB curve and linear light, leaving alpha alone, and to and from
 * hexadecimal text.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include "engine/math/number_text.h"

namespace morvaine {

Color Color::ToLinear() const {
  const auto convert = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return {convert(r), convert(g), convert(b), a};
}

Color Color::ToGamma() const {
  const auto convert = [](float v) {
    return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
  };
  return {convert(r), convert(g), convert(b), a};
}

std::string ToHexRgba(const Color& color) {
  const Color32 c = ToColor32(color);
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

std::optional<Color> ParseHexColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  uint32_t bits = 0;
  // At most eight digits remain, so the number fits 32 bits.
  if (!ParseNumber(text.substr(1), bits, 16)) return std::nullopt;
  // With "#FF800080", the shift leaves 0xFF8000 and the low byte gives alpha 128 / 255; six digits
  // mean opaque.
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.0f);
}

}  // namespace morvaine
