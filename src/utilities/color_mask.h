#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace morvaine {

/// A set of colour channels.
enum class ColorMask : std::int32_t { R = 1, G = 2, B = 4, A = 8, Color = 7, All = 15 };
MORVAINE_ENUM_NAMES(ColorMask, R, G, B, A, Color, All);

/// One colour channel.
enum class ColorChanel : std::int32_t { R, G, B, A };
MORVAINE_ENUM_NAMES(ColorChanel, R, G, B, A);

constexpr ColorMask operator|(ColorMask a, ColorMask b) {
  return static_cast<ColorMask>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ColorMask operator&(ColorMask a, ColorMask b) {
  return static_cast<ColorMask>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr ColorMask operator^(ColorMask a, ColorMask b) {
  return static_cast<ColorMask>(static_cast<std::int32_t>(a) ^ static_cast<std::int32_t>(b));
}

namespace BwMath {

/// Whether the two sets share a channel.
constexpr bool HasFlag(ColorMask mask, ColorMask flag) { return (mask & flag) != ColorMask{}; }

/// "Red", "RGB", "All" and so on; "Unknown channel" for a set without a name.
std::string_view ToText(ColorMask mask);
std::string_view ToText(ColorChanel chanel);

float GetValueFrom(ColorChanel chanel, const Color& color);
void SetValueOn(ColorChanel chanel, Color& color, float value);

/// Copies the channels in the mask.
void SetValuesOn(ColorMask mask, Color& target, const Color& source);
void SetValuesOn(ColorMask mask, Vec4& target, const Color& source);

/// 1 for each channel in the mask, 0 for the others.
Vec4 ToVector4(ColorMask mask);

/// Alpha, unless the mask is exactly red, green or blue.
ColorChanel ToColorChannel(ColorMask mask);

}  // namespace BwMath
}  // namespace morvaine
