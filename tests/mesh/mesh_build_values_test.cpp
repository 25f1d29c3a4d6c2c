// Import and build of a mesh with many seams, compared bit for bit with the figures that the
// element-by-element walks gave before the walks were merged and the arrays laid flat. A change
// that moves any value, any numbering or any order of a sum changes a digest here.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/mesh.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_constructor.h"
#include "mesh/model/mesh_packaging_profile.h"
#include "support/test_environment.h"

namespace morvaine::PainterMesh {
namespace {

/// FNV-1a over the bytes of plain values.
class Digest {
 public:
  /// A list as its length and its elements, whatever holds them.
  template <class List>
  requires requires(const List& list) { std::data(list), std::size(list); }
  Digest& Add(const List& values) {
    Count(std::ssize(values));
    return Bytes(std::data(values), std::size(values) * sizeof(*std::data(values)));
  }
  template <class T>
  Digest& Add(const T& value) {
    return Bytes(&value, sizeof value);
  }
  /// Sizes and places as 64 bits, so that 32-bit builds give the same digest.
  Digest& Count(std::int64_t value) { return Add(value); }
  std::uint64_t Value() const { return hash_; }

 private:
  Digest& Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3ull;
    return *this;
  }
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

/// Rounded to 1/1024, so that the last bits of a platform's sine leave the figures alone.
float Exact(float value) { return std::round(value * 1024) / 1024; }

/// A UV sphere whose seam and poles repeat positions, with UV 1, colours and bone weights that
/// differ along the seam, and every other row of quads in a second submesh.
std::shared_ptr<Mesh> SeamySphere() {
  constexpr int rings = 9;
  constexpr int segments = 14;
  std::vector<Vec3> positions;
  std::vector<Vec2> uv0;
  std::vector<Vec2> uv1;
  std::vector<Color> colours;
  std::vector<BoneWeight> weights;
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / rings;
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / segments;
      const float around = s == segments ? 0 : u * 6.2831853f;
      positions.emplace_back(Exact(std::sin(v * 3.1415927f) * std::cos(around) * 1.7f),
                             Exact(std::cos(v * 3.1415927f) * 0.9f),
                             Exact(std::sin(v * 3.1415927f) * std::sin(around) * 1.3f));
      uv0.emplace_back(u, v);
      uv1.emplace_back(v * 0.5f, u * 0.25f + (s % 3) * 0.125f);
      colours.emplace_back(u, v, (r * 7 + s) % 5 * 0.25f, 1 - u * v);
      BoneWeight w;
      w.boneIndex = {s % 2, 1, 0, 0};
      w.weight = {1 - u, u, 0, 0};
      weights.push_back(w);
    }
  }
  std::vector<std::uint32_t> first;
  std::vector<std::uint32_t> second;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const std::uint32_t a = r * (segments + 1) + s;
      const std::uint32_t b = a + segments + 1;
      (r % 2 ? second : first)
          .insert((r % 2 ? second : first).end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(positions));
  mesh->SetUvs(0, uv0);
  mesh->SetUvs(1, uv1);
  mesh->SetColors(std::move(colours));
  mesh->SetBoneWeights(std::move(weights));
  mesh->SetSubmeshCount(2);
  mesh->SetTriangles(std::move(first), 0);
  mesh->SetTriangles(std::move(second), 1);
  return mesh;
}

/// The editable mesh as its elements hold it, by list order.
std::uint64_t DigestOf(const EditableMesh& mesh) {
  Digest digest;
  digest.Count(std::ssize(mesh.meshPoints))
      .Count(std::ssize(mesh.triangles))
      .Add(mesh.subMeshCount);
  for (const MeshPoint* point : mesh.meshPoints) {
    digest.Add(point->localPos).Add(point->sharedV2S).Count(std::ssize(point->vertices));
    for (const Vertex* v : point->vertices)
      digest.Add(v->uvIndex).Add(v->color).Add(v->boneWeight).Add(v->groupIndex);
  }
  for (const Triangle* t : mesh.triangles) {
    digest.Add(t->subMeshIndex);
    for (const Vertex* v : t->vertexes) {
      // A corner by the place of its point and its place on that point.
      const auto p = std::find(mesh.meshPoints.begin(), mesh.meshPoints.end(), v->meshPoint);
      const auto& list = v->meshPoint->vertices;
      digest.Count(p - mesh.meshPoints.begin())
          .Count(std::find(list.begin(), list.end(), v) - list.begin());
    }
  }
  return digest.Value();
}

