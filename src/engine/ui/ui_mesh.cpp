/*
 * Collects a graphic's triangles in parts, in drawing order, and reuses the parts after a `Clear`.
 */
#include "engine/ui/ui_mesh.h"

namespace morvaine {

TriangleList& UiMesh::Use(const std::shared_ptr<Texture>& texture,
                          const std::shared_ptr<Material>& material) {
  if (usedCount_ > 0) {
    // Only the last part may be extended; adding to an earlier one would draw the triangles
    // beneath later parts.
    Part& last = parts_[usedCount_ - 1];
    if (last.texture == texture && last.material == material) return last.triangles;
  }
  if (usedCount_ == parts_.size()) parts_.emplace_back();
  Part& part = parts_[usedCount_++];
  part.texture = texture;
  part.material = material;
  return part.triangles;
}

void UiMesh::Clear() {
  for (Part& part : parts_) {
    part.texture.reset();
    part.material.reset();
    part.triangles.Clear();
  }
  usedCount_ = 0;
}

}  // namespace morvaine
