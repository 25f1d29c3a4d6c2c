/*
 * Keeps, with each graphic, a copy of its mesh that is ready to be batched. `Of` collects
 * everything the copy depends on into `Inputs` and rebuilds only when that differs from the last
 * time. `Rebuild` then goes through the mesh's parts, and `Place` transforms, tints and clips each
 * of them. Parts of which nothing shows yield no piece.
 */
#include "engine/ui/drawing/placed_mesh.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/material.h"
#include "engine/ui/drawing/clipping.h"
#include "engine/ui/graphic.h"

namespace morvaine {
namespace {

/// Skipping the blend takes a draw call of its own, which pays only from this share of the canvas.
constexpr float kOpaqueFromShare = 0.1f;

float AreaOf(const Rect& rect) { return rect.width * rect.height; }

bool IsSolid(const TriangleList& list) {
  return std::ranges::all_of(list.vertices, [](const Vertex2D& v) { return v.color.a == 255; });
}

/// Moves the origin of an unscaled, unturned matrix onto a pixel's corner.
void SnapToPixels(Mat4& matrix, const CanvasPlane& plane) {
  // Under a turn or a scale the corners would miss the pixels anyway, so such a matrix is left
  // alone.
  if (!Approximately(Vec2(matrix[0]), Vec2(1, 0)) || !Approximately(Vec2(matrix[1]), Vec2(0, 1))) {
    return;
  }
  // With the area starting at x = -540 and pixels 2 units wide, an origin at -100.7 is 219.65
  // pixels in; that rounds to 220 and gives -100.
  const Vec2 pixel = glm::round((Vec2(matrix[3]) - plane.area.Min()) / plane.pixelSize);
  matrix[3] = Vec4(plane.area.Min() + pixel * plane.pixelSize, plane.z, 1);
}

}  // namespace

std::span<const PlacedMesh::Piece> PlacedMesh::Of(Graphic& graphic, const InheritedState& state,
                                                  const CanvasPlane& plane) {
  // Must come first: it rebuilds a dirty mesh and raises `meshVersion_`, which the inputs read
  // next.
  graphic.GetMesh();
  const Inputs inputs{graphic.meshVersion_, graphic.GetRectTransform().WorldVersion(), state.tint,
                      graphic.IsMaskable() ? state.clip : plane.area, plane};
  if (!graphic.placed_) graphic.placed_ = std::make_unique<PlacedMesh>();
  PlacedMesh& placed = *graphic.placed_;
  // The new inputs are stored before the rebuild, which reads tint, clip and plane from `inputs_`.
  if (std::exchange(placed.inputs_, inputs) != inputs) placed.Rebuild(graphic);
  return {placed.pieces_.data(), placed.usedCount_};
}

void PlacedMesh::Rebuild(const Graphic& graphic) {
  Mat4 toWorld = graphic.GetRectTransform().LocalToWorld();
  if (graphic.SnapsToPixels()) SnapToPixels(toWorld, inputs_.plane);

  usedCount_ = 0;
  for (const UiMesh::Part& part : graphic.mesh_.Parts()) {
    if (usedCount_ == pieces_.size()) pieces_.emplace_back();
    Piece& piece = pieces_[usedCount_];
    // A part that does not show leaves the count as it is, so the next part fills the same slot.
    if (!Place(part.triangles, toWorld, piece)) continue;
    ++usedCount_;
    piece.key.material = part.material ? part.material : graphic.GetMaterial();
    piece.key.texture = part.texture;
    // On a canvas of 1080 by 1920 the piece must cover at least 207,360 square units. `IsSolid`
    // reads the vertices that `Place` has already tinted, so a faded graphic does not count as
    // opaque; as it visits each vertex, it is asked last.
    piece.key.opaque = AreaOf(piece.bounds) >= kOpaqueFromShare * AreaOf(inputs_.plane.area) &&
                       piece.key.material == Material::DefaultSprite() &&
                       graphic.HasOpaqueTextures() && IsSolid(piece.triangles);
  }
}

bool PlacedMesh::Place(const TriangleList& local, const Mat4& toWorld, Piece& piece) const {
  if (local.IsEmpty()) return false;
  piece.triangles = local;
  const bool isTinted = inputs_.tint != Color::White();
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  bool hasAlpha = false;
  for (Vertex2D& vertex : piece.triangles.vertices) {
    const Vec2 position(TransformPoint(toWorld, vertex.position));
    vertex.position = Vec3(position, inputs_.plane.z);
    min = glm::min(min, position);
    max = glm::max(max, position);
    if (isTinted) vertex.color = ToColor32(FromColor32(vertex.color) * inputs_.tint);
    hasAlpha |= vertex.color.a > 0;
    for (int channel = 1; channel < 4; ++channel) {
      // Zeroing a channel that is not passed on is what gives shaders zeros there. Channel 0 is
      // left out of the loop and stays.
      if (!(inputs_.plane.channels >> channel & 1)) vertex.uv[channel] = Vec4(0);
    }
  }

  const Rect& clip = inputs_.clip;
  // The bounds cover only the visible part, so what is cut away does not keep graphics from
  // sharing a batch.
  piece.bounds = Rect::FromMinMax(min, max).Intersection(clip);
  if (!hasAlpha || piece.bounds.IsEmpty()) return false;
  // The camera's viewport cuts at the canvas's own edges for nothing.
  const bool sticksOut =
      glm::min(min, clip.Min()) != clip.Min() || glm::max(max, clip.Max()) != clip.Max();
  if (sticksOut && clip != inputs_.plane.area) ClipTriangles(piece.triangles, clip);
  // The box can meet the clip while the triangles miss it, as with a turned shape near a corner,
  // so the result is checked again.
  return !piece.triangles.IsEmpty();
}

}  // namespace morvaine
