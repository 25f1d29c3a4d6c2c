#include "mesh/model/editable_mesh.h"

#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <limits>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/shader.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "mesh/model/mesh_constructor.h"
#include "mesh/model/mesh_packaging_profile.h"
#include "serialisation/cfg/cfg_decoder.h"
#include "support/grid_mesh.h"
#include "support/inspector_driver.h"
#include "support/test_environment.h"

namespace morvaine::PainterMesh {
namespace {

std::shared_ptr<EditableMesh> FromEngine(const std::shared_ptr<Mesh>& mesh) {
  auto edited = std::make_shared<EditableMesh>();
  edited->BreakMesh(mesh);
  return edited;
}

std::shared_ptr<EditableMesh> Reread(EditableMesh& mesh) {
  auto read = std::make_shared<EditableMesh>();
  read->Decode(mesh.Encode().ToString());
  return read;
}

/// One quad of two triangles over four points, one vertex a point.
std::shared_ptr<EditableMesh> Quad() {
  auto mesh = std::make_shared<EditableMesh>();
  const Vec3 corners[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  std::vector<Vertex*> v;
  for (const Vec3& c : corners) {
    MeshPoint* p = mesh->NewPoint(c);
    mesh->meshPoints.push_back(p);
    v.push_back(Vertex::Make(p, Vec2(c.x, c.y)));
  }
  mesh->triangles.push_back(mesh->NewTriangle(std::array{v[0], v[1], v[2]}));
  mesh->triangles.push_back(mesh->NewTriangle(std::array{v[0], v[2], v[3]}));
  return mesh;
}

/// A flat grid of `n` by `n` quads over shared corners, with UVs.
std::shared_ptr<Mesh> Grid(int n) {
  return test::GridMesh(n, [](int x, int y) { return Vec3(x * 0.37f, 0, y * 1.21f); });
}

// What the text writes, and when: the records of the mesh tools that keep data per mesh follow.
TEST(EditableMesh, TextWritesEachRecordOnlyWhenItsValueIsThere) {
  const auto text = [](const std::function<void(EditableMesh&)>& set) {
    EditableMesh mesh;
    set(mesh);
    return mesh.Encode().ToString();
  };
  const std::string fresh = text([](EditableMesh&) {});
  EXPECT_EQ(fresh.rfind("n|7|unnamed|sub|1|1|bv|0||gcls|0||", 0), 0u) << fresh;
  const struct {
    const char* what;
    std::function<void(EditableMesh&)> set;
    const char* written;  ///< Null: the text is that of a new mesh.
  } cases[] = {
      {"bone weights", [](EditableMesh& m) { m.gotBoneWeights = true; }, "wei|1|y|"},
      {"empty bind poses", [](EditableMesh& m) { m.bindPoses.emplace(); }, "biP|8|len|1|0||"},
      {"row 1", [](EditableMesh& m) { m.uv2DistributeRow = 1; }, "UV2dR|1|1|UV2cur|1|0|"},
      {"row 0", [](EditableMesh& m) { m.uv2DistributeCurrent = 3; }, nullptr},
      {"group 2", [](EditableMesh& m) { m.maxGroupIndex = 2; }, "grM|1|2|"},
  };
  for (const auto& c : cases) {
    const std::string written = text(c.set);
    if (c.written)
      EXPECT_NE(written.find(c.written), std::string::npos) << c.what << ": " << written;
    else
      EXPECT_EQ(written, fresh) << c.what;
  }

  // The selection is read as the first vertex of the selected vertex's point.
  const auto cube = FromEngine(Mesh::Cube());
  cube->selectedUv = cube->meshPoints[5]->vertices[2];
  cube->selectedTriangle = cube->triangles[7];
  const auto read = Reread(*cube);
  EXPECT_EQ(read->selectedUv, read->meshPoints[5]->vertices[0]);
  EXPECT_EQ(read->selectedTriangle, read->triangles[7]);
}

/// Going with its mesh, an element still lets go of what it holds: the token an inspector took of
/// it, and its place as the object chosen to be copied.
TEST(EditableMesh, ElementsGoneWithTheirMeshLetGoOfWhatTheyHold) {
  auto mesh = Quad();
  const std::weak_ptr<const void> token = mesh->meshPoints[1]->vertices[0]->InspectorToken();
  const std::weak_ptr<const void> pointToken = mesh->meshPoints[2]->InspectorToken();
  ICfg* const chosen = mesh->triangles[1];
  StdExtensions::_toCopy = chosen;
  mesh.reset();
  EXPECT_TRUE(token.expired());
  EXPECT_TRUE(pointToken.expired());
  EXPECT_EQ(StdExtensions::_toCopy, nullptr);
}

TEST(EditableMesh, BreaksACubeIntoWeldedPointsAndBuildsItBack) {
  const auto cube = Mesh::Cube();
  const auto edited = FromEngine(cube);
  EXPECT_EQ(edited->meshPoints.size(), 8u);
  for (const MeshPoint* p : edited->meshPoints) EXPECT_EQ(p->vertices.size(), 3u);
  EXPECT_EQ(edited->triangles.size(), 12u);
  EXPECT_TRUE(edited->Dirty());

  auto built =
      MeshConstructor(edited, std::make_shared<MeshPackagingProfile>(), nullptr).Construct();
  ASSERT_EQ(built->VertexCount(), 24);
  EXPECT_EQ(built->Triangles().size(), 36u);
  // Every face keeps its own vertices, so every vertex keeps its face's normal.
  for (std::size_t i = 0; i < built->Triangles().size(); i += 3) {
    const auto& n = built->Normals();
    const auto& t = built->Triangles();
    EXPECT_NEAR(glm::dot(n[t[i]], n[t[i + 1]]), 1, 1e-5);
  }
}

TEST(EditableMesh, WeldsByExactPositionMinusZeroIncludedNaNNever) {
  auto mesh = std::make_shared<Mesh>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  mesh->SetVertices(
      {{0, 0, 0}, {-0.0f, 0, 0}, {nan, 0, 0}, {nan, 0, 0}, {1e6f, 1e6f, 1}, {1e6f, 1e6f, 1}});
  mesh->SetTriangles({0, 2, 4, 1, 3, 5});
  const auto edited = FromEngine(mesh);
  ASSERT_EQ(edited->meshPoints.size(), 4u);
  EXPECT_EQ(edited->meshPoints[0]->vertices.size(), 2u);
  EXPECT_EQ(edited->meshPoints[3]->vertices.size(), 2u);  // far from the origin, still welded
  // The surviving point is the first in vertex order and keeps its own position.
  EXPECT_FALSE(std::signbit(edited->meshPoints[0]->localPos.x));
}

// The lists of points and triangles are written into the mesh's text in place. They hold the
// texts of their elements as records of their own would, also with lengths of six and seven
// digits, and again when a text is written over the block that a larger or smaller one let go.
TEST(EditableMesh, ALargeMeshsListsHoldTheTextsOfItsElements) {
  const auto byElements = [](EditableMesh& mesh) {
    mesh.AssignIndexes();
    CfgEncoder points;
    for (MeshPoint* point : mesh.meshPoints) points.Add("e", point->Encode());
    CfgEncoder triangles;
    for (Triangle* triangle : mesh.triangles) triangles.Add("e", triangle->Encode());
    return CfgEncoder().Add("vrt", points).Add("tri", triangles).ToString();
  };
  const auto large = FromEngine(Grid(100));
  const auto smaller = FromEngine(Grid(60));
  const auto quad = Quad();
  for (EditableMesh* mesh : {large.get(), smaller.get(), large.get(), quad.get(), large.get()}) {
    const std::string text = mesh->Encode().ToString();
    const std::string lists = byElements(*mesh);
    const std::size_t at = text.find("vrt|");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(text.compare(at, lists.size(), lists), 0) << mesh->triangles.size();
    EXPECT_EQ(text.compare(at + lists.size(), 4, "sub|"), 0);
    EXPECT_EQ(Reread(*mesh)->Encode().ToString(), text);
  }
}

TEST(EditableMesh, TextSurvivesAnEditThatMadeVertices) {
  const auto edited = FromEngine(Mesh::Cube());
  MeshConstructor(edited, std::make_shared<MeshPackagingProfile>(), nullptr).Construct();
  Triangle* split = edited->triangles[0];
  edited->InsertIntoTriangleUniqueVertices(
      split, split->vertexes[0]->LocalPos() * 0.5f + split->vertexes[1]->LocalPos() * 0.5f);
  // No rebuild between the edit and the write, as when the editor takes an undo step.
  const auto read = Reread(*edited);
  ASSERT_EQ(read->triangles.size(), edited->triangles.size());
  for (std::size_t i = 0; i < read->triangles.size(); ++i) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(read->triangles[i]->vertexes[c]->LocalPos(),
                edited->triangles[i]->vertexes[c]->LocalPos());
    }
  }
  EXPECT_EQ(read->Encode().ToString(), edited->Encode().ToString());
}

// Three collected vertices whose points already carry a triangle give that triangle their order
// and add none; any other three make a new one.
TEST(EditableMesh, CollectingTheCornersOfATriangleRewritesItAndAddsNone) {
  const auto mesh = Quad();
  const auto vertex = [&](int i) {
    return mesh->meshPoints[static_cast<std::size_t>(i)]->vertices[0];
  };
  for (const int i : {0, 2, 1}) mesh->AddToTrisSet(vertex(i));
  ASSERT_EQ(mesh->triangles.size(), 2u);
  EXPECT_EQ(mesh->triangles[0]->vertexes, (std::array{vertex(0), vertex(2), vertex(1)}));
  EXPECT_EQ(mesh->triVertices, 0);

  for (const int i : {1, 2, 3}) mesh->AddToTrisSet(vertex(i));
  ASSERT_EQ(mesh->triangles.size(), 3u);
  EXPECT_TRUE(mesh->triangles[2]->IsSamePoints(std::array{vertex(1), vertex(2), vertex(3)}));
}

TEST(EditableMesh, RemovedElementsLeaveNoSelectionBehind) {
  const auto mesh = Quad();
  Vertex* lone = mesh->meshPoints[1]->vertices[0];
  mesh->selectedUv = lone;
  mesh->AddToTrisSet(lone);
  mesh->DeleteUv(lone);
  EXPECT_EQ(mesh->selectedUv, nullptr);
  EXPECT_EQ(mesh->triVertices, 0);
  EXPECT_EQ(mesh->Encode().ToString().find("sctdUV"), std::string::npos);

  // A selection index that names nothing reads as no selection.
  EditableMesh read;
  read.Decode("n|1|x|sctdUV|2|99|sctdTris|2|-1|");
  EXPECT_EQ(read.selectedUv, nullptr);
  EXPECT_EQ(read.selectedTriangle, nullptr);

  // Sharing a point's vertices takes the moved one out of the selection too.
  const auto cube = FromEngine(Mesh::Cube());
  Vertex* moved = cube->meshPoints[0]->vertices[1];
  cube->selectedUv = cube->pointedUv = moved;
  ASSERT_TRUE(cube->SetAllUVsShared(cube->meshPoints[0]));
  EXPECT_EQ(cube->selectedUv, nullptr);
  EXPECT_EQ(cube->pointedUv, nullptr);

  // A stored text with points and no triangles is converted afresh, and leaves nothing selected.
  EditableMesh points;
  const auto pointsOnly = Quad();
  pointsOnly->triangles.clear();
  pointsOnly->selectedUv = pointsOnly->meshPoints[2]->vertices[0];
  EXPECT_FALSE(points.EditFrom(Mesh::Cube(), pointsOnly->Encode().ToString()));
  EXPECT_EQ(points.selectedUv, nullptr);
  EXPECT_EQ(points.meshPoints.size(), 8u);

  // A clean-up keeps the vertices that triangles use, even while their lists are stale.
  const auto stale = Quad();
  for (MeshPoint* p : stale->meshPoints) p->vertices[0]->triangles.clear();
  stale->RunDebug();
  EXPECT_EQ(stale->meshPoints.size(), 4u);
}

TEST(EditableMesh, BadTextIsClampedOrDroppedAfterTheWholeRead) {
  const auto mesh = Quad();
  mesh->triangles[1]->subMeshIndex = std::numeric_limits<int>::max();
  mesh->maxGroupIndex = std::numeric_limits<int>::max();
  const CfgEncoder corners = CfgEncoder().Add("0", 0).Add("1", 1).Add("2", 2);
  // A triangle read before the points has no corners to find.
  const std::string early = CfgEncoder().Add("tri", CfgEncoder().Add("e", corners)).ToString();
  EditableMesh read;
  read.Decode(early);
  EXPECT_TRUE(read.triangles.empty());

  read.Decode(mesh->Encode().ToString());
  ASSERT_EQ(read.triangles.size(), 2u);
  EXPECT_EQ(read.triangles[1]->subMeshIndex, EditableMesh::kMaxSubMeshes - 1);
  EXPECT_EQ(read.maxGroupIndex, EditableMesh::kMaxGroupIndex);

  const CfgEncoder vertex = CfgEncoder().Add("i", 0).Add("uvi", 77);
  const CfgEncoder point =
      CfgEncoder().Add("u0", Vec2(1)).Add("uvs", CfgEncoder().Add("e", vertex));
  EditableMesh odd;
  odd.Decode(CfgEncoder().Add("vrt", CfgEncoder().Add("e", point)).ToString());
  ASSERT_EQ(odd.meshPoints.size(), 1u);
  EXPECT_EQ(odd.meshPoints[0]->vertices[0]->uvIndex, 0);
  EXPECT_EQ(odd.meshPoints[0]->vertices[0]->GetUv(0), Vec2(1));

  // A second UV with no pair before it is reported, and the rest of the text is read.
  const CfgEncoder stray = CfgEncoder()
                               .Add("u1", Vec2(3))
                               .Add("u0", Vec2(1))
                               .Add("uvs", CfgEncoder().Add("e", vertex))
                               .Add("pos", Vec3(1, 2, 3));
  EditableMesh kept;
  kept.Decode(CfgEncoder().Add("vrt", CfgEncoder().Add("e", stray).Add("e", point)).ToString());
  EXPECT_EQ(test::TakeErrors().size(), 1u);
  ASSERT_EQ(kept.meshPoints.size(), 2u);
  EXPECT_EQ(kept.meshPoints[0]->localPos, Vec3(1, 2, 3));
  ASSERT_EQ(kept.meshPoints[0]->sharedV2S.size(), 1u);
  EXPECT_EQ(kept.meshPoints[0]->sharedV2S[0][1], Vec2(0));
  EXPECT_EQ(kept.meshPoints[0]->vertices.size(), 1u);
}

TEST(EditableMesh, SubmeshListsFollowTheTrianglesAndBlendFramesMayBeMissing) {
  const auto mesh = Quad();
  mesh->subMeshCount = 1;
  mesh->triangles[1]->subMeshIndex = 2;
  mesh->shapes = {"smile"};
  mesh->blendWeights = {{100}};
  mesh->meshPoints[0]->shapes = {
      {BlendFrame(Vec3(0, 0, 1), Vec3(0), Vec3(0))}};  // the others have none
  auto built = MeshConstructor(mesh, std::make_shared<MeshPackagingProfile>(), nullptr).Construct();
  EXPECT_EQ(built->SubmeshCount(), 3);
  EXPECT_EQ(built->Triangles(2).size(), 3u);
  ASSERT_EQ(built->BlendShapeCount(), 1);
  const BlendShapeFrame& frame = built->GetBlendShapeFrame(0, 0);
  EXPECT_EQ(frame.deltaVertices[0], Vec3(0, 0, 1));
  EXPECT_EQ(frame.deltaVertices[3], Vec3(0));
}

TEST(EditableMesh, StoredTextKeepsTheEngineMeshBlendShapes) {
  auto engine = Mesh::Cube();
  std::vector<Vec3> up(engine->VertexCount(), Vec3(0, 1, 0));
  engine->AddBlendShapeFrame("rise", 50, up);
  const auto first = FromEngine(engine);
  const std::string stored = first->Encode().ToString();

  EditableMesh again;
  EXPECT_TRUE(again.EditFrom(engine, stored));
  EXPECT_EQ(again.shapes, std::vector<std::string>{"rise"});
  ASSERT_EQ(again.blendWeights.size(), 1u);
  EXPECT_EQ(again.blendWeights[0], std::vector<float>{50});

  // A text that fails is converted afresh.
  EditableMesh broken;
  EXPECT_FALSE(broken.EditFrom(engine, "vrt|9999|"));
  test::TakeErrors();
  EXPECT_EQ(broken.meshPoints.size(), 8u);
}

// The inspector renames shapes but cannot take one out, add one or move one: the weights and
// every point's frames stay by index, so the frames would go to another shape's name.
TEST(EditableMesh, ShapesCanBeRenamedButKeepTheirPlaces) {
  auto engine = Mesh::Cube();
  std::vector<Vec3> up(engine->VertexCount(), Vec3(0, 1, 0));
  engine->AddBlendShapeFrame("rise", 50, up);
  engine->AddBlendShapeFrame("sink", 50, std::vector<Vec3>(up.size(), Vec3(0, -1, 0)));
  const auto mesh = FromEngine(engine);
  test::InspectorDriver ui(*mesh);
  EXPECT_TRUE(ui.Type("rise", "lift"));
  EXPECT_EQ(mesh->shapes, (std::vector<std::string>{"lift", "sink"}));
  for (const icon offered : {icon::Add, icon::Edit}) EXPECT_FALSE(ui.Shows(offered)) << ui.Text();

  const auto built =
      MeshConstructor(mesh, std::make_shared<MeshPackagingProfile>(), nullptr).Construct();
  ASSERT_EQ(built->BlendShapeCount(), 2);
  EXPECT_EQ(built->GetBlendShapeName(0), "lift");
  EXPECT_EQ(built->GetBlendShapeFrame(1, 0).deltaVertices[0], Vec3(0, -1, 0));
}

TEST(MeshConstructor, AssignsTheBuiltMeshOnlyOnceItHasTriangles) {
  SceneObject& object = SceneObject::Create("Built");
  MeshFilter& filter = object.Add<MeshFilter>();
  MeshCollider& collider = object.Add<MeshCollider>();
  MeshConstructor empty(std::make_shared<EditableMesh>(), std::make_shared<MeshPackagingProfile>(),
                        nullptr);
  empty.Construct();
  test::TakeErrors();
  empty.AssignMesh(&filter, &collider);
  EXPECT_EQ(filter.SharedMesh(), nullptr);

  MeshConstructor built(Quad(), std::make_shared<MeshPackagingProfile>(), nullptr);
  built.Construct();
  built.AssignMesh(&filter, &collider);
  EXPECT_EQ(filter.SharedMesh(), built.mesh);
  EXPECT_EQ(collider.SharedMesh(), built.mesh);
  // Without a filter the collider is only emptied.
  built.AssignMesh(nullptr, &collider);
  EXPECT_EQ(collider.SharedMesh(), nullptr);
}

/// The tangent source's own array, sent to a channel other than the tangents: where the UVs give
/// no direction, the tangent is still a unit vector across the normal.
TEST(MeshConstructor, TangentsOfUvsWithoutAreaStandAcrossTheNormal) {
  const auto mesh = Quad();
  for (MeshPoint* point : mesh->meshPoints) point->sharedV2S[0][0] = Vec2(0.5f);
  auto profile = std::make_shared<MeshPackagingProfile>();
  profile->dtaLnks[2].enabled = true;
  profile->dtaLnks[2].sameSizeDataIndex = VertexTangent::inst->myIndex;
  const auto built = MeshConstructor(mesh, profile, nullptr).Construct();
  ASSERT_EQ(built->Uvs(1).size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    const Vec3 tangent(built->Uvs(1)[k]);
    EXPECT_NEAR(glm::length(tangent), 1, 1e-6) << k;
    EXPECT_NEAR(glm::dot(tangent, built->Normals()[k]), 0, 1e-6) << k;
  }
}

/// Frames that the engine mesh would refuse are left out, and the build goes on: a shape named
/// twice (its second frame's weight is not above the first's) and a weight that is not finite.
TEST(MeshConstructor, BlendFramesTheEngineRefusesAreLeftOut) {
  const auto mesh = Quad();
  mesh->shapes = {"smile", "smile", "frown"};
  mesh->blendWeights = {{100}, {100}, {std::numeric_limits<float>::infinity()}};
  std::shared_ptr<Mesh> built;
  EXPECT_NO_THROW(
      built = MeshConstructor(mesh, std::make_shared<MeshPackagingProfile>(), nullptr).Construct());
  ASSERT_TRUE(built);
  ASSERT_EQ(built->BlendShapeCount(), 1);
  EXPECT_EQ(built->GetBlendShapeFrameCount(0), 1);
  EXPECT_EQ(test::TakeLog(LogLevel::Warning).size(), 2u);
  EXPECT_EQ(built->Name(), mesh->meshName);
}

// A point's UV pairs are found within 1e-5, tidied without moving any vertex's UVs, and written
// pair by pair before the vertices, which name them by index.
TEST(MeshPoint, UvPairsKeepTheirVerticesThroughTidyingAndText) {
  auto mesh = std::make_shared<EditableMesh>();
  MeshPoint* point = mesh->NewPoint(Vec3(1, 2, 3));
  mesh->meshPoints.push_back(point);
  Vertex* first = Vertex::Make(point);
  EXPECT_EQ(first->Pair(), (UvPair{Vec2(0.5f), Vec2(0.5f)}));
  EXPECT_EQ(Vertex::Make(point)->uvIndex, 0);
  EXPECT_EQ(point->GetIndexFor(Vec2(0.5f + 5e-6f, 0.5f), Vec2(0.5f)), 0);
  EXPECT_EQ(point->GetIndexFor(Vec2(0.5f + 2e-5f, 0.5f), Vec2(0.5f)), 1);
  Vertex* far = Vertex::Make(point, Vec2(0.25f), Vec2(0.75f));
  ASSERT_EQ(far->uvIndex, 2);

  point->CleanEmptyIndexes();  // pair 1 serves no vertex
  ASSERT_EQ(point->sharedV2S.size(), 2u);
  EXPECT_EQ(far->uvIndex, 1);
  EXPECT_EQ(far->Pair(), (UvPair{Vec2(0.25f), Vec2(0.75f)}));
  EXPECT_EQ(first->uvIndex, 0);

  std::vector<std::string> tags;
  const std::string text = point->Encode().ToString();
  CfgDecoder written(text);
  for (const std::string_view tag : written) {
    tags.emplace_back(tag);
    written.GetData();
  }
  EXPECT_EQ(tags, (std::vector<std::string>{"u0", "u1", "u0", "u1", "uvs", "pos"})) << text;

  const auto read = Reread(*mesh);
  ASSERT_EQ(read->meshPoints.size(), 1u);
  const MeshPoint* again = read->meshPoints[0];
  ASSERT_EQ(again->vertices.size(), 3u);
  EXPECT_EQ(again->sharedV2S.size(), 2u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(again->vertices[i]->Pair(), point->vertices[i]->Pair()) << i;
}

TEST(Triangle, CopiesAndTurnsKeepEachCornersData) {
  const auto mesh = Quad();
  Triangle* a = mesh->triangles[0];
  Vertex* shared = a->vertexes[0];
  shared->meshPoint->GetIndexFor(Vec2(9), Vec2(9));  // pair 0 is no longer the corner's own
  shared->color = Color(0.2f, 0.3f, 0.4f);
  ASSERT_TRUE(a->GiveUniqueVerticesAgainst(mesh->triangles[1]));
  EXPECT_NE(a->vertexes[0], shared);
  EXPECT_EQ(a->vertexes[0]->uvIndex, shared->uvIndex);
  EXPECT_EQ(a->vertexes[0]->color.r, 0.2f);

  a->dominantCorner = {true, false, false};
  a->edgeWeight = {0.5f, 0, 0};
  Vertex* first = a->vertexes[0];
  a->InvertNormal();
  EXPECT_EQ(a->vertexes[2], first);
  EXPECT_TRUE(a->dominantCorner[2]);
  EXPECT_EQ(a->edgeWeight[2], 0.5f);
}

TEST(EditableMesh, DegenerateInputGivesNumbersNotNaN) {
  const auto mesh = Quad();
  MeshPoint* a = mesh->meshPoints[0];
  MeshPoint* b = mesh->meshPoints[2];
  b->localPos = a->localPos;  // an edge of no length, with the pointer on it
  MeshPoint* added = mesh->InsertIntoLine(a, b, a->localPos);
  EXPECT_EQ(added->localPos, a->localPos);
  for (const Vertex* v : added->vertices) EXPECT_FALSE(std::isnan(v->GetUv(0).x));

  const auto flat = Quad();
  for (MeshPoint* p : flat->meshPoints) p->sharedV2S[0][0] = Vec2(0.5f);  // UVs of no area
  const Vec3 w = flat->triangles[0]->DistanceToWeight(Vec3(0.1f, 0, 0));
  EXPECT_FALSE(std::isnan(w.x));
  auto built = MeshConstructor(flat, std::make_shared<MeshPackagingProfile>(), nullptr);
  built.GenerateTriangles();
  for (const Vec4& t : built.Tangents()) EXPECT_FALSE(std::isnan(t.x));
}

TEST(EditableMesh, SharingAllVerticesMatchesTheOneByOneMoves) {
  const auto cube = FromEngine(Mesh::Cube());
  const auto slow = FromEngine(Mesh::Cube());
  cube->AllVerticesShared();
  for (MeshPoint* p : std::vector<MeshPoint*>(slow->meshPoints)) {
    while (p->vertices.size() > 1 && slow->MoveTriangle(p->vertices[1], p->vertices[0])) {
    }
  }
  EXPECT_EQ(cube->Encode().ToString(), slow->Encode().ToString());
  for (const MeshPoint* p : cube->meshPoints) EXPECT_EQ(p->vertices.size(), 1u);
}

TEST(EditableMesh, TheEdgeOfTwoFacesOverTheSamePointsIsNotFlipped) {
  const auto mesh = Quad();
  // A back face on the first triangle's vertices: a flip would fold both onto one point each.
  Triangle* front = mesh->triangles[0];
  const std::array<Vertex*, 3> corners = front->vertexes;
  Triangle* back = mesh->NewTriangle(std::array{corners[2], corners[1], corners[0]});
  mesh->triangles.push_back(back);
  mesh->SwapLine(corners[0]->meshPoint, corners[1]->meshPoint);
  EXPECT_EQ(front->vertexes, corners);
  EXPECT_EQ(back->vertexes, (std::array{corners[2], corners[1], corners[0]}));
}

TEST(EditableMesh, AVertexInTwoCornersMovesFromBothAndStaysListedForEach) {
  const auto mesh = Quad();
  // Triangles that name one vertex twice, as a stored text may.
  Triangle* front = mesh->triangles[0];
  Vertex* twice = front->vertexes[2];
  Triangle* folded = mesh->NewTriangle(std::array{twice, twice, front->vertexes[0]});
  Triangle* again = mesh->NewTriangle(std::array{twice, front->vertexes[1], twice});
  mesh->triangles.push_back(folded);
  mesh->triangles.push_back(again);

  // Replacing one of the two corners leaves the triangle listed once, for the other.
  folded->Replace(0, Vertex::MakeCopy(twice));
  EXPECT_EQ(std::ranges::count(twice->triangles, folded), 1);

  // Both corners move.
  ASSERT_TRUE(mesh->MoveTriangle(twice, Vertex::MakeCopy(twice)));
  for (const Triangle* t : mesh->triangles) EXPECT_FALSE(t->Includes(twice));
  const auto read = Reread(*mesh);
  ASSERT_EQ(read->triangles.size(), 4u);
  EXPECT_EQ(read->triangles[3]->vertexes[0], read->triangles[3]->vertexes[2]);
}

TEST(MeshPackagingProfile, NewProfileAndItsText) {
  MeshPackagingProfile profile;
  ASSERT_EQ(profile.dtaLnks.size(), 8u);
  EXPECT_EQ(profile.dtaLnks[0].sameSizeDataIndex, VertexPos::inst->myIndex);
  EXPECT_TRUE(profile.dtaLnks[1].enabled);
  EXPECT_LT(profile.dtaLnks[1].sameSizeDataIndex, 0);
  EXPECT_FALSE(profile.dtaLnks[2].enabled);
  EXPECT_EQ(VertexDataLink().Encode().ToString(), "");

  MeshPackagingProfile read;
  read.Decode(profile.Encode().ToString());
  EXPECT_EQ(read.Encode().ToString(), profile.Encode().ToString());
}

TEST(MeshPackagingProfile, LinksNamingNothingAreDisabled) {
  MeshPackagingProfile read;
  const CfgEncoder noDestination =
      CfgEncoder().Add_Bool("en", true).Add("t", 99).Add("sameSize", 3);
  const CfgEncoder noSource = CfgEncoder().Add_Bool("en", true).Add("t", 5).Add("sameSize", 77);
  const CfgEncoder wrongSize = CfgEncoder().Add_Bool("en", true).Add("t", 5).Add("sameSize", 6);
  read.Decode(
      CfgEncoder()
          .Add("sln", CfgEncoder().Add("e", noDestination).Add("e", noSource).Add("e", wrongSize))
          .ToString());
  ASSERT_EQ(read.dtaLnks.size(), 3u);
  for (const VertexDataLink& link : read.dtaLnks) EXPECT_FALSE(link.enabled);
  EXPECT_EQ(test::TakeLog(LogLevel::Warning).size(), 3u);
  EXPECT_FALSE(read.UsesColor());
}

/// The kinds of mesh the workshop shows.
std::vector<std::pair<std::string, std::shared_ptr<Mesh>>> WorkshopMeshes() {
  auto sphere = std::make_shared<Mesh>();
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;
  constexpr int kRings = 12, kSegments = 16;
  for (int r = 0; r <= kRings; ++r) {
    for (int s = 0; s <= kSegments; ++s) {
      const float theta = 3.14159265f * r / kRings;
      const float phi = s == kSegments ? 0 : 2 * 3.14159265f * s / kSegments;
      positions.emplace_back(std::sin(theta) * std::cos(phi), std::cos(theta),
                             std::sin(theta) * std::sin(phi));
      uvs.emplace_back(static_cast<float>(s) / kSegments, static_cast<float>(r) / kRings);
    }
  }
  std::vector<std::uint32_t> indices;
  for (std::uint32_t r = 0; r < kRings; ++r) {
    for (std::uint32_t s = 0; s < kSegments; ++s) {
      const std::uint32_t a = r * (kSegments + 1) + s, b = a + kSegments + 1;
      // At the poles one triangle of each quad would have no area.
      if (r > 0) indices.insert(indices.end(), {a, b, a + 1});
      if (r + 1 < kRings) indices.insert(indices.end(), {a + 1, b, b + 1});
    }
  }
  sphere->SetVertices(positions);
  sphere->SetUvs(0, uvs);
  sphere->SetTriangles(indices);

  auto twoParts = Mesh::Cube();
  const std::vector<std::uint32_t> all = twoParts->Triangles();
  twoParts->SetSubmeshCount(2);
  twoParts->SetTriangles({all.begin(), all.begin() + 18}, 0);
  twoParts->SetTriangles({all.begin() + 18, all.end()}, 1);

  auto posed = Mesh::Cube();
  std::vector<BoneWeight> weights(posed->VertexCount());
  for (std::size_t i = 0; i < weights.size(); ++i)
    weights[i] = {{int(i % 2), 1, 0, 0}, {0.75f, 0.25f, 0, 0}};
  posed->SetBoneWeights(weights);
  posed->SetBindPoses({Mat4(1), glm::translate(Mat4(1), Vec3(0, 1, 0))});
  posed->AddBlendShapeFrame("swell", 100, posed->Vertices());
  return {
      {"cube", Mesh::Cube()}, {"sphere", sphere}, {"two submeshes", twoParts}, {"posed", posed}};
}

TEST(MeshPackagingProfile, WorkshopMeshesSurviveTheirTextAndEveryProfile) {
  const auto profiles = MeshPackagingProfile::LoadDefaultProfiles();
  for (const auto& [name, engine] : WorkshopMeshes()) {
    const auto first = FromEngine(engine);
    auto read = Reread(*first);
    read->CarryBlendShapesFrom(*engine);
    for (const auto& profile : profiles) {
      const auto built = MeshConstructor(read, profile, nullptr).Construct();
      const std::string where = name + " through " + profile->name;
      ASSERT_EQ(built->SubmeshCount(), engine->SubmeshCount()) << where;
      for (int s = 0; s < engine->SubmeshCount(); ++s) {
        const auto& before = engine->Triangles(s);
        const auto& after = built->Triangles(s);
        ASSERT_EQ(after.size(), before.size()) << where;
        for (std::size_t i = 0; i < before.size(); ++i) {
          // The text keeps six decimals.
          EXPECT_LE(glm::length(built->Vertices()[after[i]] - engine->Vertices()[before[i]]), 2e-6f)
              << where;
          EXPECT_LE(glm::length(Vec2(built->Uvs(0)[after[i]]) - Vec2(engine->Uvs(0)[before[i]])),
                    2e-6f)
              << where;
          if (!engine->BoneWeights().empty()) {
            EXPECT_EQ(built->BoneWeights()[after[i]], engine->BoneWeights()[before[i]]) << where;
          }
        }
      }
      EXPECT_EQ(built->BindPoses(), engine->BindPoses()) << where;
      ASSERT_EQ(built->BlendShapeCount(), engine->BlendShapeCount()) << where;
      if (engine->BlendShapeCount() > 0) {
        EXPECT_EQ(built->GetBlendShapeFrameWeight(0, 0), 100) << where;
        const auto& deltas = built->GetBlendShapeFrame(0, 0).deltaVertices;
        for (std::size_t i = 0; i < deltas.size(); ++i)
          EXPECT_LE(glm::length(deltas[i] - built->Vertices()[i]), 2e-6f);
      }
      for (const std::uint32_t used : built->Triangles())
        EXPECT_NEAR(glm::length(built->Normals()[used]), 1, 1e-4) << where;
    }
  }
}

/// A link read with more channel links than its destination has components fits no same-size
/// choice: its drop-down shows "Custom", and the link is then custom.
TEST(MeshPackagingProfile, TheInspectorTakesTheSameSizeChoiceThatItShows) {
  const int colour = VertexDataTypes::Source(6)->myIndex;
  VertexDataLink link;
  link.Decode(CfgEncoder()
                  .Add_Bool("en", true)
                  .Add("t", 1)
                  .Add("vals", CfgEncoder()
                                   .Add("e", CfgEncoder())
                                   .Add("e", CfgEncoder())
                                   .Add("e", CfgEncoder())
                                   .Add("e", CfgEncoder())
                                   .Add("e", CfgEncoder()))
                  .Add("sameSize", colour)
                  .ToString());
  ASSERT_TRUE(link.enabled);
  ASSERT_EQ(link.sameSizeDataIndex, colour);
  test::InspectorDriver ui(link);
  EXPECT_TRUE(ui.Draw());  // a change, for the mesh to be built anew
  EXPECT_TRUE(ui.Shows("Custom"));
  EXPECT_EQ(link.sameSizeDataIndex, -1);
  EXPECT_FALSE(ui.Draw());
}

TEST(MeshPackagingProfile, EveryDefaultProfileBuildsTheSameShape) {
  const auto profiles = MeshPackagingProfile::LoadDefaultProfiles();
  ASSERT_EQ(profiles.size(), 5u);
  const auto reference =
      MeshConstructor(FromEngine(Mesh::Cube()), std::make_shared<MeshPackagingProfile>(), nullptr)
          .Construct();
  for (const auto& profile : profiles) {
    EXPECT_EQ(profile->dtaLnks.size(), 8u) << profile->name;
    auto built = MeshConstructor(FromEngine(Mesh::Cube()), profile, nullptr).Construct();
    EXPECT_EQ(built->Vertices(), reference->Vertices()) << profile->name;
    EXPECT_EQ(built->Normals(), reference->Normals()) << profile->name;
    EXPECT_EQ(built->Uvs(0).size(), reference->Uvs(0).size()) << profile->name;
  }
  EXPECT_TRUE(profiles[1]->dtaLnks[2].enabled);  // the bevel's edge data, read from its text
  EXPECT_EQ(MeshPackagingProfile::Find(profiles, "nothing like it")->name, "Simple");
}

}  // namespace
}  // namespace morvaine::PainterMesh

namespace morvaine::PainterMesh {
namespace {

TEST(MeshPackagingProfile, TheMeshMaterialsNameTheirProfiles) {
  const auto profiles = MeshPackagingProfile::LoadDefaultProfiles();
  for (const auto& [shader, solution] :
       {std::pair{"Mesh/Vertex Color", "Simple"}, std::pair{"Mesh/Bevel", "Bevel"}}) {
    const Material material(Shader::Find(shader));
    EXPECT_EQ(material.Tag("Solution", "Standard"), solution) << shader;
    EXPECT_EQ(MeshPackagingProfile::Find(profiles, solution)->name, solution) << shader;
  }
}

}  // namespace
}  // namespace morvaine::PainterMesh
