#include "engine/scene/skinned_mesh_renderer.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

// Where the compiler can build code for a wider instruction set than the target's baseline, the
// skinning loop also comes in an AVX2 form, chosen at run time when the processor has it.
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MORVAINE_SKIN_AVX2 1
#endif

namespace morvaine {
namespace {

/// The rows of an affine matrix, which is all that skinning needs of it.
struct Affine {
  Vec4 x, y, z;

  static Affine From(const Mat4& m) {
    return {{m[0][0], m[1][0], m[2][0], m[3][0]},
            {m[0][1], m[1][1], m[2][1], m[3][1]},
            {m[0][2], m[1][2], m[2][2], m[3][2]}};
  }
  Vec3 Point(const Vec3& p) const {
    return {x.x * p.x + x.y * p.y + x.z * p.z + x.w, y.x * p.x + y.y * p.y + y.z * p.z + y.w,
            z.x * p.x + z.y * p.y + z.z * p.z + z.w};
  }
  Vec3 Direction(const Vec3& d) const {
    return {x.x * d.x + x.y * d.y + x.z * d.z, y.x * d.x + y.y * d.y + y.z * d.z,
            z.x * d.x + z.y * d.y + z.z * d.z};
  }
};

/// `Normalized`, written out so that it inlines into the loops below.
inline Vec3 UnitOrZero(const Vec3& v) {
  const float square = v.x * v.x + v.y * v.y + v.z * v.z;
  // Tested before the root, which then never meets a negative number or NaN.
  if (!(square >= 1e-10f)) return Vec3(0);
  const float length = std::sqrt(square);
  if (length < 1e-5f) return Vec3(0);
  const float inverse = 1 / length;
  return {v.x * inverse, v.y * inverse, v.z * inverse};
}

/// How far along a shape's frames a weight goes: the offsets are those of frame `from` blended
/// toward frame `to` by `t`, where frame -1 is no offset at weight 0. Outside the frames the
/// nearest step goes on in a line.
struct FrameBlend {
  int from = -1;
  int to = 0;
  float t = 0;
};

FrameBlend BlendOf(const std::vector<BlendShapeFrame>& frames, float weight) {
  const int first = frames.front().weight > 0 ? -1 : 0;
  const auto weightOf = [&](int frame) { return frame < 0 ? 0.0f : frames[frame].weight; };
  const int last = static_cast<int>(frames.size()) - 1;
  if (first == last) return {0, 0, 1};  // One frame at weight 0 or below: it applies in full.
  int from = first;
  while (from + 1 < last && weight > weightOf(from + 1)) ++from;
  const float span = weightOf(from + 1) - weightOf(from);
  return {from, from + 1, (weight - weightOf(from)) / span};
}

/// Adds `scale` times each offset to the values, when there is one for each.
void AddScaled(std::vector<Vec3>& values, const std::vector<Vec3>& offsets, float scale) {
  if (offsets.size() != values.size() || scale == 0) return;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] += offsets[i] * scale;
}

void AddScaled(std::vector<Vec4>& values, const std::vector<Vec3>& offsets, float scale) {
  if (offsets.size() != values.size() || scale == 0) return;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] += Vec4(offsets[i] * scale, 0);
}

struct SkinInput {
  const Affine* matrices;
  const float* alive;
  const BoneWeight* weights;
  const Vec3* positions;
  const Vec3* normals;
  const Vec4* tangents;
};

struct SkinOutput {
  Vec3* positions;
  Vec3* normals;
  Vec4* tangents;
};

/// One loop for each mix of channels and dead bones, so that none of them asks per vertex.
template <bool kNormals, bool kTangents, bool kAllAlive>
void SkinLoop(const SkinInput& in, const SkinOutput& out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const BoneWeight& weight = in.weights[i];
    const Affine& m0 = in.matrices[weight.boneIndex[0]];
    const Affine& m1 = in.matrices[weight.boneIndex[1]];
    const Affine& m2 = in.matrices[weight.boneIndex[2]];
    const Affine& m3 = in.matrices[weight.boneIndex[3]];
    float w0 = weight.weight[0], w1 = weight.weight[1];
    float w2 = weight.weight[2], w3 = weight.weight[3];
    if constexpr (!kAllAlive) {
      const float total = w0 * in.alive[weight.boneIndex[0]] + w1 * in.alive[weight.boneIndex[1]] +
                          w2 * in.alive[weight.boneIndex[2]] + w3 * in.alive[weight.boneIndex[3]];
      if (!(total > 0)) {
        // Nothing moves this vertex: it stays at rest.
        out.positions[i] = in.positions[i];
        if constexpr (kNormals) out.normals[i] = UnitOrZero(in.normals[i]);
        if constexpr (kTangents) out.tangents[i] = in.tangents[i];
        continue;
      }
      const float scale = 1 / total;
      w0 *= scale, w1 *= scale, w2 *= scale, w3 *= scale;
    }
    const Affine m{m0.x * w0 + m1.x * w1 + m2.x * w2 + m3.x * w3,
                   m0.y * w0 + m1.y * w1 + m2.y * w2 + m3.y * w3,
                   m0.z * w0 + m1.z * w1 + m2.z * w2 + m3.z * w3};
    out.positions[i] = m.Point(in.positions[i]);
    if constexpr (kNormals) out.normals[i] = UnitOrZero(m.Direction(in.normals[i]));
    if constexpr (kTangents) {
      const Vec4& t = in.tangents[i];
      out.tangents[i] = Vec4(UnitOrZero(m.Direction(Vec3(t))), t.w);
    }
  }
}

