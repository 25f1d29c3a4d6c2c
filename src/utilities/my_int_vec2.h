/*
 * Holds two 32-bit integers and multiplies and subtracts them in double, so that an overflowing
 * result can be brought into range before it is stored.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/math/vector.h"

namespace morvaine {

/// An integer 2-vector. Floats are truncated toward zero, and results that do not fit saturate.
struct MyIntVec2 {
  constexpr MyIntVec2() = default;
  constexpr MyIntVec2(std::int32_t x, std::int32_t y) : x(x), y(y) {}
  constexpr explicit MyIntVec2(std::int32_t value) : x(value), y(value) {}
  constexpr MyIntVec2(float x, float y) : x(ToInt32(x)), y(ToInt32(y)) {}

  constexpr std::int32_t Max() const { return std::max(x, y); }

  // These change the vector in place.
  constexpr void Clamp(std::int32_t min, std::int32_t max) {
    // Qualified, because the member `Clamp` hides the free function.
    x = morvaine::Clamp(x, min, max);
    y = morvaine::Clamp(y, min, max);
  }
  constexpr MyIntVec2 MultiplyBy(std::int32_t value) {
    // 2000000000 times 2 is 4000000000 in double, which saturates to 2147483647; an int32 product
    // would overflow.
    return *this = {ToInt32(double(x) * value), ToInt32(double(y) * value)};
  }
  constexpr MyIntVec2 Subtract(MyIntVec2 other) {
    return *this = {ToInt32(double(x) - other.x), ToInt32(double(y) - other.y)};
  }
  MyIntVec2 From(Vec2 v) { return *this = {v.x, v.y}; }

  // A float holds every whole number only up to 16777216, so larger components may be rounded.
  Vec2 ToFloat() const { return Vec2(x, y); }
  std::string ToString() const { return "x:" + std::to_string(x) + " y:" + std::to_string(y); }

  bool operator==(const MyIntVec2&) const = default;

  std::int32_t x = 0;
  std::int32_t y = 0;
};

}  // namespace morvaine
