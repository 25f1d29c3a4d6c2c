// The editable mesh on a sphere and a grid of 100,000 triangles each: made from an engine mesh,
// built back through a profile, and written and read as Cfg text, against peers that do the same.

#include <malloc.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

#include "comparison.h"
#include "engine/graphics/mesh.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_constructor.h"
#include "mesh/model/mesh_packaging_profile.h"
#include "support/grid_mesh.h"

#if MORVAINE_HAS_MESHOPTIMIZER
#include <meshoptimizer.h>
#endif
#if MORVAINE_HAS_OPENMESH
#include <OpenMesh/Core/Mesh/TriMesh_ArrayKernelT.hh>
#endif

namespace morvaine::bench {
namespace {

using PainterMesh::EditableMesh;
using PainterMesh::MeshConstructor;
using PainterMesh::MeshPackagingProfile;

/// The program keeps freed memory for reuse (see `Application`); the measurements run as it does.
void AsInTheProgram() {
  // Free memory at the top of the heap goes back to the system only once it exceeds 16 MiB. The
  // setting is for the whole process, so calling this again from the next benchmark changes
  // nothing.
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
  // Setting the threshold also fixes it: glibc otherwise raises it as large mapped blocks are
  // freed, and a timing would then depend on what ran before. The indices of 100,000 triangles, 3
  // * 4 * 100,000 = 1.2 MB, lie above the 512 KiB.
  mallopt(M_MMAP_THRESHOLD, 512 << 10);
}

constexpr int kTriangles = 100'000;
// A tenth of the full size, the second point of the scaling comparisons.
constexpr int kFewTriangles = 10'000;

/// A UV sphere: its seam and poles repeat positions, as a modelled mesh does.
std::shared_ptr<Mesh> Sphere(int triangles) {
  // Two triangles a quad make 2 * rings * segments. For 100,000 that is 200 rings and 250
  // segments, exactly the request; for 10,000 it is 63 and 79, so 9,954 triangles. The lower
  // bounds keep a tiny request from giving a flat shape or a division by zero.
  const int rings = std::max(2, static_cast<int>(std::sqrt(triangles / 2.5)));
  const int segments = std::max(3, triangles / (2 * rings));
  return test::GridMesh(segments, rings, [&](int s, int r) {
    const float theta = static_cast<float>(r) / rings * 3.14159265f;
    // The seam's last column lies exactly on the first.
    const float around = s == segments ? 0 : static_cast<float>(s) / segments * 2 * 3.14159265f;
    // In ring 0 the sine is 0, so all its columns fall on the top pole, with x and z being 0 or -0
    // by the sign of the other factor.
    return Vec3(std::sin(theta) * std::cos(around), std::cos(theta),
                std::sin(theta) * std::sin(around));
  });
}

/// A flat grid whose quads share their corners.
std::shared_ptr<Mesh> Grid(int triangles) {
  // Rounding down gives n = 223 for 100,000 triangles, which makes 2 * 223 * 223 = 99,458 of them.
  const int n = std::max(1, static_cast<int>(std::sqrt(triangles / 2.0)));
  return test::GridMesh(
      n, [](int x, int y) { return Vec3(static_cast<float>(x), 0, static_cast<float>(y)); });
}

struct Shapes {
  std::shared_ptr<Mesh> sphere;
  std::shared_ptr<Mesh> grid;
  explicit Shapes(int triangles) : sphere(Sphere(triangles)), grid(Grid(triangles)) {}
  // Counts what was really built, which rounding leaves a little under the request, so times a
  // triangle must be divided by this and not by the constructor's argument. The index lists hold
  // three entries a triangle.
  int TriangleCount() const {
    return static_cast<int>((sphere->Triangles().size() + grid->Triangles().size()) / 3);
  }
};

std::shared_ptr<EditableMesh> Import(const std::shared_ptr<Mesh>& mesh) {
  auto edited = std::make_shared<EditableMesh>();
  edited->BreakMesh(mesh);
  return edited;
}

// Import.

void OurImport(benchmark::State& state, int triangles) {
  AsInTheProgram();
  const Shapes shapes(triangles);
  for (auto _ : state) {
    // The imported mesh is dropped at the end of the statement, so giving it up is timed along
    // with making it. The peers' structures also end inside their loops.
    benchmark::DoNotOptimize(Import(shapes.sphere));
    benchmark::DoNotOptimize(Import(shapes.grid));
  }
}

Measurement ImportPerTriangle(int triangles) {
  const Measurement all =
      TimeOf([triangles](benchmark::State& state) { OurImport(state, triangles); });
  // Nothing is timed until the returned function is called. The shapes are then built once more,
  // outside the timed loop, just to count their triangles.
  return [=] { return all() / Shapes(triangles).TriangleCount(); };
}

#if MORVAINE_HAS_OPENMESH
using PeerMesh = OpenMesh::TriMesh_ArrayKernelT<>;

/// The same mesh in a half-edge structure, its vertices welded by position as ours are.
void PeerBuild(const Mesh& mesh) {
  PeerMesh peer;
  // Maps a vertex index of the engine mesh to its welded handle, so that the triangles below can
  // keep using the original indices.
  std::vector<PeerMesh::VertexHandle> handles(mesh.VertexCount());
  std::map<std::tuple<float, float, float>, PeerMesh::VertexHandle> welded;
  for (int i = 0; i < mesh.VertexCount(); ++i) {
    const Vec3 p = mesh.Vertices()[i];
    // Adding 0.0f turns -0 into 0. try_emplace leaves an existing entry alone, so the first vertex
    // at a position makes the peer's vertex and later ones, such as the sphere's seam, take over
    // its handle.
    const auto [found, added] = welded.try_emplace({p.x + 0.0f, p.y + 0.0f, p.z + 0.0f});
    if (added) found->second = peer.add_vertex(PeerMesh::Point(p.x, p.y, p.z));
    handles[i] = found->second;
  }
  const std::vector<std::uint32_t> indices = mesh.Triangles();
  // Comparing i + 2 with the size, rather than i with size - 2, keeps the unsigned arithmetic from
  // wrapping on an empty list, and drops an incomplete last triple.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto a = handles[indices[i]];
    const auto b = handles[indices[i + 1]];
    const auto c = handles[indices[i + 2]];
    // The half-edge structure holds no triangle of two corners in one place (the poles').
    if (a != b && b != c && a != c) peer.add_face(a, b, c);
  }
  benchmark::DoNotOptimize(peer.n_faces());
}

void OpenMeshImport(benchmark::State& state) {
  AsInTheProgram();
  const Shapes shapes(kTriangles);
  for (auto _ : state) {
    PeerBuild(*shapes.sphere);
    PeerBuild(*shapes.grid);
  }
}

const Comparison kImport = AtLeastAsFast(
    "mesh_import", 1, TimeOf([](benchmark::State& state) { OurImport(state, kTriangles); }),
    TimeOf(OpenMeshImport));
#endif

#if MORVAINE_HAS_MESHOPTIMIZER
void Remap(benchmark::State& state) {
  AsInTheProgram();
  const Shapes shapes(kTriangles);
  for (auto _ : state) {
    for (const Mesh* mesh : {shapes.sphere.get(), shapes.grid.get()}) {
      const std::vector<std::uint32_t> indices = mesh->Triangles();
      std::vector<unsigned int> remap(mesh->VertexCount());
      // Fills `remap` with a new index for each vertex, equal for vertices whose position bytes
      // are equal. This is the welding alone: no points, vertices or triangles are linked, so it
      // is less work than the import it is measured against.
      benchmark::DoNotOptimize(meshopt_generateVertexRemap(remap.data(), indices.data(),
                                                           indices.size(), mesh->Vertices().data(),
                                                           mesh->Vertices().size(), sizeof(Vec3)));
    }
  }
}

const Comparison kImportRemap =
    AtMost("mesh_import_remap", 4,
           TimeOf([](benchmark::State& state) { OurImport(state, kTriangles); }), TimeOf(Remap));
#endif

// Work that is linear in the triangles gives a ratio of 1 between the two sizes, n log n about
// 1.2, and quadratic work about 10, so the limit of 1.3 separates the last from the others.
const Comparison kImportScaling = AtMost("mesh_import_scaling", 1.3, ImportPerTriangle(kTriangles),
                                         ImportPerTriangle(kFewTriangles));

// Construction.

void OurConstruct(benchmark::State& state, int triangles) {
  AsInTheProgram();
  const Shapes shapes(triangles);
  // Importing comes before the loop, so only the construction is timed.
  const auto sphere = Import(shapes.sphere);
  const auto grid = Import(shapes.grid);
  const auto profile = std::make_shared<MeshPackagingProfile>();
  // One engine mesh a shape, rebuilt on every pass as the mesh editor rebuilds the mesh that it
  // edits, and as the flat pass keeps its arrays across passes.
  const auto sphereMesh = std::make_shared<Mesh>();
  const auto gridMesh = std::make_shared<Mesh>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(MeshConstructor(sphere, profile, sphereMesh).Construct());
    benchmark::DoNotOptimize(MeshConstructor(grid, profile, gridMesh).Construct());
  }
}

