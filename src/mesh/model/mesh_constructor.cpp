#include "mesh/model/mesh_constructor.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/mesh_renderer.h"
#include "mesh/model/array_shelf.h"
#include "mesh/model/editable_mesh.h"

namespace morvaine::PainterMesh {
namespace {

/// `Normalized`, in place in the loops that call it for every vertex and triangle.
[[gnu::always_inline]] inline Vec3 Unit(const Vec3& v) {
  const float length = glm::length(v);
  return length < 1e-5f ? Vec3(0) : v / length;
}

/// The area-weighted normal of three corners, as `Triangle::GetNormalByArea` computes it: the unit
/// normal of the cross product of b - a and c - a, times the length of that of a - b and a - c.
/// The second product is the first one to the bit but for the signs of its zeros, which its
/// length squares away; so one product and one length serve both.
[[gnu::always_inline]] inline Vec3 AreaNormal(const Vec3& p0, const Vec3& p1, const Vec3& p2) {
  const Vec3 a = p0 * 1000.0f;
  const Vec3 b = p1 * 1000.0f;
  const Vec3 c = p2 * 1000.0f;
  const Vec3 across = glm::cross(b - a, c - a);
  const float length = glm::length(across);
  return length < 1e-5f ? Vec3(0) : across / length * length;
}

/// `AreaNormal` of `count` triangles, from their corners' indexes, four at a time where the
/// processor has the instructions for it; a corner at or past `numbered` reads as vertex 0. The
/// same to the bit: the products, sums, square root and quotients are the same operations in the
/// same order, each rounded alike.
void AreaNormals(const Vec3* positions, const std::uint32_t* corners, std::uint32_t numbered,
                 std::size_t count, Vec3* out) {
  const auto at = [&](std::size_t i) -> const Vec3& {
    const std::uint32_t k = corners[i];
    return positions[k < numbered ? k : 0];
  };
  std::size_t ti = 0;
#ifdef __SSE2__
  const __m128 thousand = _mm_set1_ps(1000.0f);
  const __m128 least = _mm_set1_ps(1e-5f);
  for (; ti + 4 <= count; ti += 4) {
    // Corner c of the four triangles, as four x, four y and four z, each times 1000.
    __m128 x[3];
    __m128 y[3];
    __m128 z[3];
    for (int c = 0; c < 3; ++c) {
      const Vec3& q0 = at(ti * 3 + c);
      const Vec3& q1 = at(ti * 3 + 3 + c);
      const Vec3& q2 = at(ti * 3 + 6 + c);
      const Vec3& q3 = at(ti * 3 + 9 + c);
      x[c] = _mm_mul_ps(_mm_setr_ps(q0.x, q1.x, q2.x, q3.x), thousand);
      y[c] = _mm_mul_ps(_mm_setr_ps(q0.y, q1.y, q2.y, q3.y), thousand);
      z[c] = _mm_mul_ps(_mm_setr_ps(q0.z, q1.z, q2.z, q3.z), thousand);
    }
    const __m128 e1x = _mm_sub_ps(x[1], x[0]);
    const __m128 e1y = _mm_sub_ps(y[1], y[0]);
    const __m128 e1z = _mm_sub_ps(z[1], z[0]);
    const __m128 e2x = _mm_sub_ps(x[2], x[0]);
    const __m128 e2y = _mm_sub_ps(y[2], y[0]);
    const __m128 e2z = _mm_sub_ps(z[2], z[0]);
    const __m128 ax = _mm_sub_ps(_mm_mul_ps(e1y, e2z), _mm_mul_ps(e2y, e1z));
    const __m128 ay = _mm_sub_ps(_mm_mul_ps(e1z, e2x), _mm_mul_ps(e2z, e1x));
    const __m128 az = _mm_sub_ps(_mm_mul_ps(e1x, e2y), _mm_mul_ps(e2x, e1y));
    const __m128 length = _mm_sqrt_ps(
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(ax, ax), _mm_mul_ps(ay, ay)), _mm_mul_ps(az, az)));
    const __m128 tooShort = _mm_cmplt_ps(length, least);
    alignas(16) float nx[4];
    alignas(16) float ny[4];
    alignas(16) float nz[4];
    _mm_store_ps(nx, _mm_andnot_ps(tooShort, _mm_mul_ps(_mm_div_ps(ax, length), length)));
    _mm_store_ps(ny, _mm_andnot_ps(tooShort, _mm_mul_ps(_mm_div_ps(ay, length), length)));
    _mm_store_ps(nz, _mm_andnot_ps(tooShort, _mm_mul_ps(_mm_div_ps(az, length), length)));
    for (int j = 0; j < 4; ++j) out[ti + j] = Vec3(nx[j], ny[j], nz[j]);
  }
#endif
  for (; ti < count; ++ti) out[ti] = AreaNormal(at(ti * 3), at(ti * 3 + 1), at(ti * 3 + 2));
}

/// Adds at the corners of every triangle the directions that `TangentDirectionsOfFace` gives it,
/// triangle by triangle in list order.
void SumTangentDirections(const Vec3* positions, const Vec2* uvs, const std::uint32_t* corners,
                          std::size_t count, Vec3* alongU, Vec3* alongV) {
  for (std::size_t ti = 0; ti < count; ++ti) {
    const std::uint32_t* k = corners + ti * 3;
    Vec3 u;
    Vec3 v;
    if (!TangentDirectionsOfFace(positions[k[0]], positions[k[1]], positions[k[2]], uvs[k[0]],
                                 uvs[k[1]], uvs[k[2]], u, v))
      continue;
    for (int c = 0; c < 3; ++c) {
      alongU[k[c]] += u;
      alongV[k[c]] += v;
    }
  }
}