#ifdef MORVAINE_SKIN_AVX2
/// The columns of an affine matrix, the fourth row left 0: two columns fill a 256-bit register.
struct alignas(32) Columns {
  float c[4][4];

  static Columns From(const Affine& m) {
    return {{{m.x.x, m.y.x, m.z.x, 0},
             {m.x.y, m.y.y, m.z.y, 0},
             {m.x.z, m.y.z, m.z.z, 0},
             {m.x.w, m.y.w, m.z.w, 0}}};
  }
};

/// `UnitOrZero` of the first three lanes, with the same operations in the same order, and the two
/// tests as masks rather than branches.
[[gnu::target("avx2")]] inline __m128 UnitOrZero(__m128 v) {
  const __m128 s = _mm_mul_ps(v, v);
  const __m128 square = _mm_add_ss(_mm_add_ss(s, _mm_shuffle_ps(s, s, 1)), _mm_shuffle_ps(s, s, 2));
  const __m128 length = _mm_sqrt_ss(square);
  const __m128 inverse = _mm_div_ss(_mm_set_ss(1), length);
  const __m128 kept =
      _mm_and_ps(_mm_cmpge_ss(square, _mm_set_ss(1e-10f)), _mm_cmpge_ss(length, _mm_set_ss(1e-5f)));
  // Masked after the product, so that NaN too comes out 0.
  return _mm_and_ps(_mm_shuffle_ps(kept, kept, 0),
                    _mm_mul_ps(v, _mm_shuffle_ps(inverse, inverse, 0)));
}

[[gnu::target("avx2")]] inline void Store(Vec3& to, __m128 v) {
  _mm_storel_pi(reinterpret_cast<__m64*>(&to.x), v);
  _mm_store_ss(&to.z, _mm_movehl_ps(v, v));
}

/// Eight floats of four bones' matrices, weighted and summed in order.
[[gnu::target("avx2")]] inline __m256 Blend(const float* m0, const float* m1, const float* m2,
                                            const float* m3, __m256 w0, __m256 w1, __m256 w2,
                                            __m256 w3) {
  const __m256 sum =
      _mm256_add_ps(_mm256_mul_ps(_mm256_load_ps(m0), w0), _mm256_mul_ps(_mm256_load_ps(m1), w1));
  return _mm256_add_ps(_mm256_add_ps(sum, _mm256_mul_ps(_mm256_load_ps(m2), w2)),
                       _mm256_mul_ps(_mm256_load_ps(m3), w3));
}

/// (c0 d.x + c1 d.y) + c2 d.z, with columns 0 and 1 in one register.
[[gnu::target("avx2")]] inline __m128 Direction(__m256 c01, __m128 c2, const float* d) {
  const __m256 xy =
      _mm256_mul_ps(c01, _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_broadcast_ss(d)),
                                              _mm_broadcast_ss(d + 1), 1));
  const __m128 sum = _mm_add_ps(_mm256_castps256_ps128(xy), _mm256_extractf128_ps(xy, 1));
  return _mm_add_ps(sum, _mm_mul_ps(c2, _mm_broadcast_ss(d + 2)));
}

/// Eight vertices' x, y and z, a register each.
struct Lanes3 {
  __m256 x, y, z;
};

[[gnu::target("avx2")]] inline __m256 Permute(__m256 v, int a, int b, int c, int d, int e, int f,
                                              int g, int h) {
  return _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(a, b, c, d, e, f, g, h));
}