/// Every channel of the built mesh, and what the build leaves on the editable one.
std::uint64_t DigestOf(const Mesh& built, const EditableMesh& edited) {
  Digest digest;
  digest.Add(built.Vertices()).Add(built.Normals()).Add(built.Tangents()).Add(built.Colors());
  for (int c = 0; c < 4; ++c) digest.Add(built.Uvs(c));
  digest.Add(built.BoneWeights()).Add(built.SubmeshCount());
  for (int s = 0; s < built.SubmeshCount(); ++s) digest.Add(built.Triangles(s));
  digest.Add(edited.averageSize).Add(edited.vertexCount);
  for (const MeshPoint* point : edited.meshPoints)
    digest.Add(point->normal).Add(point->normalIsSet);
  for (const Triangle* t : edited.triangles) digest.Add(t->sharpNormal);
  for (const MeshPoint* point : edited.meshPoints) {
    for (const Vertex* v : point->vertices)
      digest.Add(v->finalIndex).Count(std::ssize(v->triangles));
  }
  return digest.Value();
}

/// Seams of every kind: triangles with vertices of their own, sharp and dominant corners, smooth
/// points, edge weights and strengths, atlas numbers.
void Edit(EditableMesh& mesh) {
  for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
    Triangle* t = mesh.triangles[i];
    if (i % 7 == 0) mesh.GiveTriangleUniqueVertices(t);
    if (i % 5 == 0) t->dominantCorner[i % 3] = true;
    if (i % 11 == 0) t->SetSharpCorners(true);
    t->edgeWeight = {0.1f * (i % 4), 0.2f * (i % 3), 0.05f * (i % 6)};
    t->textureNo = Vec4(static_cast<float>(i % 4), 0, 0, 0);
  }
  for (std::size_t p = 0; p < mesh.meshPoints.size(); ++p) {
    MeshPoint* point = mesh.meshPoints[p];
    if (p % 3 == 0) point->SetSmoothNormal(true);
    point->edgeStrength = 0.1f * (p % 4);
    point->shadowBake = Vec4(0.25f * (p % 2), 0, 0.5f, 1);
  }
}

TEST(MeshBuildValues, ImportAndEveryProfileGiveTheFiguresOfTheWalks) {
  const auto engine = SeamySphere();
  auto edited = std::make_shared<EditableMesh>();
  edited->BreakMesh(engine);
  EXPECT_EQ(DigestOf(*edited), 1908161113333618654u) << "import";
  Edit(*edited);

  const auto profiles = MeshPackagingProfile::LoadDefaultProfiles();
  ASSERT_EQ(profiles.size(), 5u);
  std::vector<std::uint64_t> built;
  for (const auto& profile : profiles) {
    const auto mesh = MeshConstructor(edited, profile, nullptr).Construct();
    built.push_back(DigestOf(*mesh, *edited));
  }
  const std::vector<std::uint64_t> before = {12469020933149579200u, 636284924960141785u,
                                             17256028685132979922u, 14924545002056280687u,
                                             12273325031291738644u};
  EXPECT_EQ(built, before);
  // A second build of the same model numbers it the same way.
  const auto again = MeshConstructor(edited, profiles[0], nullptr).Construct();
  EXPECT_EQ(DigestOf(*again, *edited), built[0]);
  // Rebuilt into one engine mesh, as the editor rebuilds the mesh it edits: each build lays its
  // channels in the arrays of the one before, which another profile filled.
  const auto kept = std::make_shared<Mesh>();
  for (std::size_t i = profiles.size(); i-- > 0;) {
    ASSERT_EQ(MeshConstructor(edited, profiles[i], kept).Construct(), kept);
    EXPECT_EQ(DigestOf(*kept, *edited), before[i]) << profiles[i]->name;
  }
  ASSERT_EQ(MeshConstructor(edited, profiles[4], kept).Construct(), kept);
  EXPECT_EQ(DigestOf(*kept, *edited), before[4]) << "again";
}

