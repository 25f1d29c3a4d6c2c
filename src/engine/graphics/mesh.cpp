/*
 * Holds mesh data on the CPU, derives normals, tangents and bounds from it, and draws it from GL
 * buffers. Setters reach the data through `Edit`, which raises a version; `Submit` compares that
 * with the version last uploaded and rebuilds the buffers when they differ or the GL objects are
 * gone. Triangles are checked against the vertices present when they are set, so vertices come
 * first, and again before each pass that reads vertices through them. Tangents are worked out four
 * at a time where SSE2 is there, and one by one otherwise.
 */
#include "engine/graphics/mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/graphics/context.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace morvaine {
namespace {

/// `Normalized`, in place in the loop that calls it twice for every vertex.
[[gnu::always_inline]] inline Vec3 Unit(const Vec3& v) {
  const float length = glm::length(v);
  return length < 1e-5f ? Vec3(0) : v / length;
}

#ifdef __SSE2__
/// Four vectors as their four x, four y and four z.
struct FourVectors {
  __m128 x, y, z;
};

FourVectors LoadFour(const Vec3* vectors) {
  // The loads below read twelve floats in a row as four vectors, which holds only while `Vec3` has
  // no padding. At least four vectors must be left at `vectors`.
  static_assert(sizeof(Vec3) == 3 * sizeof(float));
  const auto* at = reinterpret_cast<const float*>(vectors);
  // x0 y0 z0 x1 | y1 z1 x2 y2 | z2 x3 y3 z3
  const __m128 a = _mm_loadu_ps(at);
  const __m128 b = _mm_loadu_ps(at + 4);
  const __m128 c = _mm_loadu_ps(at + 8);
  // For x, the inner shuffle gives x2 x2 x3 x3, and the outer one takes lanes 0 and 3 of `a` and 0
  // and 2 of that: x0 x1 x2 x3. For y and z, two inner shuffles give pairs such as y0 y0 y1 y1 and
  // y2 y2 y3 y3, of which lanes 0 and 2 are kept.
  return {_mm_shuffle_ps(a, _mm_shuffle_ps(b, c, _MM_SHUFFLE(1, 1, 2, 2)), _MM_SHUFFLE(2, 0, 3, 0)),
          _mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(0, 0, 1, 1)),
                         _mm_shuffle_ps(b, c, _MM_SHUFFLE(2, 2, 3, 3)), _MM_SHUFFLE(2, 0, 2, 0)),
          _mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 1, 2, 2)),
                         _mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 0, 0)), _MM_SHUFFLE(2, 0, 2, 0))};
}

/// `glm::dot`, summed in its order.
__m128 DotOfFour(const FourVectors& a, const FourVectors& b) {
  return _mm_add_ps(_mm_add_ps(_mm_mul_ps(a.x, b.x), _mm_mul_ps(a.y, b.y)), _mm_mul_ps(a.z, b.z));
}

/// `Unit` of each.
FourVectors UnitOfFour(const FourVectors& v) {
  const __m128 length = _mm_sqrt_ps(DotOfFour(v, v));
  const __m128 tooShort = _mm_cmplt_ps(length, _mm_set1_ps(1e-5f));
  // A vector of length 0 divides to NaN; clearing the lanes that are too short turns that into the
  // zero that `Unit` returns.
  return {_mm_andnot_ps(tooShort, _mm_div_ps(v.x, length)),
          _mm_andnot_ps(tooShort, _mm_div_ps(v.y, length)),
          _mm_andnot_ps(tooShort, _mm_div_ps(v.z, length))};
}
#endif

/// A unit vector across `normal`, along the axis that lies most across it.
Vec3 AnyTangentAcross(const Vec3& normal) {
  const Vec3 n = Normalized(normal);
  if (n == Vec3(0)) return kRight;
  const Vec3 a = glm::abs(n);
  // The axis with the smallest share of `n` is at most 0.577 along it, so what remains after
  // taking that share away is at least 0.816 long and normalises well. For (0, 0, 1), x and y tie
  // at 0 and `kRight` wins.
  const Vec3 axis = a.x <= a.y && a.x <= a.z ? kRight : a.y <= a.z ? kUp : kForward;
  return glm::normalize(axis - n * glm::dot(axis, n));
}

