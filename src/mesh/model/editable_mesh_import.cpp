#include <bit>
#include <cmath>

#include "engine/graphics/mesh.h"
#include "mesh/model/editable_mesh.h"
#include "utilities/timer.h"

namespace morvaine::PainterMesh {
namespace {

/// The exact bits of a position, with -0 taken as +0. Positions holding a NaN have no key: they
/// equal nothing, not even themselves.
struct PositionKey {
  std::uint32_t x, y, z;
  bool operator==(const PositionKey&) const = default;
};

struct PositionKeyHash {
  static std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Float bits end in long runs of zeros, which a plain product keeps: mix every bit in.
  std::size_t operator()(const PositionKey& k) const {
    return static_cast<std::size_t>(
        Mix(Mix((std::uint64_t{k.x} << 32 | k.y) + 0x9E3779B97F4A7C15ull) ^ k.z));
  }
};

std::optional<PositionKey> KeyOf(Vec3 p) {
  if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) return std::nullopt;
  return PositionKey{std::bit_cast<std::uint32_t>(p.x + 0.0f),
                     std::bit_cast<std::uint32_t>(p.y + 0.0f),
                     std::bit_cast<std::uint32_t>(p.z + 0.0f)};
}

Vec3 At(const std::vector<Vec3>& deltas, std::size_t j) {
  return j < deltas.size() ? deltas[j] : Vec3(0);
}

}  // namespace

