#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/triangle_list.h"
#include "engine/ui/ui_component.h"

namespace morvaine {

class Material;
class Texture;

/// What two runs of triangles must have in common to be drawn in one call.
struct DrawKey {
  std::shared_ptr<Material> material;
  std::shared_ptr<Texture> texture;
  bool opaque = false;

  bool operator==(const DrawKey&) const = default;
};

/// The plane of a canvas, in world space.
struct CanvasPlane {
  Rect area;
  float z = 0;
  Vec2 pixelSize{1};
  std::uint8_t channels = 0;  ///< One bit for each set of texture coordinates that is passed on.

  bool operator==(const CanvasPlane&) const = default;
};

/// A graphic's mesh as it is drawn: in world space, flattened onto the canvas, tinted and clipped.
/// It is kept until one of those changes.
class PlacedMesh {
 public:
  struct Piece {
    DrawKey key;
    TriangleList triangles;
    Rect bounds;
  };

  /// The pieces that show, in drawing order.
  static std::span<const Piece> Of(Graphic& graphic, const InheritedState& state,
                                   const CanvasPlane& plane);

 private:
  struct Inputs {
    std::uint32_t meshVersion = 0;
    std::uint32_t worldVersion = 0;
    Color tint;
    Rect clip;
    CanvasPlane plane;

    bool operator==(const Inputs&) const = default;
  };

  void Rebuild(const Graphic& graphic);
  /// Fills the piece's triangles and bounds; false when nothing of them shows.
  bool Place(const TriangleList& local, const Mat4& toWorld, Piece& piece) const;

  Inputs inputs_;
  std::vector<Piece> pieces_;
  std::size_t usedCount_ = 0;
};

}  // namespace morvaine