/// `Unit` of every element, four at a time where the processor has the instructions for it. The
/// same to the bit: the products, sums, square roots and quotients are the same operations in
/// the same order, each rounded alike.
void UnitAll(std::vector<Vec3>& vectors) {
  std::size_t i = 0;
#ifdef __SSE2__
  static_assert(sizeof(Vec3) == 3 * sizeof(float));
  auto* const floats = reinterpret_cast<float*>(vectors.data());
  const __m128 least = _mm_set1_ps(1e-5f);
  for (; i + 4 <= vectors.size(); i += 4) {
    float* const at = floats + i * 3;
    // x0 y0 z0 x1 | y1 z1 x2 y2 | z2 x3 y3 z3, as four x, four y and four z.
    const __m128 a = _mm_loadu_ps(at);
    const __m128 b = _mm_loadu_ps(at + 4);
    const __m128 c = _mm_loadu_ps(at + 8);
    const __m128 x =
        _mm_shuffle_ps(a, _mm_shuffle_ps(b, c, _MM_SHUFFLE(1, 1, 2, 2)), _MM_SHUFFLE(2, 0, 3, 0));
    const __m128 y =
        _mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(0, 0, 1, 1)),
                       _mm_shuffle_ps(b, c, _MM_SHUFFLE(2, 2, 3, 3)), _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 z =
        _mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 1, 2, 2)),
                       _mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 0, 0)), _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 length =
        _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(x, x), _mm_mul_ps(y, y)), _mm_mul_ps(z, z)));
    const __m128 tooShort = _mm_cmplt_ps(length, least);
    const __m128 ux = _mm_andnot_ps(tooShort, _mm_div_ps(x, length));
    const __m128 uy = _mm_andnot_ps(tooShort, _mm_div_ps(y, length));
    const __m128 uz = _mm_andnot_ps(tooShort, _mm_div_ps(z, length));
    _mm_storeu_ps(at, _mm_shuffle_ps(_mm_shuffle_ps(ux, uy, _MM_SHUFFLE(0, 0, 0, 0)),
                                     _mm_shuffle_ps(uz, ux, _MM_SHUFFLE(1, 1, 0, 0)),
                                     _MM_SHUFFLE(2, 0, 2, 0)));
    _mm_storeu_ps(at + 4, _mm_shuffle_ps(_mm_shuffle_ps(uy, uz, _MM_SHUFFLE(1, 1, 1, 1)),
                                         _mm_shuffle_ps(ux, uy, _MM_SHUFFLE(2, 2, 2, 2)),
                                         _MM_SHUFFLE(2, 0, 2, 0)));
    _mm_storeu_ps(at + 8, _mm_shuffle_ps(_mm_shuffle_ps(uz, ux, _MM_SHUFFLE(3, 3, 2, 2)),
                                         _mm_shuffle_ps(uy, uz, _MM_SHUFFLE(3, 3, 3, 3)),
                                         _MM_SHUFFLE(2, 0, 2, 0)));
  }
#endif
  for (; i < vectors.size(); ++i) vectors[i] = Unit(vectors[i]);
}

/// Gives `array` room for `count` from the shelf, when it has less.
template <class T>
void Borrow(std::vector<T>& array, std::size_t count) {
  if (array.capacity() >= count) return;
  ArrayShelf<T>::GiveBack(array);
  array = ArrayShelf<T>::Take(count);
}

/// How far ahead the walks fetch: a record, and the records that it points to. Under a loaded
/// memory bus a record takes as long as a few dozen elements' work to come.
constexpr std::size_t kRecordsAhead = 64;
constexpr std::size_t kCornersAhead = 24;
/// How many triangles the walk that lists them takes at a time.
constexpr std::size_t kWalkBlock = 32;

/// Writes only a value that differs to the bit: the records of a mesh rebuilt unchanged, as the
/// editor rebuilds the one that it edits, then stay clean and are not written back to memory.
[[gnu::always_inline]] inline void StoreIfOther(Vec3& to, const Vec3& value) {
  if (!SameBits(to, value)) to = value;
}
[[gnu::always_inline]] inline void StoreIfOther(bool& to, bool value) {
  if (to != value) to = value;
}

/// What the numbering reads and writes of a vertex: its colour up to its indexes.
void FetchForNumbering(const Vertex* v) {
  __builtin_prefetch(&v->color, 1);
  __builtin_prefetch(&v->finalIndex, 1);
}

template <class T>
void GiveBack(std::optional<std::vector<T>>& array) {
  if (array) ArrayShelf<T>::GiveBack(*array);
}

template <class T, class Fill>
const std::vector<T>& Cached(std::optional<std::vector<T>>& cache, Fill&& fill) {
  if (!cache) {
    cache.emplace();
    fill(*cache);
  }
  return *cache;
}

}  // namespace

MeshConstructor::MeshConstructor(std::shared_ptr<EditableMesh> editable,
                                 std::shared_ptr<MeshPackagingProfile> solution,
                                 std::shared_ptr<Mesh> freshMesh)
    : profile(std::move(solution)), edMesh(std::move(editable)), mesh(std::move(freshMesh)) {
  if (!mesh) mesh = std::make_shared<Mesh>();
}

MeshConstructor::~MeshConstructor() {
  if (triangles) {
    for (std::vector<std::uint32_t>& list : *triangles) ArrayShelf<std::uint32_t>::GiveBack(list);
  }
  ArrayShelf<std::uint32_t>::GiveBack(corners_);
  ArrayShelf<Vec3>::GiveBack(vertexPos_);
  ArrayShelf<Vec2>::GiveBack(vertexUv0_);
  ArrayShelf<Vec2>::GiveBack(vertexUv1_);
  ArrayShelf<Color>::GiveBack(vertexColour_);
  ArrayShelf<std::uint32_t>::GiveBack(pointOf_);
  ArrayShelf<std::uint32_t>::GiveBack(listed_);
  ArrayShelf<std::uint8_t>::GiveBack(dominant_);
  ArrayShelf<Vec3>::GiveBack(formerNormal_);
  ArrayShelf<std::uint32_t>::GiveBack(formerAt_);
  ArrayShelf<Vec3>::GiveBack(faceNormal_);
  ArrayShelf<Vec3>::GiveBack(alongU_);
  ArrayShelf<Vec3>::GiveBack(alongV_);
  GiveBack(_perVertexTriangleTexture);
  GiveBack(_normals);
  GiveBack(_sharpNormals);
  GiveBack(tangents);
  for (auto& edge : _edgeNormal) GiveBack(edge);
  GiveBack(_edgeData);
  GiveBack(_edgeWeightedOnly);
  GiveBack(_shadowBake);
  GiveBack(_originalIndex);
}

