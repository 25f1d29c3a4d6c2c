#pragma once

#include "engine/math/geometry.h"

namespace morvaine {

/// Nine places in a rectangle.
enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// From (0, 0) at the bottom-left corner to (1, 1) at the top-right one.
inline Vec2 FractionOf(Align align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, index / 3) * 0.5f;
}

/// A box of `size` placed in `area`.
inline Rect AlignWithin(const Rect& area, Vec2 size, Align align) {
  const Vec2 min = area.Min() + (area.Size() - size) * FractionOf(align);
  return {min.x, min.y, size.x, size.y};
}

/// Distances inward from the edges of a rectangle.
struct Margins {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Margins All(float all) { return {all, all, all, all}; }
  static constexpr Margins Sides(float horizontal, float vertical = 0) {
    return {horizontal, vertical, horizontal, vertical};
  }

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& area) const {
    return Rect::FromMinMax(area.Min() + Vec2(left, bottom), area.Max() - Vec2(right, top));
  }

  bool operator==(const Margins&) const = default;
};

}  // namespace morvaine
