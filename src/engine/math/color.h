#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace morvaine {

/// Straight (not premultiplied) RGBA in gamma space, nominally 0 to 1. Starts transparent black.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
  explicit Color(const Vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }

  static constexpr Color White() { return {1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0}; }
  static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f}; }
  static constexpr Color Clear() { return {}; }

  Vec4 ToVec4() const { return {r, g, b, a}; }
  /// Converts red, green and blue between the sRGB curve and linear light.
  Color ToLinear() const;
  Color ToGamma() const;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

/// Eight bits a channel.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr bool operator==(const Color32&) const = default;
};

/// Clamps and rounds each channel.
inline Color32 ToColor32(const Color& c) {
  const auto byte = [](float v) -> uint8_t {
    return v >= 1 ? 255 : v > 0 ? static_cast<uint8_t>(v * 255 + 0.5f) : 0;
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr Color FromColor32(Color32 c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

inline bool Approximately(const Color& a, const Color& b) {
  return Approximately(a.ToVec4(), b.ToVec4());
}

/// "RRGGBBAA", upper case, with no "#".
std::string ToHexRgba(const Color& color);
/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace morvaine
