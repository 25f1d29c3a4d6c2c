#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_cache.h"
#include "engine/ui/drawing/placed_mesh.h"

namespace morvaine {

/// Gathers graphics, given back to front, into few draw calls. A graphic joins an earlier call of
/// its kind when nothing drawn in between overlaps it, which leaves the picture as it would be.
class BatchList {
 public:
  struct Batch {
    DrawKey key;
    TriangleList triangles;
    std::vector<Rect> areas;               ///< The bounds of each piece.
    std::vector<std::uint32_t> pieceEnds;  ///< Where each piece's indices end.
    Rect bounds;                           ///< Around all of them.

    bool Overlaps(const Rect& area) const;
  };

  void Begin(const CanvasPlane& plane);
  void Add(Graphic& graphic, const InheritedState& state);
  void End();

  /// In drawing order.
  std::span<const Batch> All() const { return batches_; }
  /// Through `cache`, which shows again what has not changed since the frame before.
  void Draw(graphics::DrawCache& cache) const;
  /// `DrawCache::Prepare` for the next `Draw`.
  std::vector<Rect> Prepare(graphics::DrawCache& cache) const;

 private:
  Batch& BatchFor(const PlacedMesh::Piece& piece);
  std::vector<graphics::DrawCache::Item> Items() const;

  CanvasPlane plane_;
  std::vector<Batch> batches_;  ///< Beyond `usedCount_`, the last frame's, kept for their memory.
  std::size_t usedCount_ = 0;
};

}  // namespace morvaine
