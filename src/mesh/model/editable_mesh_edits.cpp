// The proximity order of the points, the pointed state, and the edits of the whole mesh.

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_edit_context.h"
#include "mesh/model/mesh_settings.h"
#include "utilities/bw_math.h"

namespace morvaine::PainterMesh {
namespace {

// Keeps the radius above zero; since it is only ever changed in proportion to itself, it could not
// grow back from 0.
constexpr float kMinDistanceLimit = 0.1f;
// A share of the current radius: with a limit of 1, moving more than 0.05 triggers a new
// measurement.
constexpr float kMoveToRecalculate = 0.05f;
constexpr float kRecalculateDelay = 1;
// Up to this many points the whole list is sorted on every call.
constexpr std::size_t kFullSortUpTo = 96;
// The number of points the radius is steered to hold.
constexpr float kTargetNear = 64;
constexpr int kMaxBubblePasses = 25;

void MaskedWrite(ColorMask mask, Color& target, const Color& source) {
  BwMath::SetValuesOn(mask, target, source);
}

}  // namespace

// Proximity order.

void EditableMesh::SortAround(Vec3 localPos, bool force) {
  SortAround(localPos, force, Time::Delta());
}

// Small meshes are sorted outright. Larger ones are split into near and far points when the
// position moves or time runs out, and only the near part is then sorted, a limited number of
// passes per call. Distances stay stored in the points, so later calls carry on the unfinished
// order.
void EditableMesh::SortAround(Vec3 c, bool force, float dt) {
  // The radius shrinks with time: at dt = 0.02 a limit of 1 becomes 0.98. A dt of 1 or more drops
  // it straight to the minimum.
  _distanceLimit = std::max(kMinDistanceLimit, _distanceLimit * (1 - dt));
  _recalculateDelay -= dt;

  const bool recalculate =
      force || glm::length(_previousPointed - c) > kMoveToRecalculate * _distanceLimit ||
      _recalculateDelay < 0;
  int count = 0;
  if (recalculate) {
    for (MeshPoint* point : meshPoints) {
      point->distanceToPointedV3 = c - point->localPos;
      point->distanceToPointed = glm::length(point->distanceToPointedV3);
      // Counted against the radius before its adjustment, which needs this number.
      if (point->distanceToPointed < _distanceLimit) ++count;
    }
  }

  // Returns before `_previousPointed` and `_recalculateDelay` are renewed, so once the delay is
  // below zero a small mesh is measured afresh on each call.
  if (meshPoints.size() <= kFullSortUpTo) {
    std::ranges::stable_sort(meshPoints, {}, &MeshPoint::distanceToPointed);
    return;
  }

  if (recalculate) {
    const auto adjust = [this](float nearCount) {
      // With no points near, the radius doubles; with 32 it grows by half; with 64 it stays. From
      // 96 upwards it is halved, the floor that stops a crowded spot from driving it negative.
      _distanceLimit += std::max(-0.5f * _distanceLimit,
                                 (kTargetNear - nearCount) / kTargetNear * _distanceLimit);
    };
    // Adjusted before the split, so that the split already uses the better radius.
    adjust(static_cast<float>(count));
    _previousPointed = c;
    _recalculateDelay = kRecalculateDelay;
    _sortVerticesClose.clear();
    _sortVerticesFar.clear();
    for (MeshPoint* point : meshPoints) {
      (point->distanceToPointed <= _distanceLimit ? _sortVerticesClose : _sortVerticesFar)
          .push_back(point);
    }
    _nearestVertexCount = static_cast<int>(_sortVerticesClose.size());
    // Each point went into exactly one of the two lists, so the copies refill `meshPoints`
    // exactly, near points first.
    std::copy(_sortVerticesClose.begin(), _sortVerticesClose.end(), meshPoints.begin());
    std::copy(_sortVerticesFar.begin(), _sortVerticesFar.end(),
              meshPoints.begin() + _nearestVertexCount);
    // Kept for their capacity; emptied so that they hold nothing an edit may take away.
    _sortVerticesClose.clear();
    _sortVerticesFar.clear();
    // Corrects again by the true count, for the next measurement. A limit of 1 with 32 points
    // counted becomes 1.5; if the split then finds 80, it ends at 1.125.
    adjust(static_cast<float>(_nearestVertexCount));
  }

  // The near count may be older than the list, which edits can shorten between measurements.
  const std::size_t n = std::min<std::size_t>(std::max(_nearestVertexCount, 0), meshPoints.size());
  if (n < 2) return;
  // A pass moves a close point at most one place forward. The closest point at place 40 is at
  // place 15 after one call and reaches the front in the next, if nothing is measured in between.
  for (int pass = 0; pass < kMaxBubblePasses; ++pass) {
    bool swapped = false;
    for (std::size_t i = 0; i + 1 < n; ++i) {
      // The strict comparison leaves equal distances alone, so the loop can end without a swap.
      if (meshPoints[i + 1]->distanceToPointed < meshPoints[i]->distanceToPointed) {
        std::swap(meshPoints[i], meshPoints[i + 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

// Measures every point itself and relies on neither the list order nor stored distances. Gives
// null for an empty mesh, and the earlier point on a tie.
MeshPoint* EditableMesh::GetClosestToPos(Vec3 localPos) const {
  MeshPoint* closest = nullptr;
  float best = 0;
  for (MeshPoint* point : meshPoints) {
    const float d = glm::length(point->localPos - localPos);
    if (!closest || d < best) {
      closest = point;
      best = d;
    }
  }
  return closest;
}

void EditableMesh::NullPointedSelected() {
  pointedUv = selectedUv = nullptr;
  pointedLine.reset();
  selectedLine.reset();
  pointedTriangle = selectedTriangle = nullptr;
  // The slots of `triangleSet` keep their pointers; the count of 0 marks the set as empty.
  triVertices = 0;
}

void EditableMesh::ClearLastPointed() {
  lastFramePointedUv = nullptr;
  lastFramePointedLine.reset();
  lastFramePointedTriangle = nullptr;
}

void EditableMesh::SetLastPointed(Vertex* vertex) {
  // Clearing first ensures that at most one of vertex, line and triangle is remembered.
  ClearLastPointed();
  lastFramePointedUv = vertex;
}

void EditableMesh::SetLastPointed(const LineData& line) {
  // The argument must not refer to `lastFramePointedLine` itself, which is emptied before the copy
  // is made.
  ClearLastPointed();
  lastFramePointedLine = line;
}

void EditableMesh::SetLastPointed(Triangle* triangle) {
  ClearLastPointed();
  lastFramePointedTriangle = triangle;
}

// Edits of the whole mesh.

void EditableMesh::PaintAll(const Color& colour) {
  PaintAll(colour, MeshSettings::Read().brushMask);
}

void EditableMesh::PaintAll(const Color& colour, ColorMask mask) {
  for (MeshPoint* point : meshPoints) {
    for (Vertex* vertex : point->vertices) MaskedWrite(mask, vertex->color, colour);
  }
  SetDirty(true);
}

void EditableMesh::SetShadowAll(const Color& colour) {
  SetShadowAll(colour, MeshSettings::Read().brushMask);
}

void EditableMesh::SetShadowAll(const Color& colour, ColorMask mask) {
  // The shadow belongs to the point, so all its vertices share it.
  for (MeshPoint* point : meshPoints) BwMath::SetValuesOn(mask, point->shadowBake, colour);
  SetDirty(true);
}

bool EditableMesh::ColorSubMesh(int index, const Color& colour) {
  bool changed = false;
  for (Triangle* t : triangles) {
    // `|=` still calls `SetColor` after a change was found; a short-circuiting `||` would skip the
    // remaining triangles.
    if (t->subMeshIndex == index) changed |= t->SetColor(colour);
  }
  if (changed) SetDirty(true);
  return changed;
}

void EditableMesh::SetSubMeshIndex(int value) {
  // The value is stored unchecked; callers keep it within 0 to `kMaxSubMeshes` - 1.
  for (Triangle* t : triangles) t->subMeshIndex = value;
  SetDirty(true);
}

bool EditableMesh::ChangeSubMeshIndex(int current, int target) {
  if (current == target) return false;
  bool changed = false;
  for (Triangle* t : triangles) {
    // The flag keeps a triangle from being remapped twice in one batch. After 0 to 1 and then 1 to
    // 2, triangles that began at 0 stay at 1.
    if (t->subMeshIndexRemapped || t->subMeshIndex != current) continue;
    t->subMeshIndex = target;
    t->subMeshIndexRemapped = true;
    changed = true;
  }
  if (changed) SetDirty(true);
  return changed;
}

void EditableMesh::AfterRemappingTriangleSubMeshIndexes() {
  // Must run after each batch, or the marked triangles would be passed over by the next one.
  for (Triangle* t : triangles) t->subMeshIndexRemapped = false;
}

void EditableMesh::Rescale(float factor, Vec3 centre) {
  // Scales the distance from the centre: with centre 1 and factor 2, a coordinate of 3 becomes 5.
  // No dirty flag is set here.
  for (MeshPoint* point : meshPoints)
    point->localPos = centre + (point->localPos - centre) * factor;
}

void EditableMesh::Displace(Vec3 offset) {
  for (MeshPoint* point : meshPoints) point->localPos += offset;
}

void EditableMesh::TileAndOffsetUVs(Vec2 offset, Vec2 tile, int uvSet) {
  // Any value other than 1 means the first set.
  const int set = uvSet == 1 ? 1 : 0;
  for (MeshPoint* point : meshPoints) {
    // Works on the point's pairs, not its vertices, so a pair that several vertices use is changed
    // once.
    for (UvPair& pair : point->sharedV2S) pair[set] = offset + tile * pair[set];
  }
}

void EditableMesh::AdoptShapesOf(EditableMesh& other) {
  // A point's frames are listed by the index of its mesh's shape; the other mesh's go under their
  // names here, and a name that this mesh lacks comes with its frames' weights.
  blendWeights.resize(std::max(blendWeights.size(), shapes.size()));
  // Maps each of the other mesh's shape indexes to its index here. With A, B here and B, C there,
  // the map is 1, 2 and C is appended.
  std::vector<std::size_t> here(other.shapes.size());
  bool sameIndexes = true;
  for (std::size_t s = 0; s < other.shapes.size(); ++s) {
    here[s] = static_cast<std::size_t>(std::ranges::find(shapes, other.shapes[s]) - shapes.begin());
    if (here[s] == shapes.size()) {
      shapes.push_back(other.shapes[s]);
      // A shape without stored weights still gets an empty row, which keeps rows and names in
      // step.
      blendWeights.push_back(s < other.blendWeights.size() ? other.blendWeights[s]
                                                           : std::vector<float>{});
    }
    sameIndexes = sameIndexes && here[s] == s;
  }
  // When every index maps to itself, the frames already sit in the right places.
  if (sameIndexes) return;
  for (MeshPoint* point : other.meshPoints) {
    if (point->shapes.empty()) continue;
    std::vector<std::vector<BlendFrame>> frames(shapes.size());
    for (std::size_t s = 0; s < point->shapes.size() && s < here.size(); ++s)
      frames[here[s]] = std::move(point->shapes[s]);
    while (!frames.empty() && frames.back().empty()) frames.pop_back();
    point->shapes = std::move(frames);
  }
}

void EditableMesh::MergeWith(EditableMesh& other, const Transform* otherTransform) {
  // Merging a mesh with itself would append its lists to themselves and then clear them.
  if (&other == this) return;
  // The second UV set is packed into a grid of r by r cells, one per merged mesh. With r = 4 and
  // cell 6, the column is 2 and the row 1, so UVs shrink to a quarter and shift by (0.5, 0.25).
  if (uv2DistributeRow > 1) {
    const int r = uv2DistributeRow;
    const int k = uv2DistributeCurrent;
    const int row = k / r;
    const float rf = static_cast<float>(r);
    other.TileAndOffsetUVs(Vec2(static_cast<float>(k % r) / rf, static_cast<float>(row) / rf),
                           Vec2(1 / rf), 1);
    ++uv2DistributeCurrent;
  }
  triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
  AdoptShapesOf(other);
  // Taken before the loop, which raises `maxGroupIndex` as it goes. With a maximum of 3, the other
  // mesh's groups 0 and 2 become 4 and 6, clear of the groups here.
  const int base = maxGroupIndex;
  for (MeshPoint* point : other.meshPoints) {
    for (Vertex* vertex : point->vertices) {
      vertex->groupIndex = std::clamp(vertex->groupIndex + base + 1, 0, kMaxGroupIndex);
      maxGroupIndex = std::max(maxGroupIndex, vertex->groupIndex);
    }
    const Vec3 world =
        otherTransform ? otherTransform->TransformPoint(point->localPos) : point->localPos;
    point->SetWorldPos(world);
    meshPoints.push_back(point);
  }
  // The elements now belong to this mesh, and live as long as it does.
  pointPool_.Adopt(other.pointPool_);
  vertexPool_.Adopt(other.vertexPool_);
  trianglePool_.Adopt(other.trianglePool_);
  // Covers the whole pool, so points that no list names get the new owner too.
  pointPool_.ForEach([this](MeshPoint& point) { point.owner = this; });
  // The other mesh gives up its pointers, since the elements now end with this mesh and not with
  // it.
  other.meshPoints.clear();
  other.triangles.clear();
  other.NullPointedSelected();
  other.ClearLastPointed();
  other._draggedVertices.clear();
  other.uvsByFinalIndex.clear();
}

}  // namespace morvaine::PainterMesh
