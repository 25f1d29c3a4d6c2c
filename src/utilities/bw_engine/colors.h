/*
 * Derives new colours from a given one, with `Alpha` as the base on which the other functions are
 * built.
 */
#pragma once

#include "engine/math/color.h"

namespace morvaine::BwEngine {

[[nodiscard]] constexpr Color Alpha(const Color& color, float alpha) {
  return {color.r, color.g, color.b, alpha};
}

/// Scales red, green and blue.
[[nodiscard]] constexpr Color Brightness(const Color& color, float factor) {
  // Whatever the product does to alpha, the original value is put back.
  return Alpha(color * factor, color.a);
}

[[nodiscard]] constexpr Color ToOpaque(const Color& color) { return Alpha(color, 1); }
[[nodiscard]] constexpr Color ToTransparent(const Color& color) { return Alpha(color, 0); }

}  // namespace morvaine::BwEngine