/// Eight packed `Vec3` into lanes: each register's lanes are blended from the three loads, then
/// put in order.
[[gnu::target("avx2")]] inline Lanes3 Deinterleave(const Vec3* from) {
  const float* p = &from->x;
  const __m256 a = _mm256_loadu_ps(p), b = _mm256_loadu_ps(p + 8), c = _mm256_loadu_ps(p + 16);
  const __m256 x = _mm256_blend_ps(_mm256_blend_ps(a, b, 0b10010010), c, 0b00100100);
  const __m256 y = _mm256_blend_ps(_mm256_blend_ps(a, b, 0b00100100), c, 0b01001001);
  const __m256 z = _mm256_blend_ps(_mm256_blend_ps(a, b, 0b01001001), c, 0b10010010);
  return {Permute(x, 0, 3, 6, 1, 4, 7, 2, 5), Permute(y, 1, 4, 7, 2, 5, 0, 3, 6),
          Permute(z, 2, 5, 0, 3, 6, 1, 4, 7)};
}

/// The inverse of `Deinterleave`.
[[gnu::target("avx2")]] inline void Interleave(const Lanes3& v, Vec3* to) {
  const __m256 x = Permute(v.x, 0, 3, 6, 1, 4, 7, 2, 5);
  const __m256 y = Permute(v.y, 5, 0, 3, 6, 1, 4, 7, 2);
  const __m256 z = Permute(v.z, 2, 5, 0, 3, 6, 1, 4, 7);
  float* p = &to->x;
  _mm256_storeu_ps(p, _mm256_blend_ps(_mm256_blend_ps(x, y, 0b10010010), z, 0b00100100));
  _mm256_storeu_ps(p + 8, _mm256_blend_ps(_mm256_blend_ps(x, y, 0b00100100), z, 0b01001001));
  _mm256_storeu_ps(p + 16, _mm256_blend_ps(_mm256_blend_ps(x, y, 0b01001001), z, 0b10010010));
}

/// Lanes 0 to 2 and 4 to 6 of eight registers, one a vertex, turned into six registers of eight
/// vertices each: two columns' x, y and z.
struct TwoColumns {
  Lanes3 first, second;
};

[[gnu::target("avx2")]] inline TwoColumns Transpose(const __m256 (&rows)[8]) {
  __m256 low[4], high[4];
#pragma GCC unroll 8
  for (int k = 0; k < 4; ++k) {
    low[k] = _mm256_unpacklo_ps(rows[2 * k], rows[2 * k + 1]);
    high[k] = _mm256_unpackhi_ps(rows[2 * k], rows[2 * k + 1]);
  }
  // Of vertices 0 to 3 in the low half of each, 4 to 7 in the high: lanes 0 (4), 1 (5), 2 (6).
  const __m256 a0 = _mm256_shuffle_ps(low[0], low[1], 0x44),
               b0 = _mm256_shuffle_ps(low[2], low[3], 0x44);
  const __m256 a1 = _mm256_shuffle_ps(low[0], low[1], 0xEE),
               b1 = _mm256_shuffle_ps(low[2], low[3], 0xEE);
  const __m256 a2 = _mm256_shuffle_ps(high[0], high[1], 0x44),
               b2 = _mm256_shuffle_ps(high[2], high[3], 0x44);
  return {{_mm256_permute2f128_ps(a0, b0, 0x20), _mm256_permute2f128_ps(a1, b1, 0x20),
           _mm256_permute2f128_ps(a2, b2, 0x20)},
          {_mm256_permute2f128_ps(a0, b0, 0x31), _mm256_permute2f128_ps(a1, b1, 0x31),
           _mm256_permute2f128_ps(a2, b2, 0x31)}};
}

/// Eight vertices' blended matrices, a column's x, y and z in a register each.
struct Matrices8 {
  Lanes3 c0, c1, c2, c3;

  /// ((c0 d.x + c1 d.y) + c2 d.z), as `Affine::Direction` adds.
  [[gnu::target("avx2")]] Lanes3 Direction(const Lanes3& d) const {
    return {Row(c0.x, c1.x, c2.x, d), Row(c0.y, c1.y, c2.y, d), Row(c0.z, c1.z, c2.z, d)};
  }
  [[gnu::target("avx2")]] static __m256 Row(__m256 a, __m256 b, __m256 c, const Lanes3& d) {
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(a, d.x), _mm256_mul_ps(b, d.y)),
                         _mm256_mul_ps(c, d.z));
  }
};

