/*
 * Merges the pieces of placed graphics into batches that share a `DrawKey`, while keeping the
 * picture's back-to-front order. A frame runs `Begin`, then `Add` from back to front, then `End`;
 * only after `End` does `batches_` hold this frame's batches and nothing else. `Draw` and
 * `Prepare` hand the same items to the cache.
 */
#include "engine/ui/drawing/batch_list.h"

#include <algorithm>

#include "engine/graphics/graphics.h"

namespace morvaine {

bool BatchList::Batch::Overlaps(const Rect& area) const {
  // What overlaps a piece was usually added just before it.
  return bounds.Overlaps(area) && std::any_of(areas.rbegin(), areas.rend(),
                                              [&](const Rect& own) { return own.Overlaps(area); });
}

void BatchList::Begin(const CanvasPlane& plane) {
  plane_ = plane;
  usedCount_ = 0;
}

void BatchList::Add(Graphic& graphic, const InheritedState& state) {
  for (const PlacedMesh::Piece& piece : PlacedMesh::Of(graphic, state, plane_)) {
    Batch& batch = BatchFor(piece);
    batch.areas.push_back(piece.bounds);
    batch.bounds = Rect::FromMinMax(glm::min(batch.bounds.Min(), piece.bounds.Min()),
                                    glm::max(batch.bounds.Max(), piece.bounds.Max()));

    auto& [vertices, indices] = batch.triangles;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), piece.triangles.vertices.begin(),
                    piece.triangles.vertices.end());
    // Indices count from the piece's own first vertex: in a batch that already holds 4 vertices,
    // index 2 becomes 6.
    for (const std::uint32_t index : piece.triangles.indices) indices.push_back(first + index);
    batch.pieceEnds.push_back(static_cast<std::uint32_t>(indices.size()));
  }
}

void BatchList::End() { batches_.resize(usedCount_); }

std::vector<graphics::DrawCache::Item> BatchList::Items() const {
  std::vector<graphics::DrawCache::Item> items;
  items.reserve(batches_.size());
  for (const Batch& batch : batches_) {
    // The items point into `batches_`, so they must be used before the next `Begin` or `Add`.
    items.push_back({&batch.triangles,
                     {.material = batch.key.material.get(),
                      .texture = batch.key.texture.get(),
                      .opaque = batch.key.opaque},
                     batch.pieceEnds});
  }
  return items;
}

void BatchList::Draw(graphics::DrawCache& cache) const { cache.Draw(Items()); }

std::vector<Rect> BatchList::Prepare(graphics::DrawCache& cache) const {
  const std::span<const Rect> opaque = cache.Prepare(Items());
  return {opaque.begin(), opaque.end()};
}

BatchList::Batch& BatchList::BatchFor(const PlacedMesh::Piece& piece) {
  // The earliest batch that will do leaves the most choice to whatever lies on top of this piece.
  const auto used = std::span(batches_).first(usedCount_);
  // Nothing before the first batch of this kind can be chosen, so the search stops there. With no
  // such batch this is the end, and the loop does not run.
  const auto firstOfKind = std::ranges::find(used, piece.key, &Batch::key);
  Batch* chosen = nullptr;
  for (auto batch = used.end(); batch != firstOfKind;) {
    --batch;
    if (batch->key == piece.key) chosen = &*batch;
    // Moving the piece below something it overlaps would change the picture. With batches A, B and
    // a new piece of kind A, it joins A if it is clear of B; if it touches B, a third batch
    // starts.
    if (batch != firstOfKind && batch->Overlaps(piece.bounds)) break;
  }
  if (chosen) return *chosen;

  if (usedCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[usedCount_++];
  batch.key = piece.key;
  batch.triangles.Clear();
  batch.areas.clear();
  batch.pieceEnds.clear();
  // Starts from this piece, because the reused batch still has the bounds of its last use, which
  // `Add` would otherwise include.
  batch.bounds = piece.bounds;
  return batch;
}

}  // namespace morvaine