bool MeshConstructor::Valid() const {
  if (!triangles || !edMesh || edMesh->vertexCount < 3 || !mesh) return false;
  std::size_t indexes = 0;
  for (const auto& list : *triangles) indexes += list.size();
  return indexes > 2;
}

bool MeshConstructor::PrepareUpdate() {
  if (!edMesh || !profile || !edMesh->firstBuildRun) return false;
  vertexCount = edMesh->vertexCount;
  return true;
}

std::shared_ptr<Mesh> MeshConstructor::Construct() {
  if (!profile) {
    Log::Error("NoMesh Packaging profile to generate mesh");
    return mesh;
  }
  // The walk that lists the triangles also gives them their normals, while it has them at hand;
  // a build whose profile reads no normal puts the old ones back.
  aheadOfNormals_ = true;
  GenerateTriangles();
  aheadOfNormals_ = false;
  bool packed = false;
  try {
    packed = profile->Repack(*this);
  } catch (...) {
    SettleTriangleNormals();
    throw;
  }
  SettleTriangleNormals();
  if (!packed) return mesh;

  mesh->SetBindPoses(edMesh->bindPoses.value_or(std::vector<Mat4>{}));
  if (edMesh->gotBoneWeights) {
    std::vector<BoneWeight> weights(vertexCount);
    for (const MeshPoint* point : edMesh->meshPoints) {
      for (const Vertex* vertex : point->vertices) {
        if (vertex->finalIndex >= 0 && vertex->finalIndex < vertexCount)
          weights[vertex->finalIndex] = vertex->boneWeight;
      }
    }
    _boneWeights = weights;
    mesh->SetBoneWeights(std::move(weights));
  }

  // Frames come from the mesh's own shapes; a point that has fewer (made by editing or merging)
  // contributes zero offsets.
  const int n = mesh->VertexCount();
  for (std::size_t s = 0; s < edMesh->shapes.size(); ++s) {
    const std::size_t frames = s < edMesh->blendWeights.size() ? edMesh->blendWeights[s].size() : 0;
    // A shape named twice goes on from the frames that its name already has.
    const int known = mesh->GetBlendShapeIndex(edMesh->shapes[s]);
    float lastWeight =
        known >= 0 ? mesh->GetBlendShapeFrameWeight(known, mesh->GetBlendShapeFrameCount(known) - 1)
                   : -std::numeric_limits<float>::infinity();
    for (std::size_t f = 0; f < frames; ++f) {
      std::vector<Vec3> positions(n, Vec3(0));
      std::vector<Vec3> normals(n, Vec3(0));
      std::vector<Vec3> tangentsOfFrame(n, Vec3(0));
      for (int i = 0; i < n && i < std::ssize(edMesh->uvsByFinalIndex); ++i) {
        const Vertex* vertex = edMesh->uvsByFinalIndex[i];
        if (!vertex || !vertex->meshPoint) continue;
        const auto& pointShapes = vertex->meshPoint->shapes;
        if (s >= pointShapes.size() || f >= pointShapes[s].size()) continue;
        const BlendFrame& frame = pointShapes[s][f];
        positions[i] = frame.deltaPosition;
        normals[i] = frame.deltaNormal;
        tangentsOfFrame[i] = frame.deltaTangent;
      }
      const float weight = edMesh->blendWeights[s][f];
      if (!(weight > lastWeight) || !std::isfinite(weight)) {
        Log::Warning(fmt::format(
            "Blend shape {} has a frame weight out of order or not finite; the frame is left out",
            edMesh->shapes[s]));
        continue;
      }
      lastWeight = weight;
      mesh->AddBlendShapeFrame(edMesh->shapes[s], weight, std::move(positions), std::move(normals),
                               std::move(tangentsOfFrame));
    }
  }

  edMesh->firstBuildRun = true;
  mesh->SetName(edMesh->meshName);
  return mesh;
}

void MeshConstructor::AssignMesh(MeshFilter* meshFilter, MeshCollider* meshCollider) {
  if (!triangles || triangles->empty()) return;
  if (meshFilter) meshFilter->SetSharedMesh(mesh);
  if (meshCollider) {
    // Emptied first, so that the collider takes the mesh anew even when it already had it.
    meshCollider->SetSharedMesh(nullptr);
    if (meshFilter) meshCollider->SetSharedMesh(meshFilter->SharedMesh());
  }
}

