#include <bit>
#include <cmath>
#include <cstdint>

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

std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Float bits end in long runs of zeros, which a plain product keeps: mix every bit in.
std::size_t HashOf(const PositionKey& k) {
  return static_cast<std::size_t>(
      Mix(Mix((std::uint64_t{k.x} << 32 | k.y) + 0x9E3779B97F4A7C15ull) ^ k.z));
}

/// False for a position that has no key. The bits are taken in registers, so that the hash does
/// not wait for a key stored in parts to be read back whole.
bool KeyOf(Vec3 p, PositionKey& key) {
  if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) return false;
  key.x = std::bit_cast<std::uint32_t>(p.x + 0.0f);
  key.y = std::bit_cast<std::uint32_t>(p.y + 0.0f);
  key.z = std::bit_cast<std::uint32_t>(p.z + 0.0f);
  return true;
}

/// A place of the weld's open addressing: the key of a point's first vertex, kept with it so that
/// a probe reads one place, and the point's number; -1 when free.
struct Slot {
  PositionKey key;
  std::int32_t point = -1;
};

/// The tables of one import, kept by the thread for the next: those of a large mesh are mapped
/// afresh by the allocator, and faulted in page by page, every time they are made. What grows
/// past `kKeptBytes` is let go after the import.
struct ImportScratch {
  static constexpr std::size_t kKeptBytes = std::size_t{16} << 20;
  std::vector<Slot> slots;
  std::vector<Vertex*> vertexOf;

  static ImportScratch& OfThisThread() {
    thread_local ImportScratch scratch;
    return scratch;
  }
  void LetGoOfWhatIsLarge() {
    if (slots.capacity() * sizeof(Slot) + vertexOf.capacity() * sizeof(Vertex*) <= kKeptBytes)
      return;
    slots = {};
    vertexOf = {};
  }
};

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

  shapes.clear();
  blendWeights.clear();
  triangles.clear();
  triangles.reserve(indexCount / 3);
  subMeshCount = std::max(1, mesh->SubmeshCount());
  baseVertex.clear();
  for (int s = 0; s < subMeshCount; ++s) {
    baseVertex.push_back(s < mesh->SubmeshCount() ? static_cast<std::uint32_t>(mesh->BaseVertex(s))
                                                  : 0u);
  }

  // Triangles in list order, each made as soon as the vertices of its corners are: they are then
  // still in the cache, and the list and every vertex's triangles keep the order of the engine's
  // index lists. A triangle naming a vertex that does not exist is left out.
  ImportScratch& scratch = ImportScratch::OfThisThread();
  // Each vertex's place is written before any triangle reads it.
  std::vector<Vertex*>& vertexOf = scratch.vertexOf;
  vertexOf.resize(n);
  int submesh = 0;
  std::size_t next = 0;
  // Makes the triangles whose corners are among the first `made` vertices, up to the first that
  // needs more; returns how many that one needs.
  const auto makeTriangles = [&](std::size_t made) -> std::size_t {
    for (; submesh < mesh->SubmeshCount(); ++submesh, next = 0) {
      const std::vector<std::uint32_t>& indices = mesh->Triangles(submesh);
      for (; next + 2 < indices.size(); next += 3) {
        const std::uint32_t a = indices[next];
        const std::uint32_t b = indices[next + 1];
        const std::uint32_t c = indices[next + 2];
        if (a >= n || b >= n || c >= n) continue;
        const std::size_t needed = std::size_t{std::max({a, b, c})} + 1;
        if (needed > made) return needed;
        Triangle* triangle =
            NewTriangle(std::array<Vertex*, 3>{vertexOf[a], vertexOf[b], vertexOf[c]});
        triangle->subMeshIndex = submesh;
        triangles.push_back(triangle);
      }
    }
    return SIZE_MAX;
  };
  std::size_t needed = makeTriangles(0);

  // Points of exactly equal position are welded as they are made: the first in vertex order
  // survives, keeps its own data and takes the later ones' vertices in vertex order. That is the
  // same result as making one point a vertex and welding pairwise, without comparing pairs.
  std::vector<MeshPoint*> points;
  points.reserve(n);
  // Open addressing over the points made so far, by the key of their first vertex.
  std::size_t capacity = 16;
  while (capacity < 2 * n) capacity *= 2;
  std::vector<Slot>& slots = scratch.slots;
  slots.assign(capacity, Slot{});
  // The first slot of a position a few vertices ahead is fetched while this one is made.
  constexpr std::size_t kAhead = 8;
  std::array<std::size_t, kAhead> homes{};
  const auto homeOf = [&](std::size_t j) -> std::size_t {
    PositionKey key;
    return KeyOf(positions[j], key) ? HashOf(key) & (capacity - 1) : 0;
  };
  for (std::size_t j = 0; j < kAhead && j < n; ++j) homes[j] = homeOf(j);
  for (std::size_t j = 0; j < n; ++j) {
    std::size_t slot = homes[j % kAhead];
    if (j + kAhead < n) {
      const std::size_t ahead = homeOf(j + kAhead);
      homes[j % kAhead] = ahead;
      __builtin_prefetch(&slots[ahead]);
    }
    MeshPoint* point = nullptr;
    PositionKey key;
    const bool keyed = KeyOf(positions[j], key);
    if (keyed) {
      while (slots[slot].point >= 0 && !(slots[slot].key == key))
        slot = (slot + 1) & (capacity - 1);
      if (slots[slot].point >= 0) point = points[slots[slot].point];
    }
    if (!point) {
      point = NewPoint(positions[j], false);
      if (keyed) slots[slot] = {key, static_cast<std::int32_t>(points.size())};
      points.push_back(point);
    }
    Vertex* vertex = VertexPool().Make();
    vertex->meshPoint = point;
    point->vertices.push_back(vertex);
    vertex->uvIndex =
        point->GetIndexFor(useUv0 ? Vec2(uv0[j]) : Vec2(0), useUv1 ? Vec2(uv1[j]) : Vec2(0));
    if (useColours) vertex->color = colours[j];
    if (gotBoneWeights) vertex->boneWeight = weights[j];
    vertexOf[j] = vertex;
    if (j + 1 >= needed) needed = makeTriangles(j + 1);
  }
  meshPoints = std::move(points);

  const std::vector<BlendShape>& blendShapes = mesh->BlendShapes();
  if (!blendShapes.empty()) {
    // A point's frames are those of its first vertex, and the points were made in the order of
    // their first vertices.
    std::vector<std::size_t> firstVertexOfPoint;
    firstVertexOfPoint.reserve(meshPoints.size());
    for (std::size_t j = 0; j < n; ++j) {
      if (vertexOf[j]->meshPoint->vertices.front() == vertexOf[j]) firstVertexOfPoint.push_back(j);
    }
    for (MeshPoint* point : meshPoints) point->shapes.resize(blendShapes.size());
    for (std::size_t s = 0; s < blendShapes.size(); ++s) {
      shapes.push_back(blendShapes[s].name);
      std::vector<float>& frameWeights = blendWeights.emplace_back();
      for (const BlendShapeFrame& frame : blendShapes[s].frames) {
        frameWeights.push_back(frame.weight);
        for (std::size_t p = 0; p < meshPoints.size(); ++p) {
          const std::size_t j = firstVertexOfPoint[p];
          meshPoints[p]->shapes[s].emplace_back(
              At(frame.deltaVertices, j), At(frame.deltaNormals, j), At(frame.deltaTangents, j));
        }
      }
    }
  }

  scratch.LetGoOfWhatIsLarge();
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