/// The arrays of the plain pass, laid out once: what the pass costs then does not depend on what
/// the memory allocator holds after the set-up.
struct FlatArrays {
  std::vector<Vec3> normals;
  // Sums, for each vertex, the directions in which u grows across its triangles.
  std::vector<Vec3> s;
  // The same for v; used only to choose the sign in the tangent's w.
  std::vector<Vec3> t;
  std::vector<Vec4> tangents;
};

/// Normals and tangents of indexed arrays in one plain pass, as the constructor computes them.
void FlatPass(const std::vector<Vec3>& positions, const std::vector<Vec2>& uvs,
              const std::vector<std::uint32_t>& indices, FlatArrays& arrays) {
  std::vector<Vec3>& normals = arrays.normals;
  std::vector<Vec3>& s = arrays.s;
  std::vector<Vec3>& t = arrays.t;
  // assign zeroes the sums but keeps the capacity. Once both meshes have gone through, the arrays
  // fit the larger one and later passes allocate nothing.
  normals.assign(positions.size(), Vec3(0));
  s.assign(positions.size(), Vec3(0));
  t.assign(positions.size(), Vec3(0));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i];
    const std::uint32_t b = indices[i + 1];
    const std::uint32_t c = indices[i + 2];
    const Vec3 e1 = positions[b] - positions[a];
    const Vec3 e2 = positions[c] - positions[a];
    // Left at its full length, twice the triangle's area, so larger triangles weigh more in the
    // vertex normal.
    const Vec3 n = glm::cross(e1, e2);
    const Vec2 d1 = uvs[b] - uvs[a];
    const Vec2 d2 = uvs[c] - uvs[a];
    const float det = d1.x * d2.y - d2.x * d1.y;
    // A triangle whose UVs span no area has no tangent direction. With r at 0 it adds nothing to s
    // and t, where dividing would spread infinities or NaNs to its vertices.
    const float r = det == 0 ? 0 : 1 / det;
    const Vec3 sdir = (d2.y * e1 - d1.y * e2) * r;
    const Vec3 tdir = (d1.x * e2 - d2.x * e1) * r;
    for (const std::uint32_t k : {a, b, c}) {
      normals[k] += n;
      s[k] += sdir;
      t[k] += tdir;
    }
  }
  std::vector<Vec4>& tangents = arrays.tangents;
  tangents.assign(positions.size(), Vec4(0));
  for (std::size_t k = 0; k < positions.size(); ++k) {
    const Vec3 n = Normalized(normals[k]);
    // Takes away the part of s along the normal, so that the tangent is perpendicular to it.
    const Vec3 tangent = Normalized(s[k] - n * glm::dot(n, s[k]));
    // The w is -1 where the UVs are mirrored. With e1 = (1,0,0), e2 = (0,1,0), d1 = (-1,0) and d2
    // = (0,1), det is -1, the tangent (-1,0,0) and t (0,1,0). The normal (0,0,1) crossed with the
    // tangent is (0,-1,0), whose dot with t is -1, so w is -1.
    tangents[k] = Vec4(tangent, glm::dot(glm::cross(n, tangent), t[k]) < 0 ? -1.0f : 1.0f);
    normals[k] = n;
  }
  benchmark::DoNotOptimize(normals.data());
  benchmark::DoNotOptimize(tangents.data());
}