/// The build gives each triangle its area-weighted normal in the walk that lists the triangles,
/// before the profile asks for normals; a profile that never asks leaves the old ones in place,
/// also on a triangle that the list holds twice. The tangents ask for them.
TEST(MeshBuildValues, OnlyABuildThatMakesNormalsChangesTheTrianglesNormals) {
  auto edited = std::make_shared<EditableMesh>();
  edited->BreakMesh(SeamySphere());
  edited->triangles.push_back(edited->triangles[3]);
  for (std::size_t i = 0; i < edited->triangles.size(); ++i)
    edited->triangles[i]->sharpNormal = Vec3(static_cast<float>(i), -1, 0.5f);
  std::vector<Vec3> before;
  for (const Triangle* t : edited->triangles) before.push_back(t->sharpNormal);

  auto positionsOnly = std::make_shared<MeshPackagingProfile>();
  for (std::size_t i = 1; i < positionsOnly->dtaLnks.size(); ++i)
    positionsOnly->dtaLnks[i].enabled = false;
  ASSERT_GT(MeshConstructor(edited, positionsOnly, nullptr).Construct()->VertexCount(), 0);
  for (std::size_t i = 0; i < edited->triangles.size(); ++i)
    EXPECT_EQ(edited->triangles[i]->sharpNormal, before[i]) << i;

  // The tangent source reads the normals, also when the engine is left to make the tangents.
  auto tangentsWithoutNormals = std::make_shared<MeshPackagingProfile>(*positionsOnly);
  tangentsWithoutNormals->dtaLnks[6].enabled = true;
  MeshConstructor(edited, tangentsWithoutNormals, nullptr).Construct();
  std::vector<Vec3> made;
  for (const Triangle* t : edited->triangles) made.push_back(t->sharpNormal);
  for (std::size_t i = 0; i < edited->triangles.size(); ++i)
    EXPECT_EQ(made[i], edited->triangles[i]->GetNormalByArea()) << i;

  MeshConstructor(edited, std::make_shared<MeshPackagingProfile>(), nullptr).Construct();
  std::vector<Vec3> built;
  for (const Triangle* t : edited->triangles) built.push_back(t->sharpNormal);
  for (std::size_t i = 0; i < edited->triangles.size(); ++i)
    EXPECT_EQ(built[i], edited->triangles[i]->GetNormalByArea()) << i;
}

/// A build of one submesh gives the engine the directions of its tangents, summed by the walk
/// over the normals; through every profile, the tangents are those that the engine makes from the
/// built channels alone, to the bit.
/// Some triangles get UVs that give no direction, or none that a float holds: collapsed onto a
/// point, of an area too small for a normal float, of one so small that the directions overflow,
/// and holding a NaN.
TEST(MeshBuildValues, TangentsFromTheBuildsSumsAreTheEnginesOwn) {
  auto edited = std::make_shared<EditableMesh>();
  edited->BreakMesh(SeamySphere());
  Edit(*edited);
  for (Triangle* t : edited->triangles) t->subMeshIndex = 0;
  const std::array<std::array<Vec2, 3>, 4> degenerate{{
      {Vec2(0.5f), Vec2(0.5f), Vec2(0.5f)},
      {Vec2(0), Vec2(1e-20f, 0), Vec2(0, 1e-20f)},
      {Vec2(0), Vec2(1e-15f, 0), Vec2(0, 1e-15f)},
      {Vec2(0), Vec2(std::nanf(""), 0), Vec2(0, 1)},
  }};
  for (std::size_t i = 3; i < edited->triangles.size(); i += 6) {
    Triangle* t = edited->triangles[i];
    edited->GiveTriangleUniqueVertices(t);
    for (int c = 0; c < 3; ++c)
      t->vertexes[c]->SetUvIndexBy(degenerate[i / 6 % degenerate.size()][c], Vec2(0));
  }
  for (const auto& profile : MeshPackagingProfile::LoadDefaultProfiles()) {
    const auto built = MeshConstructor(edited, profile, nullptr).Construct();
    ASSERT_EQ(built->SubmeshCount(), 1) << profile->name;
    Mesh alone;
    alone.SetVertices(built->Vertices());
    alone.SetNormals(built->Normals());
    alone.SetUvs(0, built->Uvs(0));
    alone.SetTriangles(built->Triangles(0));
    alone.RecalculateTangents();
    ASSERT_EQ(alone.Tangents().size(), built->Tangents().size()) << profile->name;
    EXPECT_EQ(std::memcmp(alone.Tangents().data(), built->Tangents().data(),
                          alone.Tangents().size() * sizeof(Vec4)),
              0)
        << profile->name;
  }
}