void MeshConstructor::GenerateTriangles() {
  if (mesh) {
    // The arrays that the mesh held go to the shelf, and the new channels are laid in them: a
    // rebuild at the same size, as the editor's, maps no memory.
    Mesh::Storage old = mesh->ClearKeepingRoom();
    ArrayShelf<Vec3>::GiveBack(old.vertices);
    ArrayShelf<Vec3>::GiveBack(old.normals);
    ArrayShelf<Vec4>::GiveBack(old.tangents);
    ArrayShelf<Color>::GiveBack(old.colors);
    for (std::vector<Vec4>& uvs : old.uvs) ArrayShelf<Vec4>::GiveBack(uvs);
    for (std::vector<std::uint32_t>& indices : old.submeshes)
      ArrayShelf<std::uint32_t>::GiveBack(indices);
    mesh->SetColors({});
    mesh->SetUvs(0, std::vector<Vec4>{});
  }
  // A triangle that an edit left with an empty corner cannot be built, nor kept.
  std::vector<Triangle*>& list = edMesh->triangles;
  const auto whole = [](const Triangle* t) {
    return t->vertexes[0] && t->vertexes[1] && t->vertexes[2];
  };
  const auto leaveOut = [this](const Triangle* t) {
    Log::Warning("A triangle with an empty corner is left out of the mesh");
    edMesh->Forget(t);
  };
  if (std::ranges::none_of(list, whole)) {
    for (const Triangle* t : list) leaveOut(t);
    list.clear();
    return;
  }
  dominantLaid_ = true;
  // What the mesh's `RefreshVertexTriangleList` and `AssignIndexes` do, with the plain arrays
  // of the build laid in the same two walks: one over the points' vertices, then one over the
  // triangles, which also drops the triangles that cannot be built.
  NumberVertices();
  const std::vector<Vertex*>& byIndex = edMesh->uvsByFinalIndex;
  std::vector<std::uint32_t> filledArray = ArrayShelf<std::uint32_t>::Take(vertexCount);
  filledArray.assign(vertexCount, 0);
  std::uint32_t* const filled = filledArray.data();

  const std::size_t count = list.size();
  // Room for every triangle, sized a block ahead of the walk, so that no array is first filled
  // with zeros in a walk of its own; what the walk leaves out is cut at its end.
  std::vector<std::uint32_t> raw = ArrayShelf<std::uint32_t>::Take(count * 3);
  raw.reserve(count * 3);
  // The triangles' submeshes, laid only once a triangle names one other than 0.
  std::vector<int> subs;
  Borrow(dominant_, count);
  dominant_.clear();
  dominant_.reserve(count);
  const bool ahead = aheadOfNormals_;
  if (ahead) {
    formerNormal_.clear();
    formerAt_.clear();
    Borrow(faceNormal_, count);
    faceNormal_.clear();
    faceNormal_.reserve(count);
  }
  // Kept apart from the members, which the stores into the records could otherwise be changing.
  const int numbered = vertexCount;
  Vertex* const* const listed = byIndex.data();
  std::uint32_t* const corners = raw.data();
  std::uint8_t* const dominants = dominant_.data();
  Vec3* const faces = faceNormal_.data();
  const Vec3* const positions = vertexPos_.data();
  Triangle** const triangleList = list.data();
  std::size_t kept = 0;
  int largest = 0;
  // Triangles further on are fetched while this one joins its corners' lists: their records
  // first, then, once those have come, their corners. The walk goes a block at a time: the
  // triangles of a block join their lists, then their normals are computed together from the
  // laid corners and positions, and compared with the ones the records hold while those are at
  // hand.
  for (std::size_t blockStart = 0; blockStart < count; blockStart += kWalkBlock) {
    const std::size_t blockEnd = std::min(count, blockStart + kWalkBlock);
    const std::size_t keptBefore = kept;
    const std::size_t room = kept + (blockEnd - blockStart);
    raw.resize(room * 3);
    dominant_.resize(room);
    if (ahead) faceNormal_.resize(room);
    for (std::size_t ti = blockStart; ti < blockEnd; ++ti) {
      if (ti + kRecordsAhead < count) {
        // Both lines of the record: the corners and the normal, then the dominant flags.
        const Triangle* ahead = triangleList[ti + kRecordsAhead];
        __builtin_prefetch(&ahead->vertexes, 1);
        __builtin_prefetch(&ahead->dominantCorner, 0);
      }
      if (ti + kCornersAhead < count) {
        // Of a vertex, the walk reads its triangle list and final index.
        for (const Vertex* corner : triangleList[ti + kCornersAhead]->vertexes) {
          if (corner) __builtin_prefetch(&corner->triangles, 1);
        }
      }
      Triangle* t = triangleList[ti];
      if (!whole(t)) [[unlikely]] {
        leaveOut(t);
        continue;
      }
      triangleList[kept] = t;
      for (int c = 0; c < 3; ++c) {
        Vertex* corner = t->vertexes[c];
        const int index = corner->finalIndex;
        // A vertex outside the numbering reads as vertex 0, whose data it then takes, in the index
        // lists as in the channels.
        const bool in = index >= 0 && index < numbered;
        if (in && listed[index] == corner) [[likely]] {
          // The list is rewritten in place, and an entry that holds already is left as it is: a
          // rebuild of an unchanged mesh then writes none of its vertices.
          InlineList<Triangle*, 6>& at = corner->triangles;
          const std::uint32_t n = filled[index]++;
          if (n >= at.size()) {
            at.push_back(t);
          } else if (at[n] != t) {
            at[n] = t;
          }
        } else if (std::ranges::find(corner->triangles, t) == corner->triangles.end()) {
          // A vertex that no point lists keeps what its list held, and gains each triangle once
          // however often the mesh is built.
          corner->triangles.push_back(t);
        }
        corners[kept * 3 + c] = in ? static_cast<std::uint32_t>(index) : 0;
      }
      dominants[kept] = static_cast<std::uint8_t>(t->dominantCorner[0] | t->dominantCorner[1] << 1 |
                                                  t->dominantCorner[2] << 2);
      const int sub = t->subMeshIndex;
      if (sub != 0) [[unlikely]] {
        if (subs.empty()) {
          subs = ArrayShelf<int>::Take(count);
          subs.assign(count, 0);
        }
        largest = std::max(largest, sub);
      }
      if (!subs.empty()) subs[kept] = sub;
      ++kept;
    }
    if (!ahead) continue;
    AreaNormals(positions, corners + keptBefore * 3, static_cast<std::uint32_t>(numbered),
                kept - keptBefore, faces + keptBefore);
    for (std::size_t i = keptBefore; i < kept; ++i) {
      Triangle* t = triangleList[i];
      if (!SameBits(t->sharpNormal, faces[i])) [[unlikely]] {
        // Only the normals that change are kept, to be put back.
        formerNormal_.push_back(t->sharpNormal);
        formerAt_.push_back(static_cast<std::uint32_t>(i));
        t->sharpNormal = faces[i];
      }
    }
  }
  raw.resize(kept * 3);
  dominant_.resize(kept);
  if (ahead) {
    faceNormal_.resize(kept);
  }
  list.resize(kept);
  // What the lists held past the triangles that now use them goes.
  for (int v = 0; v < vertexCount; ++v) {
    if (filled[v] < listed_[v]) byIndex[v]->triangles.resize(filled[v]);
  }
  ArrayShelf<std::uint32_t>::GiveBack(filledArray);
  normalsAhead_ = ahead;
  // The channels read the corners from the list itself.
  cornersInList_ = true;

  // One list a submesh that a triangle names, also when the stored count is 1 or less.
  edMesh->subMeshCount = std::clamp(largest + 1, 1, EditableMesh::kMaxSubMeshes);
  triangles.emplace(edMesh->subMeshCount);
  if (edMesh->subMeshCount == 1) {
    (*triangles)[0] = std::move(raw);
    ArrayShelf<int>::GiveBack(subs);
    return;
  }
  subs.resize(kept);
  for (int& sub : subs) sub = std::clamp(sub, 0, edMesh->subMeshCount - 1);
  std::vector<std::size_t> perSubmesh(edMesh->subMeshCount, 0);
  for (const int sub : subs) ++perSubmesh[sub];
  for (int sub = 0; sub < edMesh->subMeshCount; ++sub) {
    (*triangles)[sub] = ArrayShelf<std::uint32_t>::Take(perSubmesh[sub] * 3);
    (*triangles)[sub].reserve(perSubmesh[sub] * 3);
  }
  for (std::size_t ti = 0; ti < kept; ++ti) {
    std::vector<std::uint32_t>& to = (*triangles)[subs[ti]];
    const auto first = raw.begin() + static_cast<std::ptrdiff_t>(ti * 3);
    to.insert(to.end(), first, first + 3);
  }
  ArrayShelf<int>::GiveBack(subs);
  // The channels read the corners in the triangles' order, which the submeshes' lists split.
  ArrayShelf<std::uint32_t>::GiveBack(corners_);
  corners_ = std::move(raw);
  cornersInList_ = false;
}