void FlatConstruct(benchmark::State& state) {
  AsInTheProgram();
  const Shapes shapes(kTriangles);
  const auto profile = std::make_shared<MeshPackagingProfile>();
  // The plain pass runs over meshes that the constructor has built, so both sides handle the same
  // final vertices, with the same splits at seams.
  std::vector<std::shared_ptr<Mesh>> built;
  for (const auto& mesh : {shapes.sphere, shapes.grid})
    built.push_back(MeshConstructor(Import(mesh), profile, nullptr).Construct());
  std::vector<std::vector<Vec2>> uvs;
  for (const auto& mesh : built) {
    std::vector<Vec2>& flat = uvs.emplace_back();
    // Keeps x and y of the four-component UVs. This conversion and the copies of the indices are
    // done before the loop and stay out of the timing.
    for (const Vec4& uv : mesh->Uvs(0)) flat.emplace_back(uv);
  }
  std::vector<std::vector<std::uint32_t>> indices;
  for (const auto& mesh : built) indices.push_back(mesh->Triangles());
  FlatArrays arrays;
  for (auto _ : state) {
    for (std::size_t m = 0; m < built.size(); ++m)
      FlatPass(built[m]->Vertices(), uvs[m], indices[m], arrays);
  }
}

Measurement ConstructPerTriangle(int triangles) {
  const Measurement all =
      TimeOf([triangles](benchmark::State& state) { OurConstruct(state, triangles); });
  return [=] { return all() / Shapes(triangles).TriangleCount(); };
}