/// Without a dominant corner the build takes the normals the short way: they, and the points'
/// normals, are those of the full walk that a later update of the normals alone makes.
TEST(MeshBuildValues, NormalsWithoutDominantCornersAreThoseOfTheFullWalk) {
  auto edited = std::make_shared<EditableMesh>();
  edited->BreakMesh(SeamySphere());
  edited->GiveTriangleUniqueVertices(edited->triangles[7]);
  for (std::size_t p = 0; p < edited->meshPoints.size(); p += 3)
    edited->meshPoints[p]->SetSmoothNormal(true);
  const auto profile = std::make_shared<MeshPackagingProfile>();
  const auto kept = std::make_shared<Mesh>();
  MeshConstructor(edited, profile, kept).Construct();
  const auto state = [&] {
    Digest digest;
    digest.Add(kept->Normals());
    for (const MeshPoint* point : edited->meshPoints)
      digest.Add(point->normal).Add(point->normalIsSet);
    return digest.Value();
  };
  const std::uint64_t built = state();
  MeshConstructor(edited, profile, kept).UpdateMesh<VertexNormal>();
  EXPECT_EQ(state(), built);
}

/// The seamy sphere, broken into an editable mesh and built once.
struct BuiltSphere {
  BuiltSphere() {
    edited->BreakMesh(SeamySphere());
    Build();
  }
  void Build() const { MeshConstructor(edited, profile, kept).Construct(); }

  std::shared_ptr<EditableMesh> edited = std::make_shared<EditableMesh>();
  std::shared_ptr<MeshPackagingProfile> profile = std::make_shared<MeshPackagingProfile>();
  std::shared_ptr<Mesh> kept = std::make_shared<Mesh>();
};

/// A rebuild rewrites a vertex's triangle list and final index only where they change: after
/// triangles are dropped, reordered, listed twice and given vertices of their own, every list and
/// index is the one that refreshing the lists and numbering the vertices give.
TEST(MeshBuildValues, ARebuildAfterTopologyEditsListsAndNumbersAfresh) {
  const BuiltSphere sphere;
  const std::shared_ptr<EditableMesh>& edited = sphere.edited;
  std::vector<Triangle*>& list = edited->triangles;
  list.erase(list.begin() + 5, list.begin() + 40);
  std::reverse(list.begin() + 10, list.begin() + 60);
  list.push_back(list[3]);
  edited->GiveTriangleUniqueVertices(list[20]);
  sphere.Build();

  const auto state = [&] {
    std::vector<std::pair<int, std::vector<Triangle*>>> all;
    for (const MeshPoint* point : edited->meshPoints) {
      for (const Vertex* v : point->vertices)
        all.emplace_back(v->finalIndex,
                         std::vector<Triangle*>(v->triangles.begin(), v->triangles.end()));
    }
    return all;
  };
  const auto built = state();
  edited->RefreshVertexTriangleList();
  edited->AssignIndexes();
  EXPECT_EQ(built, state());
}