/// `UnitOrZero` of eight vectors at once.
[[gnu::target("avx2")]] inline Lanes3 UnitOrZero(const Lanes3& v) {
  const __m256 square = _mm256_add_ps(
      _mm256_add_ps(_mm256_mul_ps(v.x, v.x), _mm256_mul_ps(v.y, v.y)), _mm256_mul_ps(v.z, v.z));
  const __m256 length = _mm256_sqrt_ps(square);
  const __m256 inverse = _mm256_div_ps(_mm256_set1_ps(1), length);
  const __m256 kept = _mm256_and_ps(_mm256_cmp_ps(square, _mm256_set1_ps(1e-10f), _CMP_GE_OQ),
                                    _mm256_cmp_ps(length, _mm256_set1_ps(1e-5f), _CMP_GE_OQ));
  return {_mm256_and_ps(kept, _mm256_mul_ps(v.x, inverse)),
          _mm256_and_ps(kept, _mm256_mul_ps(v.y, inverse)),
          _mm256_and_ps(kept, _mm256_mul_ps(v.z, inverse))};
}

/// One vertex's blended matrix: columns 0 and 1, and 2 and 3, (((m0 w0 + m1 w1) + m2 w2) + m3 w3)
/// as the scalar loop adds.
struct Blended {
  __m256 c01, c23;
};

/// A vertex's four bones as the byte offsets of their `Columns`, beside their weights: prepared
/// with the weights, so that no index is scaled per vertex and frame.
struct ColumnWeights {
  std::uint32_t offset[BoneWeight::kBones];
  float weight[BoneWeight::kBones];

  static ColumnWeights From(const BoneWeight& weight) {
    ColumnWeights prepared;
    for (int k = 0; k < BoneWeight::kBones; ++k) {
      prepared.offset[k] = static_cast<std::uint32_t>(weight.boneIndex[k]) * sizeof(Columns);
      prepared.weight[k] = weight.weight[k];
    }
    return prepared;
  }
};

[[gnu::target("avx2")]] inline Blended BlendOf(const ColumnWeights& weight,
                                               const Columns* columns) {
  const char* base = reinterpret_cast<const char*>(columns);
  const auto* m0 = reinterpret_cast<const float*>(base + weight.offset[0]);
  const auto* m1 = reinterpret_cast<const float*>(base + weight.offset[1]);
  const auto* m2 = reinterpret_cast<const float*>(base + weight.offset[2]);
  const auto* m3 = reinterpret_cast<const float*>(base + weight.offset[3]);
  const __m256 w0 = _mm256_set1_ps(weight.weight[0]), w1 = _mm256_set1_ps(weight.weight[1]);
  const __m256 w2 = _mm256_set1_ps(weight.weight[2]), w3 = _mm256_set1_ps(weight.weight[3]);
  return {Blend(m0, m1, m2, m3, w0, w1, w2, w3),
          Blend(m0 + 8, m1 + 8, m2 + 8, m3 + 8, w0, w1, w2, w3)};
}

/// Eight vertices from `first` on.
template <bool kNormals, bool kTangents>
[[gnu::target("avx2")]] void SkinEight(const SkinInput& in, const SkinOutput& out,
                                       std::size_t first, const Columns* columns,
                                       const ColumnWeights* weights) {
  __m256 rows01[8], rows23[8];
#pragma GCC unroll 8
  for (int k = 0; k < 8; ++k) {
    const Blended m = BlendOf(weights[first + k], columns);
    rows01[k] = m.c01;
    rows23[k] = m.c23;
  }
  const TwoColumns c01 = Transpose(rows01), c23 = Transpose(rows23);
  const Matrices8 m{c01.first, c01.second, c23.first, c23.second};

  Lanes3 p = m.Direction(Deinterleave(in.positions + first));
  p = {_mm256_add_ps(p.x, m.c3.x), _mm256_add_ps(p.y, m.c3.y), _mm256_add_ps(p.z, m.c3.z)};
  Interleave(p, out.positions + first);
  if constexpr (kNormals) {
    Interleave(UnitOrZero(m.Direction(Deinterleave(in.normals + first))), out.normals + first);
  }
  if constexpr (kTangents) {
    // Four registers of two tangents each, [t(k) | t(k + 4)], turned into x, y, z and w.
    const float* t = &in.tangents[first].x;
    __m256 rows[4];
#pragma GCC unroll 8
    for (int k = 0; k < 4; ++k) {
      rows[k] = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(t + 4 * k)),
                                     _mm_loadu_ps(t + 4 * k + 16), 1);
    }
    const __m256 xy01 = _mm256_unpacklo_ps(rows[0], rows[1]),
                 zw01 = _mm256_unpackhi_ps(rows[0], rows[1]);
    const __m256 xy23 = _mm256_unpacklo_ps(rows[2], rows[3]),
                 zw23 = _mm256_unpackhi_ps(rows[2], rows[3]);
    const Lanes3 d{_mm256_shuffle_ps(xy01, xy23, 0x44), _mm256_shuffle_ps(xy01, xy23, 0xEE),
                   _mm256_shuffle_ps(zw01, zw23, 0x44)};
    const __m256 w = _mm256_shuffle_ps(zw01, zw23, 0xEE);
    const Lanes3 u = UnitOrZero(m.Direction(d));
    const __m256 xy0 = _mm256_unpacklo_ps(u.x, u.y), xy1 = _mm256_unpackhi_ps(u.x, u.y);
    const __m256 zw0 = _mm256_unpacklo_ps(u.z, w), zw1 = _mm256_unpackhi_ps(u.z, w);
    const __m256 back[4] = {_mm256_shuffle_ps(xy0, zw0, 0x44), _mm256_shuffle_ps(xy0, zw0, 0xEE),
                            _mm256_shuffle_ps(xy1, zw1, 0x44), _mm256_shuffle_ps(xy1, zw1, 0xEE)};
    float* to = &out.tangents[first].x;