const Comparison kConstruct = AtMost(
    "mesh_construct", 3, TimeOf([](benchmark::State& state) { OurConstruct(state, kTriangles); }),
    TimeOf(FlatConstruct));
const Comparison kConstructScaling =
    AtMost("mesh_construct_scaling", 1.3, ConstructPerTriangle(kTriangles),
           ConstructPerTriangle(kFewTriangles));

// Text.

/// The same data as the mesh's text, as JSON: points with their UV pairs, vertices and position,
/// then triangles by final index.
nlohmann::json ToJson(EditableMesh& mesh) {
  // Must come first: the vertices and triangles below are written by finalIndex, and FromJson
  // joins them again by that number.
  mesh.AssignIndexes();
  nlohmann::json all;
  all["n"] = mesh.meshName;
  // Starting from an explicit array makes a mesh without points write [] and not null.
  nlohmann::json& points = all["vrt"] = nlohmann::json::array();
  for (const PainterMesh::MeshPoint* point : mesh.meshPoints) {
    // The reference holds only until the next emplace_back, which may move the array's elements.
    nlohmann::json& p = points.emplace_back();
    nlohmann::json& pairs = p["uv"] = nlohmann::json::array();
    for (const auto& pair : point->sharedV2S)
      pairs.push_back({pair[0].x, pair[0].y, pair[1].x, pair[1].y});
    nlohmann::json& vertices = p["uvs"] = nlohmann::json::array();
    for (const PainterMesh::Vertex* v : point->vertices) {
      // The outer braces become an object because both inner pairs begin with a string, while the
      // braces after "bw" become an array: bone indices first, weights second, the order in which
      // FromJson reads them.
      vertices.push_back(
          {{"i", v->finalIndex}, {"bw", {v->boneWeight.boneIndex, v->boneWeight.weight}}});
    }
    p["pos"] = {point->localPos.x, point->localPos.y, point->localPos.z};
  }
  nlohmann::json& tris = all["tri"] = nlohmann::json::array();
  for (const PainterMesh::Triangle* t : mesh.triangles) {
    tris.push_back(
        {t->vertexes[0]->finalIndex, t->vertexes[1]->finalIndex, t->vertexes[2]->finalIndex});
  }
  return all;
}

/// Reads the JSON back into an editable mesh, as the Cfg reader does.
void FromJson(const std::string& text) {
  // The value is const, so operator[] cannot add a missing key; the text must carry every key that
  // ToJson writes.
  const nlohmann::json all = nlohmann::json::parse(text);
  EditableMesh mesh;
  mesh.meshName = all["n"].get<std::string>();
  // Finds a vertex by its finalIndex. Vertices arrive grouped by point, so their indices need not
  // come in order.
  std::vector<PainterMesh::Vertex*> byIndex;
  for (const nlohmann::json& p : all["vrt"]) {
    PainterMesh::MeshPoint* point = mesh.NewPoint(
        Vec3(p["pos"][0].get<float>(), p["pos"][1].get<float>(), p["pos"][2].get<float>()));
    mesh.meshPoints.push_back(point);
    for (const nlohmann::json& pair : p["uv"]) {
      point->sharedV2S.push_back({Vec2(pair[0].get<float>(), pair[1].get<float>()),
                                  Vec2(pair[2].get<float>(), pair[3].get<float>())});
    }
    for (const nlohmann::json& v : p["uvs"]) {
      PainterMesh::Vertex* vertex = mesh.VertexPool().Make();
      // The link is kept both ways: the vertex knows its point, and the point lists the vertex.
      vertex->meshPoint = point;
      point->vertices.push_back(vertex);
      vertex->finalIndex = v["i"].get<int>();
      vertex->boneWeight.boneIndex = v["bw"][0].get<std::array<std::int32_t, 4>>();
      vertex->boneWeight.weight = v["bw"][1].get<std::array<float, 4>>();
      // Grows the table to reach the index: with 3 entries and index 5 it becomes 6 long, and
      // entries 3 and 4 stay null until their vertices are read.
      if (vertex->finalIndex >= static_cast<int>(byIndex.size()))
        byIndex.resize(vertex->finalIndex + 1);
      byIndex[vertex->finalIndex] = vertex;
    }
  }
  for (const nlohmann::json& t : all["tri"]) {
    PainterMesh::Triangle* triangle = mesh.NewTriangle();
    // Works only after all points are read, since they fill the table. An index beyond its end
    // throws std::out_of_range.
    for (int c = 0; c < 3; ++c) triangle->vertexes[c] = byIndex.at(t[c].get<int>());
    mesh.triangles.push_back(triangle);
  }
  benchmark::DoNotOptimize(mesh.triangles.data());
}