/// The area-weighted normals of the faces around each vertex, not normalised.
std::vector<Vec3> FaceNormalSums(const std::vector<Vec3>& vertices,
                                 const std::vector<std::uint32_t>& indices) {
  std::vector<Vec3> sums(vertices.size());
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3& first = vertices[indices[i]];
    // The cross product is twice the face's area long, so larger faces weigh more and one without
    // area adds nothing. Indices are not checked here: both callers run `CheckTriangles` first.
    const Vec3 face =
        glm::cross(vertices[indices[i + 1]] - first, vertices[indices[i + 2]] - first);
    for (std::size_t corner = i; corner < i + 3; ++corner) sums[indices[corner]] += face;
  }
  return sums;
}

/// Unit squares that face each of `normals`, `distance` from the origin.
std::shared_ptr<Mesh> Squares(const char* name, std::initializer_list<Vec3> normals,
                              float distance) {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> indices;
  for (const Vec3& normal : normals) {
    // A normal along `kUp` crossed with `kUp` would be zero and flatten the square into a line, so
    // those two normals take `kForward` as their up.
    const Vec3 up = normal.y == 0 ? kUp : kForward * normal.y;
    const Vec3 right = glm::cross(normal, up);
    // The indices go in before the square's corners do, so the size is still that of the squares
    // before it: the second square gets 4, 5, 6, 6, 7, 4.
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) {
      indices.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
    }
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      vertices.push_back(normal * distance + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
      uvs.push_back(uv);
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetName(name);
  mesh->SetVertices(std::move(vertices));
  mesh->SetUvs(0, uvs);
  mesh->SetTriangles(std::move(indices));
  // Squares share no vertices, so each corner gets the normal of its own square and the cube's
  // edges stay hard.
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Quad() { return Squares("Quad", {-kForward}, 0); }

std::shared_ptr<Mesh> Mesh::Cube() {
  return Squares("Cube", {-kForward, kForward, -kRight, kRight, -kUp, kUp}, 0.5f);
}

std::shared_ptr<Mesh> Mesh::Clone() const {
  auto copy = std::make_shared<Mesh>();
  copy->SetName(Name());
  // Only the data is copied. The GL objects belong to one mesh each, and the copy uploads its own
  // at its first `Submit`.
  copy->data_ = data_;
  return copy;
}

void Mesh::Clear() { Edit() = {}; }

Mesh::Storage Mesh::ClearKeepingRoom() {
  Data& data = Edit();
  // The vectors are moved out before the reset, which would otherwise take them along; clearing
  // them afterwards keeps their capacity. `kept.submeshes` keeps its number of lists too, each now
  // empty.
  Storage kept = std::move(static_cast<Storage&>(data));
  data = {};
  kept.vertices.clear();
  kept.normals.clear();
  kept.tangents.clear();
  kept.colors.clear();
  for (std::vector<Vec4>& uvs : kept.uvs) uvs.clear();
  for (std::vector<std::uint32_t>& indices : kept.submeshes) indices.clear();
  return kept;
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
  Data& data = Edit();
  data.vertices = std::move(vertices);
  // Bounds set by hand belonged to the old vertices; from here `GetBounds` measures the new ones.
  data.bounds.reset();
}

Mesh::VertexChannels Mesh::EditVertexChannels() {
  Data& data = Edit();
  // The version rises and set bounds are dropped at this call, not when the channels are written.
  data.bounds.reset();
  return {data.vertices, data.normals, data.tangents};
}

void Mesh::SetNormals(std::vector<Vec3> normals) { Edit().normals = std::move(normals); }
void Mesh::SetTangents(std::vector<Vec4> tangents) { Edit().tangents = std::move(tangents); }
void Mesh::SetColors(std::vector<Color> colors) { Edit().colors = std::move(colors); }
void Mesh::SetUvs(int channel, std::vector<Vec4> uvs) { Edit().uvs.at(channel) = std::move(uvs); }

void Mesh::SetUvs(int channel, const std::vector<Vec2>& uvs) {
  std::vector<Vec4> wide(uvs.size());
  std::ranges::transform(uvs, wide.begin(), [](Vec2 uv) { return Vec4(uv, 0, 0); });
  SetUvs(channel, std::move(wide));
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
  Edit().boneWeights = std::move(weights);
}

void Mesh::SetBindPoses(std::vector<Mat4> bindPoses) { Edit().bindPoses = std::move(bindPoses); }

const std::string& Mesh::GetBlendShapeName(int shape) const {
  return data_.blendShapes.at(shape).name;
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
  const auto found =
      std::ranges::find(data_.blendShapes, name, [](const BlendShape& s) { return s.name; });
  return found == data_.blendShapes.end() ? -1
                                          : static_cast<int>(found - data_.blendShapes.begin());
}

int Mesh::GetBlendShapeFrameCount(int shape) const {
  return static_cast<int>(data_.blendShapes.at(shape).frames.size());
}

float Mesh::GetBlendShapeFrameWeight(int shape, int frame) const {
  return GetBlendShapeFrame(shape, frame).weight;
}

const BlendShapeFrame& Mesh::GetBlendShapeFrame(int shape, int frame) const {
  return data_.blendShapes.at(shape).frames.at(frame);
}

void Mesh::AddBlendShapeFrame(std::string_view name, float weight, std::vector<Vec3> deltaVertices,
                              std::vector<Vec3> deltaNormals, std::vector<Vec3> deltaTangents) {
  const std::size_t count = data_.vertices.size();
  const auto fits = [count](const std::vector<Vec3>& deltas, bool mayBeEmpty) {
    return deltas.size() == count || (mayBeEmpty && deltas.empty());
  };
  if (!fits(deltaVertices, false) || !fits(deltaNormals, true) || !fits(deltaTangents, true)) {
    throw std::invalid_argument(
        fmt::format("The frame of blend shape \"{}\" needs {} offsets a channel, not {}, {} and {}",
                    name, count, deltaVertices.size(), deltaNormals.size(), deltaTangents.size()));
  }
  const int index = GetBlendShapeIndex(name);
  // Written as a negated "greater" so that NaN is refused too. After a frame of weight 100,
  // another of 100 throws and one of 120 is taken.
  if (index >= 0 && !(weight > data_.blendShapes[index].frames.back().weight)) {
    throw std::invalid_argument(
        fmt::format("The frames of blend shape \"{}\" need rising weights, and {} is not above {}",
                    name, weight, data_.blendShapes[index].frames.back().weight));
  }
  // Catches what the test above lets through: NaN or infinity for a new shape, and positive
  // infinity for an existing one. All checks come before `Edit`, so a refused frame leaves the
  // mesh and its version as they were.
  if (!std::isfinite(weight)) {
    throw std::invalid_argument(fmt::format("Blend shape \"{}\" got a weight of {}", name, weight));
  }
  Data& data = Edit();
  BlendShape& shape = index >= 0 ? data.blendShapes[index]
                                 : data.blendShapes.emplace_back(BlendShape{std::string(name), {}});
  shape.frames.push_back(
      {weight, std::move(deltaVertices), std::move(deltaNormals), std::move(deltaTangents)});
}

void Mesh::ClearBlendShapes() { Edit().blendShapes.clear(); }

void Mesh::SetSubmeshCount(int count) { Edit().submeshes.resize(count); }

std::vector<std::uint32_t> Mesh::Triangles() const {
  std::vector<std::uint32_t> all;
  for (const auto& indices : data_.submeshes) all.insert(all.end(), indices.begin(), indices.end());
  return all;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int submesh) {
  graphics::CheckTriangles(indices, data_.vertices.size());
  // `at` throws for a submesh that does not exist rather than adding it; `SetSubmeshCount` makes
  // room first.
  Edit().submeshes.at(submesh) = std::move(indices);
}

void Mesh::RecalculateNormals() {
  const std::vector<Vec3>& vertices = data_.vertices;
  // All submeshes are joined, so a vertex that two of them share gets one normal smoothed over
  // both.
  const std::vector<std::uint32_t> indices = Triangles();
  graphics::CheckTriangles(indices, vertices.size());
  std::vector<Vec3> normals = FaceNormalSums(vertices, indices);
  for (Vec3& normal : normals) {
    // The sums are areas, which may be far below the length that `Normalized` takes for zero.
    if (SqrLength(normal) > 0) normal = glm::normalize(normal);
  }
  SetNormals(std::move(normals));
}

void Mesh::RecalculateTangents() {
  const std::vector<Vec3>& vertices = data_.vertices;
  const std::size_t count = vertices.size();
  // A mesh of one submesh, as most are, is read in place rather than copied.
  std::vector<std::uint32_t> joined;
  if (data_.submeshes.size() != 1) joined = Triangles();
  const std::vector<std::uint32_t>& indices =
      data_.submeshes.size() == 1 ? data_.submeshes.front() : joined;
  graphics::CheckTriangles(indices, count);
  const std::vector<Vec4>& uvs = data_.uvs[0];
  const bool hasUvs = uvs.size() >= count;

  // The directions in which u and v rise across each face, summed at its corners.
  // Kept between calls for their capacity: an editor recalculates a large mesh every frame.
  thread_local std::vector<Vec3> alongU, alongV;
  alongU.assign(count, Vec3(0));
  alongV.assign(count, Vec3(0));
  // Without a texture coordinate for each vertex, the sums stay zero and every tangent comes from
  // `AnyTangentAcross`.
  for (std::size_t i = 0; hasUvs && i < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    Vec3 u;
    Vec3 v;
    if (!TangentDirectionsOfFace(vertices[a], vertices[b], vertices[c], Vec2(uvs[a]), Vec2(uvs[b]),
                                 Vec2(uvs[c]), u, v)) {
      continue;
    }
    for (const std::uint32_t corner : {a, b, c}) {
      alongU[corner] += u;
      alongV[corner] += v;
    }
  }
  RecalculateTangents(alongU, alongV);
}

void Mesh::RecalculateTangents(const std::vector<Vec3>& alongU, const std::vector<Vec3>& alongV) {
  const std::size_t count = data_.vertices.size();
  if (alongU.size() != count || alongV.size() != count)
    throw std::invalid_argument("Tangent directions need one element a vertex");
  std::vector<Vec3> faceNormals;
  // Normals that are missing or too few are replaced by face sums for this calculation only; the
  // mesh's own are not set.
  if (data_.normals.size() < count) {
    const std::vector<std::uint32_t> indices = Triangles();
    graphics::CheckTriangles(indices, count);
    faceNormals = FaceNormalSums(data_.vertices, indices);
  }
  const std::vector<Vec3>& normals = data_.normals.size() >= count ? data_.normals : faceNormals;

  // Written in place, in the room that the tangents had.
  std::vector<Vec4>& tangents = Edit().tangents;
  tangents.clear();
  tangents.reserve(count);
  const auto one = [&](std::size_t k) {
    const Vec3 n = Unit(normals[k]);
    // Takes away the part of u that lies along the normal. For n = (0, 0, 1) and u = (2, 0, 3),
    // the dot product is 3, which leaves (2, 0, 0) and so t = (1, 0, 0).
    Vec3 t = Unit(alongU[k] - n * glm::dot(n, alongU[k]));
    if (t == Vec3(0)) {
      // No rise of u, or one along the normal: take v's, turned a quarter about the normal.
      const Vec3 across = Normalized(alongV[k] - n * glm::dot(n, alongV[k]));
      t = across == Vec3(0) ? AnyTangentAcross(n) : glm::cross(across, n);
    }
    // The sign tells whether v rises along cross(n, t) or against it, as it does where the texture
    // is mirrored. For n = (0, 0, 1) and t = (1, 0, 0) the cross product is (0, 1, 0), so v = (0,
    // -1, 0) gives -1. A v of zero gives 1.
    const float w = glm::dot(glm::cross(n, t), alongV[k]) < 0 ? -1.0f : 1.0f;
    tangents.emplace_back(t, w);
  };
  std::size_t k = 0;
#ifdef __SSE2__
  // Four at a time, with the same operations in the same order, each rounded alike; four of which
  // one has no tangent along u go one by one.
  for (; k + 4 <= count; k += 4) {
    const FourVectors n = UnitOfFour(LoadFour(&normals[k]));
    const FourVectors u = LoadFour(&alongU[k]);
    const __m128 along = DotOfFour(n, u);
    const FourVectors t = UnitOfFour({_mm_sub_ps(u.x, _mm_mul_ps(n.x, along)),
                                      _mm_sub_ps(u.y, _mm_mul_ps(n.y, along)),
                                      _mm_sub_ps(u.z, _mm_mul_ps(n.z, along))});
    const __m128 zero = _mm_setzero_ps();
    const __m128 none = _mm_and_ps(_mm_and_ps(_mm_cmpeq_ps(t.x, zero), _mm_cmpeq_ps(t.y, zero)),
                                   _mm_cmpeq_ps(t.z, zero));
    // One bit for each lane whose tangent is zero. `one` holds the fallbacks, and redoing all four
    // keeps the tangents in vertex order.
    if (_mm_movemask_ps(none) != 0) {
      for (std::size_t j = k; j < k + 4; ++j) one(j);
      continue;
    }
    const FourVectors across = {_mm_sub_ps(_mm_mul_ps(n.y, t.z), _mm_mul_ps(t.y, n.z)),
                                _mm_sub_ps(_mm_mul_ps(n.z, t.x), _mm_mul_ps(t.z, n.x)),
                                _mm_sub_ps(_mm_mul_ps(n.x, t.y), _mm_mul_ps(t.x, n.y))};
    // All bits are set in the lanes where the dot product is negative; the masks below use this to
    // pick -1 or 1 for each lane without a branch.
    const __m128 below = _mm_cmplt_ps(DotOfFour(across, LoadFour(&alongV[k])), zero);
    __m128 x = t.x;
    __m128 y = t.y;
    __m128 z = t.z;
    __m128 w =
        _mm_or_ps(_mm_and_ps(below, _mm_set1_ps(-1.0f)), _mm_andnot_ps(below, _mm_set1_ps(1.0f)));
    // Turns lanes into rows: afterwards `x` holds the whole tangent of the first vertex, x0 y0 z0
    // w0, `y` that of the second, and so on.
    _MM_TRANSPOSE4_PS(x, y, z, w);
    for (const __m128 tangent : {x, y, z, w}) {
      Vec4& made = tangents.emplace_back();
      _mm_storeu_ps(&made.x, tangent);
    }
  }
#endif
  // Takes what is left over: with 10 vertices, the last two. Without SSE2 it does them all.
  for (; k < count; ++k) one(k);
}

void Mesh::SetBounds(const Bounds& bounds) { Edit().bounds = bounds; }

// Only drops the bounds that were set.
void Mesh::RecalculateBounds() { Edit().bounds.reset(); }

int Mesh::BaseVertex(int submesh) const {
  if (submesh < 0 || submesh >= SubmeshCount()) {
    throw std::out_of_range(fmt::format("The mesh has no submesh {}", submesh));
  }
  // Indices of each submesh count from the start of the one shared vertex list, so there is
  // nothing to add to them.
  return 0;
}

Bounds Mesh::GetBounds() const {
  // Set bounds win, even for a mesh without vertices. Otherwise each call walks all the vertices,
  // since the result is not stored.
  if (data_.bounds) return *data_.bounds;
  if (data_.vertices.empty()) return {};
  Vec3 min = data_.vertices.front();
  Vec3 max = min;
  for (const Vec3& vertex : data_.vertices) {
    min = glm::min(min, vertex);
    max = glm::max(max, vertex);
  }
  return Bounds::FromMinMax(min, max);
}

void Mesh::Submit(int submesh) {
  const std::size_t count = Triangles(submesh).size();
  if (!vertexArray_ || uploadedVersion_ != version_) Upload();
  std::size_t first = 0;
  // Submeshes lie one after another in the index buffer. With 6 and 12 indices, drawing submesh 1
  // skips 6, which is 24 bytes, and draws 12.
  for (int i = 0; i < submesh; ++i) first += Triangles(i).size();
  glBindVertexArray(vertexArray_.Id());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 graphics::BufferOffset(first * sizeof(std::uint32_t)));
}

Mesh::Data& Mesh::Edit() {
  // Any change to the data has to pass through here; one that did not would leave `Submit` drawing
  // the old buffers.
  ++version_;
  return data_;
}

void Mesh::Upload() {
  const std::size_t count = data_.vertices.size();
  // A mesh of one submesh, as most are, is read in place rather than copied.
  std::vector<std::uint32_t> joined;
  if (data_.submeshes.size() != 1) joined = Triangles();
  const std::vector<std::uint32_t>& indices =
      data_.submeshes.size() == 1 ? data_.submeshes.front() : joined;
  graphics::CheckTriangles(indices, count);  // Vertices may have gone since they were set.

  // Bound before the rest because it records the attribute layout and the index buffer, which lets
  // `Submit` bind this alone.
  glBindVertexArray(vertexArray_.Create());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Create());
  // Laid out once at its full size: an editor uploads a large mesh every frame.
  std::size_t floats = 0;
  const auto countChannel = [&]<class T>(const std::vector<T>& values) {
    // Must be the same test as in `addChannel`: a channel with too few elements is left out, and
    // its attribute stays disabled.
    if (values.size() >= count) floats += count * (sizeof(T) / sizeof(float));
  };
  countChannel(data_.vertices);
  countChannel(data_.colors);
  countChannel(data_.normals);
  countChannel(data_.tangents);
  for (const std::vector<Vec4>& uvs : data_.uvs) countChannel(uvs);
  std::vector<std::byte> bytes;
  bytes.reserve(floats * sizeof(float));
  const auto addChannel = [&]<class T>(GLuint attribute, const std::vector<T>& values) {
    if (values.size() < count) return;
    glEnableVertexAttribArray(attribute);
    // The channel starts where the bytes so far end, so the offset is taken before the insert. For
    // 4 vertices with only positions and one set of uvs, the uvs start at byte 48 of 112.
    glVertexAttribPointer(attribute, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0,
                          graphics::BufferOffset(bytes.size()));
    const auto channel = std::as_bytes(std::span(values).first(count));
    bytes.insert(bytes.end(), channel.begin(), channel.end());
  };
  addChannel(graphics::kPosition, data_.vertices);
  addChannel(graphics::kColor, data_.colors);
  addChannel(graphics::kNormal, data_.normals);
  addChannel(graphics::kTangent, data_.tangents);
  for (int i = 0; i < kUvChannels; ++i) addChannel(graphics::kUv0 + i, data_.uvs[i]);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);

  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Create());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
               GL_STATIC_DRAW);
  // Noted last: if the check of the triangles throws, the upload remains due and the next `Submit`
  // tries again.
  uploadedVersion_ = version_;
}

void Mesh::Dispose() {
  // Frees only the GL side here; the vertices and triangles stay, and a later `Submit` would
  // upload them anew.
  vertexArray_.Reset();
  vertexBuffer_.Reset();
  indexBuffer_.Reset();
  Object::Dispose();
}

}  // namespace morvaine