/// A corner whose vertex no point lists, with a final index from before, reads as vertex 0 in the
/// built mesh, which keeps all its triangles; the vertex lists its triangle once however often the
/// mesh is built.
TEST(MeshBuildValues, ACornerThatNoPointListsReadsAsVertexZero) {
  const BuiltSphere sphere;
  const std::shared_ptr<EditableMesh>& edited = sphere.edited;
  const auto shared = std::ranges::find_if(edited->triangles, [](const Triangle* t) {
    return t->vertexes[0]->meshPoint->vertices.size() > 1;
  });
  ASSERT_NE(shared, edited->triangles.end());
  Triangle* const triangle = *shared;
  Vertex* const orphan = triangle->vertexes[0];
  erase(orphan->meshPoint->vertices, orphan);
  orphan->finalIndex = 1'000'000;

  for (int build = 0; build < 3; ++build) {
    sphere.Build();
    const std::shared_ptr<Mesh>& kept = sphere.kept;
    const std::vector<std::uint32_t> corners = kept->Triangles();
    ASSERT_EQ(corners.size(), edited->triangles.size() * 3);
    EXPECT_EQ(std::ranges::count(corners, 0u),
              1 + std::ranges::count_if(edited->triangles, [&](const Triangle* t) {
                return std::ranges::count(t->vertexes, edited->uvsByFinalIndex[0]);
              }));
    EXPECT_TRUE(std::ranges::all_of(corners, [&](std::uint32_t corner) {
      return corner < static_cast<std::uint32_t>(kept->VertexCount());
    }));
    EXPECT_EQ(std::ranges::count(orphan->triangles, triangle), 1);
  }
}

}  // namespace
}  // namespace morvaine::PainterMesh

namespace morvaine::PainterMesh {
namespace {

/// Every source's values, walked element by element as the mesh describes them, by final index.
struct PlainWalk {
  std::vector<Vec3> normals, sharp, byWeight;
  std::array<std::vector<Vec3>, 3> edgeNormals;
  std::vector<Vec4> tangents, edges;
  std::unordered_map<const MeshPoint*, Vec3> pointNormal;
  std::unordered_map<const MeshPoint*, bool> pointSet;
  std::unordered_map<const Triangle*, Vec3> areaNormal;