struct Texts {
  std::shared_ptr<EditableMesh> sphere;
  std::shared_ptr<EditableMesh> grid;
  explicit Texts(int triangles = kTriangles) {
    const Shapes shapes(triangles);
    sphere = Import(shapes.sphere);
    grid = Import(shapes.grid);
  }
};

void CfgEncode(benchmark::State& state, int triangles = kTriangles) {
  AsInTheProgram();
  Texts texts(triangles);
  for (auto _ : state) {
    // Building the Cfg tree and turning it into text are timed together, as ToJson and dump are on
    // the JSON side.
    benchmark::DoNotOptimize(texts.sphere->Encode().ToString());
    benchmark::DoNotOptimize(texts.grid->Encode().ToString());
  }
}

void JsonEncode(benchmark::State& state) {
  AsInTheProgram();
  Texts texts;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToJson(*texts.sphere).dump());
    benchmark::DoNotOptimize(ToJson(*texts.grid).dump());
  }
}

void CfgDecode(benchmark::State& state, int triangles = kTriangles) {
  AsInTheProgram();
  Texts texts(triangles);
  // The texts are made before the loop, so only reading is timed.
  const std::string sphere = texts.sphere->Encode().ToString();
  const std::string grid = texts.grid->Encode().ToString();
  for (auto _ : state) {
    for (const std::string* text : {&sphere, &grid}) {
      // A new mesh for each text, as in FromJson, so no read starts from the contents of the one
      // before.
      EditableMesh read;
      read.Decode(*text);
      benchmark::DoNotOptimize(read.triangles.data());
    }
  }
}

void JsonDecode(benchmark::State& state) {
  AsInTheProgram();
  Texts texts;
  const std::string sphere = ToJson(*texts.sphere).dump();
  const std::string grid = ToJson(*texts.grid).dump();
  for (auto _ : state) {
    FromJson(sphere);
    FromJson(grid);
  }
}

const Comparison kEncode =
    AtLeastAsFast("mesh_cfg_encode", 2, TimeOf([](benchmark::State& state) { CfgEncode(state); }),
                  TimeOf(JsonEncode));
const Comparison kDecode =
    AtLeastAsFast("mesh_cfg_decode", 2, TimeOf([](benchmark::State& state) { CfgDecode(state); }),
                  TimeOf(JsonDecode));

/// The time a triangle of writing or reading the text of meshes of `triangles`.
Measurement TextPerTriangle(void (*work)(benchmark::State&, int), int triangles) {
  // A function pointer carries no default arguments, so the triangle count is passed on explicitly
  // to CfgEncode or CfgDecode.
  const Measurement all =
      TimeOf([work, triangles](benchmark::State& state) { work(state, triangles); });
  return [=] { return all() / Shapes(triangles).TriangleCount(); };
}

const Comparison kEncodeScaling =
    AtMost("mesh_cfg_encode_scaling", 1.3, TextPerTriangle(CfgEncode, kTriangles),
           TextPerTriangle(CfgEncode, kFewTriangles));
const Comparison kDecodeScaling =
    AtMost("mesh_cfg_decode_scaling", 1.3, TextPerTriangle(CfgDecode, kTriangles),
           TextPerTriangle(CfgDecode, kFewTriangles));

}  // namespace
}  // namespace morvaine::bench