#pragma GCC unroll 8
    for (int k = 0; k < 4; ++k) {
      _mm_storeu_ps(to + 4 * k, _mm256_castps256_ps128(back[k]));
      _mm_storeu_ps(to + 4 * k + 16, _mm256_extractf128_ps(back[k], 1));
    }
  }
}

/// `SkinLoop` for every bone alive: eight vertices a step across registers, and the rest one at a
/// time in two registers of two columns each. The sums run in the scalar loop's order, so that the
/// results are the same to the bit.
template <bool kNormals, bool kTangents>
[[gnu::target("avx2")]] void SkinLoopAvx2(const SkinInput& in, const SkinOutput& out,
                                          std::size_t count, const Columns* columns,
                                          const ColumnWeights* weights) {
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) SkinEight<kNormals, kTangents>(in, out, i, columns, weights);
  for (; i < count; ++i) {
    const Blended m = BlendOf(weights[i], columns);
    const __m128 c2 = _mm256_castps256_ps128(m.c23), c3 = _mm256_extractf128_ps(m.c23, 1);
    // ((c0 x + c1 y) + c2 z) + c3, as `Affine::Point` adds them.
    Store(out.positions[i], _mm_add_ps(Direction(m.c01, c2, &in.positions[i].x), c3));
    if constexpr (kNormals) {
      Store(out.normals[i], UnitOrZero(Direction(m.c01, c2, &in.normals[i].x)));
    }
    if constexpr (kTangents) {
      const Vec4& t = in.tangents[i];
      Vec3 unit;
      Store(unit, UnitOrZero(Direction(m.c01, c2, &t.x)));
      out.tangents[i] = Vec4(unit, t.w);
    }
  }
}

using SkinLoopAvx2Function = void (*)(const SkinInput&, const SkinOutput&, std::size_t,
                                      const Columns*, const ColumnWeights*);
/// By channels: bit 0 normals, bit 1 tangents; null where the processor lacks AVX2.
const std::array<SkinLoopAvx2Function, 4> kSkinLoopsAvx2 = [] {
  __builtin_cpu_init();  // it may run before the constructor that fills the processor's features
  if (!__builtin_cpu_supports("avx2")) return std::array<SkinLoopAvx2Function, 4>{};
  return std::array<SkinLoopAvx2Function, 4>{SkinLoopAvx2<false, false>, SkinLoopAvx2<true, false>,
                                             SkinLoopAvx2<false, true>, SkinLoopAvx2<true, true>};
}();
#endif

using SkinLoopFunction = void (*)(const SkinInput&, const SkinOutput&, std::size_t);
/// By channels: bit 0 normals, bit 1 tangents, bit 2 every bone alive.
constexpr SkinLoopFunction kSkinLoops[] = {
    SkinLoop<false, false, false>, SkinLoop<true, false, false>, SkinLoop<false, true, false>,
    SkinLoop<true, true, false>,   SkinLoop<false, false, true>, SkinLoop<true, false, true>,
    SkinLoop<false, true, true>,   SkinLoop<true, true, true>,
};

}  // namespace

struct SkinnedMeshRenderer::Pose {
  /// What the pose was made from: the mesh, its version, and then the world versions of this
  /// renderer and of each bone (0 for a dead one), and the count of weight changes.
  std::weak_ptr<const bool> mesh;
  std::vector<std::uint32_t> made;
  std::vector<std::uint32_t> seen;