  explicit PlainWalk(const EditableMesh& mesh) {
    const std::size_t n = static_cast<std::size_t>(mesh.vertexCount);
    normals.assign(n, Vec3(0));
    sharp.assign(n, Vec3(0));
    std::vector<bool> dominated(n, false);
    std::vector<int> uses(n, 0);
    for (const Triangle* t : mesh.triangles) {
      const Vec3 a = t->vertexes[0]->meshPoint->localPos * 1000.0f;
      const Vec3 b = t->vertexes[1]->meshPoint->localPos * 1000.0f;
      const Vec3 c = t->vertexes[2]->meshPoint->localPos * 1000.0f;
      const Vec3 area =
          Normalized(glm::cross(b - a, c - a)) * glm::length(glm::cross(a - b, a - c));
      areaNormal[t] = area;
      for (int corner = 0; corner < 3; ++corner) {
        const Vertex* v = t->vertexes[corner];
        const auto k = static_cast<std::size_t>(v->finalIndex);
        const MeshPoint* p = v->meshPoint;
        ++uses[k];
        sharp[k] = area;
        if (!t->dominantCorner[corner]) {
          if (!dominated[k]) normals[k] = area;
          if (!pointSet[p]) pointNormal[p] += area;
        } else {
          normals[k] = area;
          dominated[k] = true;
          pointNormal[p] = pointSet[p] ? pointNormal[p] + area : area;
          pointSet[p] = true;
        }
      }
    }
    for (Vec3& v : normals) v = Normalized(v);
    for (Vec3& v : sharp) v = Normalized(v);
    for (const MeshPoint* p : mesh.meshPoints) {
      if (!p->smoothNormal) continue;
      pointNormal[p] = Normalized(pointNormal[p]);
      for (const Vertex* v : p->vertices)
        normals[static_cast<std::size_t>(v->finalIndex)] = pointNormal[p];
    }

    for (int j = 0; j < 3; ++j) {
      std::vector<Vec3>& out = edgeNormals[static_cast<std::size_t>(j)];
      out.assign(n, Vec3(0));
      for (const Triangle* t : mesh.triangles) {
        const auto own = static_cast<std::size_t>(t->vertexes[j]->finalIndex);
        out[own] = sharp[own];
        const MeshPoint* from = (*t)[(j + 1) % 3];
        const MeshPoint* to = (*t)[(j + 2) % 3];
        Vec3 sum(0);
        for (const Triangle* across : from->GetTrianglesFromLine(to)) sum += areaNormal[across];
        const Vec3 smooth = glm::length(sum) < 0.00001f ? Vec3(0) : glm::normalize(sum);
        for (const int c : {(j + 1) % 3, (j + 2) % 3})
          out[static_cast<std::size_t>(t->vertexes[c]->finalIndex)] = smooth;
      }
    }

    std::vector<Vec3> alongU(n, Vec3(0));
    std::vector<Vec3> alongV(n, Vec3(0));
    for (const Triangle* t : mesh.triangles) {
      const Vec3 p0 = t->vertexes[0]->meshPoint->localPos;
      const Vec3 e1 = t->vertexes[1]->meshPoint->localPos - p0;
      const Vec3 e2 = t->vertexes[2]->meshPoint->localPos - p0;
      const Vec2 w0 = t->vertexes[0]->GetUv(0);
      const float s1 = t->vertexes[1]->GetUv(0).x - w0.x;
      const float s2 = t->vertexes[2]->GetUv(0).x - w0.x;
      const float t1 = t->vertexes[1]->GetUv(0).y - w0.y;
      const float t2 = t->vertexes[2]->GetUv(0).y - w0.y;
      const float r = 1 / (s1 * t2 - s2 * t1);
      if (!std::isfinite(r)) continue;  // UVs without area give no direction
      for (const Vertex* v : t->vertexes) {
        alongU[static_cast<std::size_t>(v->finalIndex)] += (t2 * e1 - t1 * e2) * r;
        alongV[static_cast<std::size_t>(v->finalIndex)] += (s1 * e2 - s2 * e1) * r;
      }
    }
    for (std::size_t k = 0; k < n; ++k) {
      Vec3 normal = normals[k];
      Vec3 tangent = alongU[k];
      OrthoNormalize(normal, tangent);
      tangents.emplace_back(tangent,
                            glm::dot(glm::cross(normal, tangent), alongV[k]) < 0 ? -1.0f : 1.0f);
    }

    edges.assign(n, Vec4(0));
    byWeight.assign(n, Vec3(0));
    for (const Triangle* t : mesh.triangles) {
      for (int c = 0; c < 3; ++c) {
        const Vertex* v = t->vertexes[c];
        const auto k = static_cast<std::size_t>(v->finalIndex);
        const float alone = uses[k] == 1 ? 1.0f : 0.0f;
        edges[k] = Vec4(alone, alone, alone, v->meshPoint->edgeStrength);
        edges[k][c] = 0;
        Vec3 weighted(t->edgeWeight[0], t->edgeWeight[1], t->edgeWeight[2]);
        weighted[c] = 0;
        if (glm::length(weighted) < 0.3f) weighted[(c + 1) % 3] = v->meshPoint->edgeStrength;
        byWeight[k] = weighted;
      }
    }
  }

