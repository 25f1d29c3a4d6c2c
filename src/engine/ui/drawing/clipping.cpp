/*
 * Clips a triangle list to an upright rectangle, one triangle at a time. Each triangle is cut as a
 * polygon against the four edges in turn, and what remains is split into triangles again. Corners
 * are not shared between the resulting triangles, so the list may gain vertices.
 */
#include "engine/ui/drawing/clipping.h"

#include <algorithm>

namespace morvaine {
namespace {

using Polygon = std::vector<Vertex2D>;

Vertex2D Between(const Vertex2D& from, const Vertex2D& to, float t) {
  Vertex2D result;
  result.position = Lerp(from.position, to.position, t);
  result.color = ToColor32(Lerp(FromColor32(from.color), FromColor32(to.color), t));
  for (std::size_t i = 0; i < result.uv.size(); ++i) result.uv[i] = Lerp(from.uv[i], to.uv[i], t);
  return result;
}

/// Keeps the part of a convex polygon on one `side` (+1 or -1) of the line `position[axis] = edge`.
void Cut(const Polygon& polygon, int axis, float edge, float side, Polygon& kept) {
  kept.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex2D& from = polygon[i];
    const Vertex2D& to = polygon[(i + 1) % polygon.size()];
    // Depth is positive inside. For a right edge at 10 (`side` -1), x = 4 has depth 6 and x = 16
    // has -6, so the cut lies at t = 6 / 12, which is x = 10. A corner exactly on the edge is kept
    // and adds no second point.
    const float fromDepth = (from.position[axis] - edge) * side;
    const float toDepth = (to.position[axis] - edge) * side;
    if (fromDepth >= 0) kept.push_back(from);
    // Always from the inner end, so that two triangles agree on the point of their shared side.
    if (fromDepth > 0 && toDepth < 0) {
      kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    } else if (fromDepth < 0 && toDepth > 0) {
      kept.push_back(Between(to, from, toDepth / (toDepth - fromDepth)));
    }
  }
}

}  // namespace

void ClipTriangles(TriangleList& list, const Rect& window) {
  const TriangleList source = list;
  list.Clear();
  Polygon polygon, scratch;
  for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
    polygon.clear();
    for (std::size_t k = i; k < i + 3; ++k)
      polygon.push_back(source.vertices.at(source.indices[k]));
    // The two cuts swap buffers, so the result is back in `polygon` for the next axis.
    for (int axis = 0; axis < 2; ++axis) {
      Cut(polygon, axis, window.Min()[axis], +1, scratch);
      Cut(scratch, axis, window.Max()[axis], -1, polygon);
    }
    if (polygon.size() < 3) continue;

    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.insert(list.vertices.end(), polygon.begin(), polygon.end());
    // A fan around the first corner, which works because a clipped triangle stays convex: five
    // corners give 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t corner = first + 2; corner < list.vertices.size(); ++corner) {
      list.indices.insert(list.indices.end(), {first, corner - 1, corner});
    }
  }
}

}  // namespace morvaine