const std::uint32_t* MeshConstructor::Corners() const {
  return cornersInList_ ? (*triangles)[0].data() : corners_.data();
}

void MeshConstructor::NumberVertices() {
  std::vector<Vertex*>& byIndex = edMesh->uvsByFinalIndex;
  byIndex.clear();
  const auto expected = static_cast<std::size_t>(std::max(edMesh->vertexCount, 0));
  byIndex.reserve(expected);
  vertexPos_.clear();
  vertexUv0_.clear();
  vertexUv1_.clear();
  vertexColour_.clear();
  pointOf_.clear();
  listed_.clear();
  Borrow(listed_, expected);
  Borrow(vertexPos_, expected);
  Borrow(vertexUv0_, expected);
  Borrow(vertexUv1_, expected);
  Borrow(vertexColour_, expected);
  Borrow(pointOf_, expected);
  listed_.reserve(expected);
  vertexPos_.reserve(expected);
  vertexUv0_.reserve(expected);
  vertexUv1_.reserve(expected);
  vertexColour_.reserve(expected);
  pointOf_.reserve(expected);
  // Room for the vertices that the last numbering found; each array is appended to in the order
  // of the numbering, so that none is first filled with zeros in a walk of its own.
  std::size_t numbered = 0;
  double sizeSum = 0;
  const std::vector<MeshPoint*>& points = edMesh->meshPoints;
  for (std::size_t p = 0; p < points.size(); ++p) {
    // Points further on, then their UV stores and vertices, which lie apart from them.
    if (p + kRecordsAhead < points.size()) {
      const MeshPoint* ahead = points[p + kRecordsAhead];
      __builtin_prefetch(&ahead->vertices, 0);
    }
    if (p + kCornersAhead < points.size()) {
      const MeshPoint* ahead = points[p + kCornersAhead];
      __builtin_prefetch(ahead->sharedV2S.data(), 0);
      for (const Vertex* v : ahead->vertices) FetchForNumbering(v);
    }
    const MeshPoint* point = points[p];
    sizeSum += glm::length(point->localPos);
    const std::size_t pairs = point->sharedV2S.size();
    for (Vertex* v : point->vertices) {
      const std::size_t k = numbered++;
      // A vertex listed twice takes its last place; its earlier one keeps no vertex's data.
      const int before = v->finalIndex;
      if (before >= 0 && static_cast<std::size_t>(before) < k && byIndex[before] == v) {
        vertexPos_[before] = Vec3(0);
        vertexUv0_[before] = Vec2(0);
        vertexUv1_[before] = Vec2(0);
        vertexColour_[before] = Color();
        pointOf_[before] = 0;
        listed_[before] = 0;
      }
      if (static_cast<std::size_t>(before) != k) v->finalIndex = static_cast<int>(k);
      byIndex.push_back(v);
      listed_.push_back(static_cast<std::uint32_t>(v->triangles.size()));
      vertexPos_.push_back(point->localPos);
      // As `Vertex::GetUv` reads them: a pair outside the store, or another point's, is zero.
      if (v->meshPoint == point && v->uvIndex >= 0 &&
          static_cast<std::size_t>(v->uvIndex) < pairs) {
        const UvPair& pair = point->sharedV2S[v->uvIndex];
        vertexUv0_.push_back(pair[0]);
        vertexUv1_.push_back(pair[1]);
      } else {
        vertexUv0_.push_back(v->GetUv(0));
        vertexUv1_.push_back(v->GetUv(1));
      }
      vertexColour_.push_back(v->color);
      pointOf_.push_back(static_cast<std::uint32_t>(p));
    }
  }
  vertexCount = edMesh->vertexCount = static_cast<int>(numbered);
  sizeSum_ = sizeSum;
  flat_ = true;
}

// Per-vertex channels.

namespace {
template <class T, class Get>
void PerVertex(const EditableMesh& ed, int count, std::vector<T>& out, Get&& get) {
  out.assign(count, T{});
  for (const MeshPoint* point : ed.meshPoints) {
    for (const Vertex* vertex : point->vertices) {
      if (vertex->finalIndex >= 0 && vertex->finalIndex < count)
        out[vertex->finalIndex] = get(*point, *vertex);
    }
  }
}
}  // namespace