  /// Component `c` of the source's value at final index `k`.
  float Value(const EditableMesh& mesh, int source, int k, int c) const {
    const Vertex* v = mesh.uvsByFinalIndex[static_cast<std::size_t>(k)];
    const auto at = static_cast<std::size_t>(k);
    switch (source) {
      case 0:
        return v->meshPoint->localPos[c];
      case 1:
        return v->GetUv(0)[c];
      case 2:
        return v->GetUv(1)[c];
      case 3:
        return normals[at][c];
      case 4:
        return tangents[at][c];
      case 5:
        return sharp[at][c];
      case 6:
        return v->color.ToVec4()[c];
      case 7:
        return static_cast<float>(v->meshPoint->index);
      case 8:
        return v->meshPoint->shadowBake[c];
      case 9: {
        float last = 0;
        for (const Triangle* t : mesh.triangles) {
          if (t->Includes(v)) last = t->textureNo[c];
        }
        return last;
      }
      case 10:
        return 0;
      case 11:
        return edges[at][c];
      case 12:
      case 13:
      case 14:
        return edgeNormals[static_cast<std::size_t>(source - 12)][at][c];
      default:
        return byWeight[at][c];
    }
  }
};

/// Every source, through a same-size link where a channel has its size and through a custom link
/// of its components, gives to the bit what a plain walk over the elements gives; and the walks
/// leave the triangles and points the normals that the plain walk gives them. With dominant
/// corners, and without: then the build takes the normals the short way.
void CheckEverySource(bool dominantCorners) {
  SCOPED_TRACE(dominantCorners ? "dominant corners" : "no dominant corner");
  auto edited = std::make_shared<EditableMesh>();
  edited->BreakMesh(SeamySphere());
  Edit(*edited);
  if (!dominantCorners) {
    for (Triangle* t : edited->triangles) t->dominantCorner = {};
  }
  MeshConstructor(edited, std::make_shared<MeshPackagingProfile>(), nullptr).Construct();
  const PlainWalk plain(*edited);
  for (const Triangle* t : edited->triangles)
    ASSERT_TRUE(SameBits(t->sharpNormal, plain.areaNormal.at(t)));
  for (const MeshPoint* p : edited->meshPoints) {
    ASSERT_TRUE(SameBits(p->normal, plain.pointNormal.at(p)));
    ASSERT_EQ(p->normalIsSet, plain.pointSet.at(p));
  }

  const auto same = [&](float built, int source, int k, int c) {
    const float expected = plain.Value(*edited, source, k, c);
    return std::bit_cast<std::uint32_t>(built) == std::bit_cast<std::uint32_t>(expected);
  };
  for (int source = 0; source < VertexDataTypes::kSources; ++source) {
    const int need = VertexDataTypes::Source(source)->channelsNeed;
    auto profile = std::make_shared<MeshPackagingProfile>();
    VertexDataLink& custom = profile->dtaLnks[3];  // UV2
    custom.enabled = true;
    for (int c = 0; c < 4; ++c) custom.links[static_cast<std::size_t>(c)] = {};
    for (int c = 0; c < 4; ++c) {
      custom.links[static_cast<std::size_t>(c)].srcIndex = source;
      custom.links[static_cast<std::size_t>(c)].dstIndex = c % need;
    }
    VertexDataLink& whole = profile->dtaLnks[need == 3 ? 5 : 2];  // normal, or UV1
    if (need >= 3) {
      whole.enabled = true;
      whole.sameSizeDataIndex = source;
    }
    const auto built = MeshConstructor(edited, profile, nullptr).Construct();
    ASSERT_TRUE(test::TakeErrors().empty()) << source;
    const int n = edited->vertexCount;
    ASSERT_EQ(built->Uvs(2).size(), static_cast<std::size_t>(n)) << source;
    for (int k = 0; k < n; ++k) {
      for (int c = 0; c < 4; ++c)
        ASSERT_TRUE(same(built->Uvs(2)[k][c], source, k, c % need))
            << source << " " << k << " " << c;
      for (int c = 0; need >= 3 && c < need; ++c) {
        const float value = need == 3 ? built->Normals()[k][c] : built->Uvs(1)[k][c];
        ASSERT_TRUE(same(value, source, k, c)) << source << " whole " << k << " " << c;
      }
    }
  }
}

TEST(MeshBuildValues, EverySourceGivesWhatAPlainWalkOverTheElementsGives) {
  CheckEverySource(true);
  CheckEverySource(false);
}

}  // namespace
}  // namespace morvaine::PainterMesh