  /// The mesh's weights, prepared once a mesh version: per vertex its four bones and their
  /// weights, summing to 1, with the bones that have no bind pose already left out.
  std::vector<BoneWeight> weights;
  bool skinned = false;

  std::vector<Vec3> restPositions;  ///< With the blend shapes, when there are any.
  std::vector<Vec3> restNormals;
  std::vector<Vec4> restTangents;
  std::vector<Affine> boneMatrices;
  std::vector<float> boneAlive;
#ifdef MORVAINE_SKIN_AVX2
  std::vector<Columns> boneColumns;
  std::vector<ColumnWeights> columnWeights;  ///< `weights`, as the AVX2 loop reads them.
#endif

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;
  Bounds bounds;
  std::uint32_t boundsPose = 0;
  std::weak_ptr<const bool> weightsFor;
  std::uint32_t weightsVersion = 0;
  std::uint32_t count = 0;  ///< Of poses made, so that copies can tell they are stale.

  /// A mesh that poses are written into, as it was left by the last write.
  struct Output {
    std::weak_ptr<const bool> mesh;
    std::uint32_t version = 0;
    std::weak_ptr<const bool> source;
    std::uint32_t sourceVersion = 0;
    std::uint32_t pose = 0;

    /// Whether `target` is as the last write from `source` left it.
    bool IsOf(const Mesh& target, const Mesh& source) const {
      return this->mesh.lock() == target.LifeToken() && version == target.Version() &&
             this->source.lock() == source.LifeToken() && sourceVersion == source.Version();
    }
  };
  std::shared_ptr<Mesh> drawn = std::make_shared<Mesh>();
  Output drawnOutput;
  Output bakedOutput;

  /// `pose` is the count of the cached pose written, or 0 for another.
  void WriteInto(Mesh& target, Output& output, const Mesh& source, std::vector<Vec3> positions,
                 std::vector<Vec3> normals, std::vector<Vec4> tangents, std::uint32_t pose);
};

void SkinnedMeshRenderer::Pose::WriteInto(Mesh& target, Output& output, const Mesh& source,
                                          std::vector<Vec3> positions, std::vector<Vec3> normals,
                                          std::vector<Vec4> tangents, std::uint32_t pose) {
  // What does not move is copied only when the mesh changed, or the target did since last time.
  const bool fresh = output.IsOf(target, source);
  if (fresh && pose != 0 && output.pose == pose) return;
  if (!fresh) {
    std::string name = target.Name();
    target.Clear();
    target.SetVertices(std::move(positions));
    target.SetColors(source.Colors());
    for (int channel = 0; channel < Mesh::kUvChannels; ++channel) {
      target.SetUvs(channel, source.Uvs(channel));
    }
    target.SetSubmeshCount(std::max(1, source.SubmeshCount()));
    for (int submesh = 0; submesh < source.SubmeshCount(); ++submesh) {
      target.SetTriangles(source.Triangles(submesh), submesh);
    }
    target.SetName(std::move(name));
  } else {
    target.SetVertices(std::move(positions));
  }
  target.SetNormals(std::move(normals));
  target.SetTangents(std::move(tangents));
  output = {target.LifeToken(), target.Version(), source.LifeToken(), source.Version(), pose};
}

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh,
                                         std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)), pose_(std::make_unique<Pose>()) {
  SetSharedMaterial(std::move(material));
}

SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }

float SkinnedMeshRenderer::GetBlendShapeWeight(int shape) const {
  return shape >= 0 && shape < std::ssize(blendWeights_) ? blendWeights_[shape] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
  if (shape < 0) throw std::out_of_range("A blend shape's index cannot be negative");
  if (shape >= std::ssize(blendWeights_)) blendWeights_.resize(shape + 1);
  blendWeights_[shape] = weight;
}

Bounds SkinnedMeshRenderer::LocalBounds() {
  if (localBounds_) return *localBounds_;
  if (!Posed()) return {};
  Pose& pose = *pose_;
  if (pose.boundsPose != pose.count) {
    pose.bounds = {};
    if (!pose.positions.empty()) {
      Vec3 min = pose.positions.front();
      Vec3 max = min;
      for (const Vec3& p : pose.positions) {
        min = glm::min(min, p);
        max = glm::max(max, p);
      }
      pose.bounds = Bounds::FromMinMax(min, max);
    }
    pose.boundsPose = pose.count;
  }
  return pose.bounds;
}

void SkinnedMeshRenderer::SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }

Bounds SkinnedMeshRenderer::GetBounds() {
  const Bounds local = LocalBounds();
  const Mat4& matrix = GetTransform().LocalToWorld();
  Bounds world{TransformPoint(matrix, local.center), {}};
  for (int axis = 0; axis < 3; ++axis) {
    world.extents += glm::abs(Vec3(matrix[axis])) * local.extents[axis];
  }
  return world;
}

bool SkinnedMeshRenderer::PoseIsCurrent() {
  Pose& pose = *pose_;
  const Mesh& mesh = *mesh_;
  pose.seen.clear();
  pose.seen.push_back(mesh.Version());
  pose.seen.push_back(GetTransform().WorldVersion());
  for (const Ref<Transform>& bone : bones_) pose.seen.push_back(bone ? bone->WorldVersion() : 0);
  for (const float weight : blendWeights_)
    pose.seen.push_back(std::bit_cast<std::uint32_t>(weight));
  return pose.mesh.lock() == mesh.LifeToken() && pose.seen == pose.made;
}

Mesh* SkinnedMeshRenderer::Posed() {
  if (!IsAlive(mesh_)) return nullptr;
  Pose& pose = *pose_;
  if (PoseIsCurrent()) return pose.drawn.get();
  Skin(pose.positions, pose.normals, pose.tangents);
  pose.made = pose.seen;
  ++pose.count;
  return pose.drawn.get();
}