const std::vector<Vec3>& MeshConstructor::Position() {
  EnsureFlat();
  if (!positionGiven_) {
    positionGiven_ = true;
    edMesh->averageSize =
        edMesh->meshPoints.empty() ? 0 : static_cast<float>(sizeSum_ / edMesh->meshPoints.size());
  }
  return vertexPos_;
}

const std::vector<Vec2>& MeshConstructor::Uv() {
  EnsureFlat();
  return vertexUv0_;
}

const std::vector<Vec2>& MeshConstructor::Uv1() {
  EnsureFlat();
  return vertexUv1_;
}

const std::vector<Color>& MeshConstructor::Colors() {
  EnsureFlat();
  return vertexColour_;
}

const std::vector<Vec4>& MeshConstructor::ShadowBake() {
  return Cached(_shadowBake, [this](std::vector<Vec4>& out) {
    PerVertex(*edMesh, vertexCount, out,
              [](const MeshPoint& p, const Vertex&) { return p.shadowBake; });
  });
}

const std::vector<int>& MeshConstructor::VertexIndex() {
  return Cached(_originalIndex, [this](std::vector<int>& out) {
    PerVertex(*edMesh, vertexCount, out, [](const MeshPoint& p, const Vertex&) { return p.index; });
  });
}

namespace {
template <class T, class Get>
void PerCorner(const EditableMesh& ed, int count, std::vector<T>& out, Get&& get) {
  out.assign(count, T{});
  for (const Triangle* t : ed.triangles) {
    for (int c = 0; c < 3; ++c) {
      const int k = t->vertexes[c]->finalIndex;
      if (k >= 0 && k < count) out[k] = get(*t, c);
    }
  }
}
}  // namespace

const std::vector<Vec4>& MeshConstructor::TriangleTextures() {
  return Cached(_perVertexTriangleTexture, [this](std::vector<Vec4>& out) {
    PerCorner(*edMesh, vertexCount, out, [](const Triangle& t, int) { return t.textureNo; });
  });
}

const std::vector<Vec4>& MeshConstructor::EdgeData() {
  return Cached(_edgeData, [this](std::vector<Vec4>& out) {
    PerCorner(*edMesh, vertexCount, out, [](const Triangle& t, int c) {
      const Vertex* v = t.vertexes[c];
      const float a = v->triangles.size() == 1 ? 1.0f : 0.0f;
      Vec4 element(a, a, a, v->meshPoint->edgeStrength);
      element[c] = 0;
      return element;
    });
  });
}

const std::vector<Vec3>& MeshConstructor::EdgeDataByWeight() {
  return Cached(_edgeWeightedOnly, [this](std::vector<Vec3>& out) {
    PerCorner(*edMesh, vertexCount, out, [](const Triangle& t, int c) {
      Vec3 element(t.edgeWeight[0], t.edgeWeight[1], t.edgeWeight[2]);
      element[c] = 0;
      if (glm::length(element) < 0.3f)
        element[(c + 1) % 3] = t.vertexes[c]->meshPoint->edgeStrength;
      return element;
    });
  });
}

const std::vector<Vec3>& MeshConstructor::Normals() {
  if (!_normals) GenerateNormals();
  return *_normals;
}

const std::vector<Vec3>& MeshConstructor::SharpNormals() {
  if (!_sharpNormals) GenerateNormals();
  return *_sharpNormals;
}

void MeshConstructor::SettleTriangleNormals() {
  if (!normalsAhead_) return;
  normalsAhead_ = false;
  if (normalsTaken_) return;
  // Backwards, so that a triangle listed twice ends with the normal it had before either.
  const std::vector<Triangle*>& list = edMesh->triangles;
  for (std::size_t i = formerAt_.size(); i-- > 0;) {
    if (formerAt_[i] < list.size()) list[formerAt_[i]]->sharpNormal = formerNormal_[i];
  }
}

void MeshConstructor::EnsureFlat() {
  // A build numbers the vertices and lays these as it goes; an update of a built mesh reads them
  // by the final indexes of the last build.
  if (flat_) return;
  flat_ = true;
  const int count = std::max(vertexCount, 0);
  Borrow(vertexPos_, count);
  Borrow(vertexUv0_, count);
  Borrow(vertexUv1_, count);
  Borrow(vertexColour_, count);
  Borrow(pointOf_, count);
  Borrow(corners_, edMesh->triangles.size() * 3);
  vertexPos_.assign(count, Vec3(0));
  vertexUv0_.assign(count, Vec2(0));
  vertexUv1_.assign(count, Vec2(0));
  vertexColour_.assign(count, Color());
  pointOf_.assign(count, 0);
  double sizeSum = 0;
  for (std::size_t p = 0; p < edMesh->meshPoints.size(); ++p) {
    const MeshPoint* point = edMesh->meshPoints[p];
    sizeSum += glm::length(point->localPos);
    for (const Vertex* v : point->vertices) {
      const int k = v->finalIndex;
      if (k < 0 || k >= count) continue;
      vertexPos_[k] = point->localPos;
      vertexUv0_[k] = v->GetUv(0);
      vertexUv1_[k] = v->GetUv(1);
      vertexColour_[k] = v->color;
      pointOf_[k] = static_cast<std::uint32_t>(p);
    }
  }
  sizeSum_ = sizeSum;
  cornersInList_ = false;
  corners_.resize(edMesh->triangles.size() * 3);
  for (std::size_t t = 0; t < edMesh->triangles.size(); ++t) {
    for (int c = 0; c < 3; ++c) {
      const int k = edMesh->triangles[t]->vertexes[c]->finalIndex;
      // A vertex outside the numbering reads as vertex 0, whose data it then takes.
      corners_[t * 3 + c] = k >= 0 && k < count ? static_cast<std::uint32_t>(k) : 0;
    }
  }
}

