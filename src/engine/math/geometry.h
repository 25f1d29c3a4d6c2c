#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace morvaine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromMinMax(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }

  /// The lower edges belong to the rectangle, the upper ones do not.
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  bool Overlaps(const Rect& o) const {
    return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
  }
  bool IsEmpty() const { return !(width > 0 && height > 0); }
  /// Empty when the two do not overlap.
  Rect Intersection(const Rect& o) const {
    const Vec2 min = glm::max(Min(), o.Min());
    return FromMinMax(min, glm::max(min, glm::min(Max(), o.Max())));
  }

  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  ///< Of unit length.

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 normal{0, 1, 0};
  Vec3 point;

  /// The distance along the ray; none when the ray is parallel or points away.
  std::optional<float> Raycast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < 1e-12f) return std::nullopt;
    const float distance = glm::dot(point - ray.origin, normal) / approach;
    return distance > 0 ? std::optional(distance) : std::nullopt;
  }
};

/// An axis-aligned box.
struct Bounds {
  Vec3 center;
  Vec3 extents;  ///< Half the size.

  static Bounds FromMinMax(const Vec3& min, const Vec3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.0f; }
};

}  // namespace morvaine