void SkinnedMeshRenderer::Skin(std::vector<Vec3>& positions, std::vector<Vec3>& normals,
                               std::vector<Vec4>& tangents) {
  Pose& pose = *pose_;
  const Mesh& mesh = *mesh_;
  const std::size_t n = mesh.Vertices().size();
  if (pose.weightsFor.lock() != mesh.LifeToken() || pose.weightsVersion != mesh.Version()) {
    // The weights change only with the mesh: prepare them once.
    const std::size_t bones = mesh.BindPoses().size();
    pose.skinned = bones > 0 && mesh.BoneWeights().size() == n;
    pose.weights.assign(pose.skinned ? n : 0, {});
    for (std::size_t i = 0; pose.skinned && i < n; ++i) {
      BoneWeight weight = mesh.BoneWeights()[i];
      float total = 0;
      for (int k = 0; k < BoneWeight::kBones; ++k) {
        const bool known = weight.boneIndex[k] >= 0 && std::size_t(weight.boneIndex[k]) < bones;
        if (!known || !(weight.weight[k] > 0)) {
          weight.boneIndex[k] = 0;
          weight.weight[k] = 0;
        }
        total += weight.weight[k];
      }
      for (float& w : weight.weight) w = total > 0 ? w / total : 0;
      pose.weights[i] = weight;
    }
#ifdef MORVAINE_SKIN_AVX2
    pose.columnWeights.resize(pose.weights.size());
    std::ranges::transform(pose.weights, pose.columnWeights.begin(), ColumnWeights::From);
#endif
  }
  pose.mesh = mesh.LifeToken();
  pose.weightsFor = mesh.LifeToken();
  pose.weightsVersion = mesh.Version();

  // Blend shapes first, in the mesh's space; without any, the rest pose is read in place.
  const bool hasNormals = mesh.Normals().size() == n;
  const bool hasTangents = mesh.Tangents().size() == n;
  const int shapes = std::min(mesh.BlendShapeCount(), static_cast<int>(blendWeights_.size()));
  bool blended = false;
  for (int s = 0; s < shapes; ++s) {
    const std::vector<BlendShapeFrame>& frames = mesh.BlendShapes()[s].frames;
    if (blendWeights_[s] == 0 || frames.empty()) continue;
    if (!blended) {
      pose.restPositions = mesh.Vertices();
      pose.restNormals = hasNormals ? mesh.Normals() : std::vector<Vec3>{};
      pose.restTangents = hasTangents ? mesh.Tangents() : std::vector<Vec4>{};
      blended = true;
    }
    const FrameBlend blend = BlendOf(frames, blendWeights_[s]);
    const auto add = [&](int frame, float scale) {
      if (frame < 0) return;
      AddScaled(pose.restPositions, frames[frame].deltaVertices, scale);
      AddScaled(pose.restNormals, frames[frame].deltaNormals, scale);
      AddScaled(pose.restTangents, frames[frame].deltaTangents, scale);
    };
    add(blend.from, 1 - blend.t);
    add(blend.to, blend.t);
  }
  const Vec3* restPositions = blended ? pose.restPositions.data() : mesh.Vertices().data();
  const Vec3* restNormals = blended ? pose.restNormals.data() : mesh.Normals().data();
  const Vec4* restTangents = blended ? pose.restTangents.data() : mesh.Tangents().data();
  positions.resize(n);
  normals.resize(hasNormals ? n : 0);
  tangents.resize(hasTangents ? n : 0);

  // Then the bones, from the mesh's space through each bone into this renderer's space.
  if (pose.skinned && !bones_.empty()) {
    const Mat4 toLocal = glm::inverse(GetTransform().LocalToWorld());
    const std::vector<Mat4>& bindPoses = mesh.BindPoses();
    pose.boneMatrices.resize(bindPoses.size());
    pose.boneAlive.resize(bindPoses.size());
    bool allAlive = true;
    for (std::size_t b = 0; b < bindPoses.size(); ++b) {
      Transform* bone = b < bones_.size() ? bones_[b].Get() : nullptr;
      pose.boneAlive[b] = bone ? 1.0f : 0.0f;
      allAlive = allAlive && bone;
      // A dead bone counts as no matrix at all, and its weight is left out below.
      pose.boneMatrices[b] = bone ? Affine::From(toLocal * bone->LocalToWorld() * bindPoses[b])
                                  : Affine{Vec4(0), Vec4(0), Vec4(0)};
    }
    const SkinInput input{pose.boneMatrices.data(),
                          pose.boneAlive.data(),
                          pose.weights.data(),
                          restPositions,
                          restNormals,
                          restTangents};
    const SkinOutput output{positions.data(), normals.data(), tangents.data()};
    const int kind = (hasNormals ? 1 : 0) | (hasTangents ? 2 : 0) | (allAlive ? 4 : 0);
#ifdef MORVAINE_SKIN_AVX2
    if (allAlive && kSkinLoopsAvx2[kind & 3]) {
      pose.boneColumns.resize(pose.boneMatrices.size());
      std::ranges::transform(pose.boneMatrices, pose.boneColumns.begin(), Columns::From);
      kSkinLoopsAvx2[kind & 3](input, output, n, pose.boneColumns.data(),
                               pose.columnWeights.data());
      return;
    }
#endif
    kSkinLoops[kind](input, output, n);
  } else {
    std::copy_n(restPositions, n, positions.begin());
    for (std::size_t i = 0; hasNormals && i < n; ++i) normals[i] = UnitOrZero(restNormals[i]);
    std::copy_n(restTangents, tangents.size(), tangents.begin());
  }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) {
  if (!IsAlive(mesh_)) {
    mesh.Clear();
    return;
  }
  Pose& pose = *pose_;
  if (PoseIsCurrent()) {
    pose.WriteInto(mesh, pose.bakedOutput, *mesh_, pose.positions, pose.normals, pose.tangents,
                   pose.count);
    return;
  }
  // A pose that nothing drew yet goes straight into the mesh, with no copy kept: into its own
  // storage when it is as the last bake left it.
  if (&mesh != mesh_.get() && pose.bakedOutput.IsOf(mesh, *mesh_)) {
    const Mesh::VertexChannels channels = mesh.EditVertexChannels();
    Skin(channels.vertices, channels.normals, channels.tangents);
    pose.bakedOutput = {mesh.LifeToken(), mesh.Version(), mesh_->LifeToken(), mesh_->Version(), 0};
    return;
  }
  std::vector<Vec3> positions, normals;
  std::vector<Vec4> tangents;
  Skin(positions, normals, tangents);
  pose.WriteInto(mesh, pose.bakedOutput, *mesh_, std::move(positions), std::move(normals),
                 std::move(tangents), 0);
}

void SkinnedMeshRenderer::Draw(const Camera&) {
  Mesh* drawn = Posed();
  if (!drawn) return;
  Pose& pose = *pose_;
  if (pose.drawnOutput.pose != pose.count) {
    pose.WriteInto(*drawn, pose.drawnOutput, *mesh_, pose.positions, pose.normals, pose.tangents,
                   pose.count);
  }
  const Mat4& model = GetTransform().LocalToWorld();
  const graphics::StateScope scope;
  graphics::SetInvertCulling(glm::determinant(model) < 0);  // A mirror turns the winding round.
  const int count = std::min(drawn->SubmeshCount(), static_cast<int>(SharedMaterials().size()));
  for (int i = 0; i < count; ++i) {
    const Material* material = SharedMaterials()[i].get();
    if (!material) continue;
    graphics::DrawMesh(*drawn, i,
                       {.material = material, .properties = &GetPropertyBlock(i), .model = model});
  }
}

}  // namespace morvaine