void MeshConstructor::GenerateNormals() {
  EnsureFlat();
  const std::vector<Triangle*>& list = edMesh->triangles;
  const bool laid = dominantLaid_ && dominant_.size() == list.size();
  // The walk that listed the triangles gave them their normals already.
  const bool given = laid && normalsAhead_ && faceNormal_.size() == list.size();
  if (given) normalsTaken_ = true;
  // Without a dominant corner, as most meshes are, a vertex's normal is its last triangle's, as
  // its sharp normal is, and a point's sums every triangle at it.
  const bool plain = given && std::ranges::none_of(dominant_, [](std::uint8_t d) { return d; });
  std::vector<Vec3> normals = ArrayShelf<Vec3>::Take(vertexCount);
  std::vector<Vec3> sharp = ArrayShelf<Vec3>::Take(vertexCount);
  std::vector<std::uint8_t> hasDominant = ArrayShelf<std::uint8_t>::Take(vertexCount);
  if (!plain) {
    normals.assign(vertexCount, Vec3(0));
    hasDominant.assign(vertexCount, 0);
  }
  sharp.assign(vertexCount, Vec3(0));
  const std::size_t pointCount = edMesh->meshPoints.size();
  std::vector<Vec3> pointNormal = ArrayShelf<Vec3>::Take(pointCount);
  std::vector<std::uint8_t> pointSet = ArrayShelf<std::uint8_t>::Take(pointCount);
  pointNormal.assign(pointCount, Vec3(0));
  pointSet.assign(pointCount, 0);
  const std::uint32_t* corners = Corners();
  // The engine's tangents read the same corners, positions and UVs: their sums cost less here,
  // where the corners' positions are at hand, than in a walk of their own.
  Borrow(alongU_, vertexCount);
  Borrow(alongV_, vertexCount);
  alongU_.assign(vertexCount, Vec3(0));
  alongV_.assign(vertexCount, Vec3(0));
  Vec3* const alongU = alongU_.data();
  Vec3* const alongV = alongV_.data();
  const Vec3* const positions = vertexPos_.data();
  const Vec2* const uvs = vertexUv0_.data();
  // Without dominant corners, the tangents' sums and the normals share one walk over the
  // corners, each sum still taken triangle by triangle in list order.
  if (!plain) SumTangentDirections(positions, uvs, corners, list.size(), alongU, alongV);
  const Vec3* const faces = faceNormal_.data();
  const std::uint32_t* const pointOf = pointOf_.data();
  Vec3* const sharpOf = sharp.data();
  Vec3* const pointSum = pointNormal.data();
  for (std::size_t ti = 0; plain && ti < list.size(); ++ti) {
    const std::uint32_t* k = &corners[ti * 3];
    Vec3 u;
    Vec3 v;
    if (TangentDirectionsOfFace(positions[k[0]], positions[k[1]], positions[k[2]], uvs[k[0]],
                                uvs[k[1]], uvs[k[2]], u, v)) {
      for (int corner = 0; corner < 3; ++corner) {
        alongU[k[corner]] += u;
        alongV[k[corner]] += v;
      }
    }
    const Vec3 n = faces[ti];
    for (int corner = 0; corner < 3; ++corner) {
      sharpOf[k[corner]] = n;
      pointSum[pointOf[k[corner]]] += n;
    }
  }
  for (std::size_t ti = 0; !plain && ti < list.size(); ++ti) {
    const std::uint32_t* k = &corners[ti * 3];
    Vec3 n;
    unsigned dominant;
    if (given) {
      n = faceNormal_[ti];
      dominant = dominant_[ti];
    } else {
      n = AreaNormal(vertexPos_[k[0]], vertexPos_[k[1]], vertexPos_[k[2]]);
      if (ti + kRecordsAhead < list.size()) {
        __builtin_prefetch(&list[ti + kRecordsAhead]->sharpNormal, 1);
        __builtin_prefetch(&list[ti + kRecordsAhead]->dominantCorner, 0);
      }
      Triangle* t = list[ti];
      dominant = laid
                     ? dominant_[ti]
                     : t->dominantCorner[0] | t->dominantCorner[1] << 1 | t->dominantCorner[2] << 2;
      t->sharpNormal = n;
    }
    for (int corner = 0; corner < 3; ++corner) {
      const std::uint32_t v = k[corner];
      const std::uint32_t p = pointOf_[v];
      sharp[v] = n;
      if (!(dominant >> corner & 1)) {
        if (!hasDominant[v]) normals[v] = n;
        if (!pointSet[p]) pointNormal[p] += n;
      } else {
        normals[v] = n;
        hasDominant[v] = 1;
        pointNormal[p] = pointSet[p] ? pointNormal[p] + n : n;
        pointSet[p] = 1;
      }
    }
  }

  tangentsSummed_ = true;
  UnitAll(sharp);
  if (plain) {
    normals.assign(sharp.begin(), sharp.end());
  } else {
    UnitAll(normals);
  }
  const std::vector<MeshPoint*>& points = edMesh->meshPoints;
  for (std::size_t p = 0; p < pointCount; ++p) {
    // The normal and its flags share a line.
    if (p + kRecordsAhead < pointCount) __builtin_prefetch(&points[p + kRecordsAhead]->normal, 1);
    MeshPoint* point = points[p];
    StoreIfOther(point->normalIsSet, static_cast<bool>(pointSet[p]));
    if (!point->smoothNormal) {
      StoreIfOther(point->normal, pointNormal[p]);
      continue;
    }
    StoreIfOther(point->normal, Unit(pointNormal[p]));
    for (const Vertex* v : point->vertices) {
      if (v->finalIndex >= 0 && v->finalIndex < vertexCount) normals[v->finalIndex] = point->normal;
    }
  }
  ArrayShelf<std::uint8_t>::GiveBack(hasDominant);
  ArrayShelf<Vec3>::GiveBack(pointNormal);
  ArrayShelf<std::uint8_t>::GiveBack(pointSet);
  if (_normals) ArrayShelf<Vec3>::GiveBack(*_normals);
  if (_sharpNormals) ArrayShelf<Vec3>::GiveBack(*_sharpNormals);
  _normals = std::move(normals);
  _sharpNormals = std::move(sharp);
}