void EditableMesh::BreakMesh(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh) return;
  meshName = mesh->Name();
  DeRader::timer().Start("Breaking mesh");
  // The elements read or made before are replaced: nothing may stay selected or collected.
  NullPointedSelected();
  ClearLastPointed();
  _draggedVertices.clear();

  const std::vector<Vec3>& positions = mesh->Vertices();
  const std::size_t n = positions.size();
  const std::vector<Vec4>& uv0 = mesh->Uvs(0);
  const std::vector<Vec4>& uv1 = mesh->Uvs(1);
  const std::vector<Color>& colours = mesh->Colors();
  const std::vector<BoneWeight>& weights = mesh->BoneWeights();
  const bool useUv0 = uv0.size() == n;
  const bool useUv1 = uv1.size() == n;
  const bool useColours = colours.size() == n;
  gotBoneWeights = weights.size() == n;
  bindPoses = mesh->BindPoses();

  std::size_t indexCount = 0;
  for (int s = 0; s < mesh->SubmeshCount(); ++s) indexCount += mesh->Triangles(s).size();
  pointPool_.Reserve(n);
  vertexPool_.Reserve(n);
  trianglePool_.Reserve(indexCount / 3);

  // Points of exactly equal position are welded as they are made: the first in vertex order
  // survives, keeps its own data and takes the later ones' vertices in vertex order. That is the
  // same result as making one point a vertex and welding pairwise, without comparing pairs.
  std::vector<MeshPoint*> points;
  points.reserve(n);
  std::vector<std::size_t> firstVertexOfPoint;
  firstVertexOfPoint.reserve(n);
  std::vector<Vertex*> vertexOf(n);
  // Open addressing over the points made so far, by the key of their first vertex.
  std::size_t capacity = 16;
  while (capacity < 2 * n) capacity *= 2;
  std::vector<std::int32_t> slots(capacity, -1);
  std::vector<PositionKey> keys;
  keys.reserve(n);
  // Every position's first slot, so that the slot of one a few vertices ahead is fetched while
  // this one is made.
  std::vector<std::size_t> homes(n, 0);
  for (std::size_t j = 0; j < n; ++j) {
    if (const std::optional<PositionKey> key = KeyOf(positions[j]))
      homes[j] = PositionKeyHash()(*key) & (capacity - 1);
  }
  constexpr std::size_t kAhead = 8;
  for (std::size_t j = 0; j < n; ++j) {
    if (j + kAhead < n) __builtin_prefetch(&slots[homes[j + kAhead]]);
    MeshPoint* point = nullptr;
    const std::optional<PositionKey> key = KeyOf(positions[j]);
    std::size_t slot = homes[j];
    if (key) {
      while (slots[slot] >= 0 && !(keys[slots[slot]] == *key)) slot = (slot + 1) & (capacity - 1);
      if (slots[slot] >= 0) point = points[slots[slot]];
    }
    if (!point) {
      point = NewPoint(positions[j], false);
      if (key) slots[slot] = static_cast<std::int32_t>(points.size());
      points.push_back(point);
      keys.push_back(key.value_or(PositionKey{}));
      firstVertexOfPoint.push_back(j);
    }
    Vertex* vertex = VertexPool().Make();
    vertex->meshPoint = point;
    point->vertices.push_back(vertex);
    vertex->uvIndex =
        point->GetIndexFor(useUv0 ? Vec2(uv0[j]) : Vec2(0), useUv1 ? Vec2(uv1[j]) : Vec2(0));
    if (useColours) vertex->color = colours[j];
    if (gotBoneWeights) vertex->boneWeight = weights[j];
    vertexOf[j] = vertex;
  }
  meshPoints = std::move(points);

  shapes.clear();
  blendWeights.clear();
  const std::vector<BlendShape>& blendShapes = mesh->BlendShapes();
  for (std::size_t p = 0; p < meshPoints.size(); ++p)
    meshPoints[p]->shapes.resize(blendShapes.size());
  for (std::size_t s = 0; s < blendShapes.size(); ++s) {
    shapes.push_back(blendShapes[s].name);
    std::vector<float>& frameWeights = blendWeights.emplace_back();
    for (const BlendShapeFrame& frame : blendShapes[s].frames) {
      frameWeights.push_back(frame.weight);
      for (std::size_t p = 0; p < meshPoints.size(); ++p) {
        const std::size_t j = firstVertexOfPoint[p];
        meshPoints[p]->shapes[s].emplace_back(At(frame.deltaVertices, j), At(frame.deltaNormals, j),
                                              At(frame.deltaTangents, j));
      }
    }
  }

  triangles.clear();
  subMeshCount = std::max(1, mesh->SubmeshCount());
  baseVertex.clear();
  triangles.reserve(indexCount / 3);
  for (int s = 0; s < subMeshCount; ++s) {
    baseVertex.push_back(s < mesh->SubmeshCount() ? static_cast<std::uint32_t>(mesh->BaseVertex(s))
                                                  : 0u);
    if (s >= mesh->SubmeshCount()) continue;
    const std::vector<std::uint32_t>& indices = mesh->Triangles(s);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      // The corners of a triangle further on are fetched while this one joins its corners' lists.
      for (std::size_t c = i + 3 * kAhead; c < i + 3 * kAhead + 3 && c < indices.size(); ++c) {
        if (indices[c] < n) __builtin_prefetch(&vertexOf[indices[c]]->triangles, 1);
      }
      if (indices[i] >= n || indices[i + 1] >= n || indices[i + 2] >= n) continue;
      const std::array<Vertex*, 3> corners{vertexOf[indices[i]], vertexOf[indices[i + 1]],
                                           vertexOf[indices[i + 2]]};
      Triangle* triangle = NewTriangle(corners);
      triangle->subMeshIndex = s;
      triangles.push_back(triangle);
    }
  }

  DeRader::timer().End("Breaking mesh done", 1.0f);
  SetDirty(true);
}

void EditableMesh::Merge(int indexA, int indexB) { Merge(meshPoints.at(indexA), indexB); }

void EditableMesh::Merge(MeshPoint* pointA, int indexB) {
  MeshPoint* pointB = meshPoints.at(indexB);
  if (pointB == pointA) return;
  pointA->StripPointData_StageForDeleteFrom(pointB);
  meshPoints.erase(meshPoints.begin() + indexB);
  Forget(pointB);
}

void EditableMesh::Merge(MeshPoint* pointA, MeshPoint* pointB) {
  if (pointA == pointB) return;
  pointA->StripPointData_StageForDeleteFrom(pointB);
  RemovePoint(pointB);
}

void EditableMesh::DeleteStagedMeshPoints() {
  // One stable pass rather than an erase a point.
  std::erase_if(meshPoints, [this](MeshPoint* point) {
    if (!point->stagedForDeletion) return false;
    Forget(point);
    return true;
  });
}

}  // namespace morvaine::PainterMesh