void MeshConstructor::RecalculateMeshTangents() {
  Mesh& target = *mesh;
  const auto count = static_cast<std::size_t>(target.VertexCount());
  // The engine writes the tangents in the room that the mesh's array has: room from the shelf
  // when the build cleared it.
  if (target.Tangents().capacity() < count) target.SetTangents(ArrayShelf<Vec4>::Take(count));
  // The sums hold when the engine would make the same ones: over one submesh list that is the
  // corners that the normals read, with the same positions and the same UVs, to the bit.
  const auto same = [](const auto& array, const auto* values, std::size_t size) {
    return array.size() == size && std::memcmp(array.data(), values, size * sizeof *values) == 0;
  };
  const std::vector<Vec4>& uvs = target.Uvs(0);
  bool summed = tangentsSummed_ && count == static_cast<std::size_t>(vertexCount) &&
                alongU_.size() == count && vertexPos_.size() == count &&
                vertexUv0_.size() == count && target.SubmeshCount() == 1 &&
                same(target.Triangles(0), Corners(), edMesh->triangles.size() * 3) &&
                same(target.Vertices(), vertexPos_.data(), count) && uvs.size() >= count;
  for (std::size_t k = 0; summed && k < count; ++k) {
    summed = SameBits(Vec2(uvs[k]), vertexUv0_[k]);
  }
  if (summed) {
    target.RecalculateTangents(alongU_, alongV_);
  } else {
    target.RecalculateTangents();
  }
}

namespace {

struct EdgeKey {
  const MeshPoint* a;
  const MeshPoint* b;
  bool operator==(const EdgeKey&) const = default;
};
struct EdgeKeyHash {
  std::size_t operator()(const EdgeKey& k) const {
    return std::hash<const void*>()(k.a) * 31 + std::hash<const void*>()(k.b);
  }
};

}  // namespace

const std::vector<Vec3>& MeshConstructor::EdgeNormalOrSharp(int j) {
  std::optional<std::vector<Vec3>>& cache = _edgeNormal[std::clamp(j, 0, 2)];
  if (cache) return *cache;
  if (!_sharpNormals) GenerateNormals();

  // An edge's normal sums, in the order that its first point's vertices list them, the cached
  // normals of the triangles on both points. Each edge is summed once and remembered.
  std::unordered_map<EdgeKey, Vec3, EdgeKeyHash> smoothed;
  smoothed.reserve(edMesh->triangles.size() * 2);
  const auto smoothOf = [&](const MeshPoint* a, const MeshPoint* b) {
    const auto [found, added] = smoothed.try_emplace(EdgeKey{a, b});
    if (added) {
      Vec3 sum(0);
      for (const Vertex* v : a->vertices) {
        for (const Triangle* t : v->triangles) {
          if (t->Includes(b)) sum += t->sharpNormal;
        }
      }
      found->second = glm::length(sum) < 0.00001f ? Vec3(0) : glm::normalize(sum);
    }
    return found->second;
  };

  std::vector<Vec3> out(vertexCount, Vec3(0));
  const std::vector<Vec3>& sharp = *_sharpNormals;
  const int other1 = (j + 1) % 3;
  const int other2 = (j + 2) % 3;
  for (const Triangle* t : edMesh->triangles) {
    const Vec3 smooth = smoothOf((*t)[other1], (*t)[other2]);
    const int kj = t->vertexes[j]->finalIndex;
    if (kj >= 0 && kj < vertexCount) out[kj] = sharp[kj];
    for (const int c : {other1, other2}) {
      const int k = t->vertexes[c]->finalIndex;
      if (k >= 0 && k < vertexCount) out[k] = smooth;
    }
  }
  cache = std::move(out);
  return *cache;
}

const std::vector<Vec4>& MeshConstructor::Tangents() {
  if (tangents) return *tangents;
  const std::vector<Vec3>& normals = Normals();
  EnsureFlat();
  std::vector<Vec3> s = ArrayShelf<Vec3>::Take(vertexCount);
  std::vector<Vec3> tdirs = ArrayShelf<Vec3>::Take(vertexCount);
  s.assign(vertexCount, Vec3(0));
  tdirs.assign(vertexCount, Vec3(0));
  const std::uint32_t* corners = Corners();
  for (std::size_t ti = 0; ti < edMesh->triangles.size(); ++ti) {
    const std::uint32_t* k = &corners[ti * 3];
    const Vec3 p0 = vertexPos_[k[0]];
    const Vec3 e1 = vertexPos_[k[1]] - p0;
    const Vec3 e2 = vertexPos_[k[2]] - p0;
    const Vec2 w0 = vertexUv0_[k[0]];
    const Vec2 w1 = vertexUv0_[k[1]];
    const Vec2 w2 = vertexUv0_[k[2]];
    const float s1 = w1.x - w0.x;
    const float s2 = w2.x - w0.x;
    const float t1 = w1.y - w0.y;
    const float t2 = w2.y - w0.y;
    const float det = s1 * t2 - s2 * t1;
    // UVs without area give no direction; such a triangle adds nothing rather than a NaN.
    if (det == 0 || !std::isfinite(1 / det)) continue;
    const float r = 1 / det;
    const Vec3 sdir = (t2 * e1 - t1 * e2) * r;
    const Vec3 tdir = (s1 * e2 - s2 * e1) * r;
    for (int c = 0; c < 3; ++c) {
      s[k[c]] += sdir;
      tdirs[k[c]] += tdir;
    }
  }
  std::vector<Vec4> out = ArrayShelf<Vec4>::Take(vertexCount);
  out.resize(vertexCount);
  for (int k = 0; k < vertexCount; ++k) {
    Vec3 n = normals[k];
    Vec3 tangent = s[k];
    OrthoNormalize(n, tangent);
    const float w = glm::dot(glm::cross(n, tangent), tdirs[k]) < 0 ? -1.0f : 1.0f;
    out[k] = Vec4(tangent, w);
  }
  ArrayShelf<Vec3>::GiveBack(s);
  ArrayShelf<Vec3>::GiveBack(tdirs);
  tangents = std::move(out);
  return *tangents;
}

}  // namespace morvaine::PainterMesh
