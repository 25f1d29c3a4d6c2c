/*
 * Exercises editing operations on a mesh made of points, vertices and triangles, along with the
 * registry of vertex data types. Each mesh test builds its own mesh with Cube or Row, applies an
 * edit, then looks at counts, indices and pointers, so no test depends on another. The later tests
 * centre on links that must agree in both directions: a point lists its vertices, a triangle names
 * its corners, and a vertex keeps a list of its triangles. That last list can lag behind
 * deletions, which is why some tests refresh it before the edit and others leave it stale on
 * purpose.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/graphics/mesh.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/vertex_data_types.h"

namespace morvaine::PainterMesh {
namespace {

// The topology cases count from the twelve triangles this cube has, and they pick elements by
// position, so they also depend on the order in which BreakMesh lists them.
std::shared_ptr<EditableMesh> Cube() {
  auto mesh = std::make_shared<EditableMesh>();
  mesh->BreakMesh(Mesh::Cube());
  return mesh;
}

/// Points on the x axis at 0, 1, 2 ...
std::shared_ptr<EditableMesh> Row(int count) {
  // The row has points with a vertex each but no triangles, which is enough for the distance
  // tests.
  auto mesh = std::make_shared<EditableMesh>();
  for (int i = 0; i < count; ++i) {
    MeshPoint* p = mesh->NewPoint(Vec3(static_cast<float>(i), 0, 0));
    Vertex::Make(p);
    mesh->meshPoints.push_back(p);
  }
  return mesh;
}

TEST(VertexDataTypes, RegistryOrderAndNames) {
  // The lists are compared as whole vectors, so a reordered, added or renamed type fails just like
  // a missing one.
  const auto names = [](const std::vector<VertexDataSource*>& sources) {
    std::vector<std::string> out;
    for (const VertexDataSource* s : sources) out.push_back(s->NameForDisplayKRIN());
    return out;
  };
  EXPECT_EQ(names(VertexDataTypes::GetTypesBySize(4)),
            (std::vector<std::string>{"tangent", "Color", "shadow", "Atlas Texture", "Edge"}));
  EXPECT_EQ(names(VertexDataTypes::GetTypesBySize(3)),
            (std::vector<std::string>{"position", "normal", "SharpNormal", "LineNormal_0",
                                      "LineNormal_1", "LineNormal_2", "Edge * weight"}));
  EXPECT_EQ(names(VertexDataTypes::GetTypesBySize(2)), (std::vector<std::string>{"uv0", "uv1"}));
  const VertexDataDestination& position = *VertexDataTypes::Destination(0);
  EXPECT_EQ(position.GetFieldName(-1), "Error");
  // Indices beyond the last component are not treated alike: destination 0 answers 5 with "y",
  // while destination 7 below answers 4 with "Error". A negative index gives "Error".
  EXPECT_EQ(position.GetFieldName(5), "y");
  EXPECT_EQ(VertexDataTypes::Destination(7)->GetFieldName(4), "Error");
  EXPECT_EQ(VertexShadow::inst->GetFieldName(4), "light 4");
  EXPECT_EQ(VertexDataTypes::Destination(3)->NameForDisplayKRIN(), "UV2");
  // Both are three-component normals, so the check has to tell the types apart by more than their
  // size.
  EXPECT_FALSE(VertexDataTypes::IsSourceType<VertexNormal>(VertexSharpNormal::inst));
}

TEST(EditableMesh, ProximityOrder) {
  // Up to 96 points the whole list is sorted on every call.
  const auto small = Row(96);
  // Reversing puts the farthest point first, so the checks cannot pass unless the call really
  // sorts.
  std::reverse(small->meshPoints.begin(), small->meshPoints.end());
  small->SortAround(Vec3(0), true, 0);
  EXPECT_EQ(small->meshPoints.front()->localPos.x, 0);
  EXPECT_EQ(small->meshPoints.back()->localPos.x, 95);

  // Beyond that the near part comes first, and the limit grows when too few points were near.
  const auto large = Row(97);
  std::reverse(large->meshPoints.begin(), large->meshPoints.end());
  // The points run from 0 to 96, so the nearest one is 104 away from 200 and none falls within the
  // limit. Two doublings ending at 4 mean that the limit started at 1.
  large->SortAround(Vec3(200, 0, 0), true, 0);
  EXPECT_FLOAT_EQ(large->_distanceLimit, 4);  // no point near: doubled twice
  large->SortAround(Vec3(0), true, 0);
  EXPECT_EQ(large->meshPoints.front()->localPos.x, 0);

  // The per-frame decay stops at 0.1.
  for (int i = 0; i < 100; ++i) large->SortAround(Vec3(0), false, 0.5f);
  EXPECT_GE(large->_distanceLimit, 0.1f);

  // The position is equally far from both points, and the tie goes to the one listed first.
  EXPECT_EQ(Row(2)->GetClosestToPos(Vec3(0.5f, 0, 0))->localPos.x, 0);
}

TEST(EditableMesh, SubmeshRemappingMovesEachTriangleOnce) {
  const auto mesh = Cube();
  // Six triangles go in each submesh, so triangles 0 and 6 can stand for the two groups below.
  for (std::size_t i = 0; i < mesh->triangles.size(); ++i)
    mesh->triangles[i]->subMeshIndex = i < 6 ? 0 : 1;
  EXPECT_FALSE(mesh->ChangeSubMeshIndex(2, 2));
  ASSERT_TRUE(mesh->ChangeSubMeshIndex(0, 1));
  // Triangles 0 to 5 now also carry index 1, but they have already moved in this round. Only 6 to
  // 11 go on to 2; without that rule the two submeshes would merge.
  ASSERT_TRUE(mesh->ChangeSubMeshIndex(1, 2));
  EXPECT_EQ(mesh->triangles[0]->subMeshIndex, 1);
  EXPECT_EQ(mesh->triangles[6]->subMeshIndex, 2);
  // Ends the round, so triangles that have moved may move again and the next change from 1 finds
  // some.
  mesh->AfterRemappingTriangleSubMeshIndexes();
  EXPECT_TRUE(mesh->ChangeSubMeshIndex(1, 0));
}

TEST(EditableMesh, PaintingAndMerging) {
  const auto mesh = Cube();
  mesh->PaintAll(Color(0.5f, 0.5f, 0.5f, 0.5f), ColorMask::R | ColorMask::A);
  const Color painted = mesh->meshPoints[0]->vertices[0]->color;
  EXPECT_EQ(painted.r, 0.5f);
  // Green is outside the mask and keeps the value 1 it had before painting.
  EXPECT_EQ(painted.g, 1);
  EXPECT_EQ(painted.a, 0.5f);
  mesh->SetDirty(false);
  // The submesh already has this colour, so the call must report no change and leave the cleared
  // dirty flag alone.
  EXPECT_FALSE(mesh->ColorSubMesh(0, painted));
  EXPECT_FALSE(mesh->Dirty());

  mesh->maxGroupIndex = 5;
  mesh->uv2DistributeRow = 3;
  mesh->uv2DistributeCurrent = 4;
  auto other = Cube();
  other->meshPoints[0]->vertices[0]->groupIndex = 2;
  other->meshPoints[0]->sharedV2S[0][1] = Vec2(1);
  MeshPoint* moved = other->meshPoints[0];
  const std::size_t points = mesh->meshPoints.size() + other->meshPoints.size();
  mesh->MergeWith(*other, nullptr);
  other.reset();  // the merged elements now live with the mesh
  EXPECT_EQ(mesh->meshPoints.size(), points);
  // Incoming groups are shifted past the host's highest: 2 + 5 + 1 = 8, which then becomes the new
  // maximum. Without the shift, group 2 could coincide with a group of the host.
  EXPECT_EQ(moved->vertices[0]->groupIndex, 8);
  EXPECT_EQ(mesh->maxGroupIndex, 8);
  EXPECT_EQ(mesh->uv2DistributeCurrent, 5);
  // The second UV set is squeezed into one cell of a grid three wide. Cell 4 is in column 4 % 3 =
  // 1, so an x of 1 becomes (1 + 1) / 3.
  EXPECT_NEAR(moved->sharedV2S[0][1].x, 2.0f / 3, 1e-6);
  EXPECT_EQ(moved->owner, mesh.get());
  EXPECT_FALSE(mesh->Encode().ToString().empty());
}

// The merged mesh's frames stay with their shapes' names, where they came by index before and
// landed under another shape of the host.
TEST(EditableMesh, MergingKeepsEachBlendFrameWithItsShape) {
  const auto withShapes = [](std::vector<std::string> names) {
    auto mesh = Cube();
    mesh->shapes = names;
    for (std::size_t s = 0; s < names.size(); ++s) {
      mesh->blendWeights.push_back({100});
      // The delta is the shape's position in its own mesh plus one, so a frame can be traced after
      // the merge: Blink is 2 in the host but 1 in the other mesh.
      for (MeshPoint* point : mesh->meshPoints)
        point->shapes.push_back({BlendFrame(Vec3(static_cast<float>(s + 1)), Vec3(0), Vec3(0))});
    }
    return mesh;
  };
  const auto mesh = withShapes({"Smile", "Blink"});
  const auto other = withShapes({"Blink", "Frown"});
  MeshPoint* moved = other->meshPoints[0];
  mesh->MergeWith(*other, nullptr);
  EXPECT_EQ(mesh->shapes, (std::vector<std::string>{"Smile", "Blink", "Frown"}));
  ASSERT_EQ(mesh->blendWeights.size(), 3u);
  // A moved point needs a slot for each shape of the merged mesh, even those its own mesh lacked,
  // because shapes are looked up by index.
  ASSERT_EQ(moved->shapes.size(), 3u);
  EXPECT_TRUE(moved->shapes[0].empty()) << "the other mesh has no smile";
  EXPECT_EQ(moved->shapes[1].at(0).deltaPosition, Vec3(1)) << "its blink";
  EXPECT_EQ(moved->shapes[2].at(0).deltaPosition, Vec3(2)) << "its frown";
  EXPECT_EQ(mesh->meshPoints[0]->shapes[1].at(0).deltaPosition, Vec3(2)) << "the host's own blink";
}

}  // namespace
}  // namespace morvaine::PainterMesh

namespace morvaine::PainterMesh {
namespace {

/// Every corner is a vertex listed by a listed point, and every listed vertex names its point.
void ExpectWhole(const EditableMesh& mesh, const std::string& after) {
  // Vertices are gathered from all points first, since a triangle's corners may belong to any of
  // them. A listed vertex that no triangle uses passes here.
  std::set<const Vertex*> listed;
  for (const MeshPoint* p : mesh.meshPoints) {
    for (const Vertex* v : p->vertices) {
      EXPECT_EQ(v->meshPoint, p) << after;
      EXPECT_GE(v->uvIndex, 0) << after;
      EXPECT_LT(v->uvIndex, static_cast<int>(p->sharedV2S.size())) << after;
      listed.insert(v);
    }
  }
  for (const Triangle* t : mesh.triangles) {
    for (const Vertex* corner : t->vertexes) EXPECT_TRUE(listed.contains(corner)) << after;
  }
}

TEST(EditableMesh, TopologyOperationsKeepTheMeshWhole) {
  const struct {
    const char* name;
    // A plain function pointer is enough because none of the lambdas captures anything; each works
    // only on the mesh it is given.
    void (*edit)(EditableMesh&);
    int triangles;
  } cases[] = {
      {"insert into a shared edge",
       [](EditableMesh& m) {
         MeshPoint* a = m.triangles[0]->vertexes[0]->meshPoint;
         MeshPoint* b = m.triangles[0]->vertexes[1]->meshPoint;
         // Both triangles along the edge are split in two: 12 - 2 + 4 = 14.
         m.InsertIntoLine(a, b, (a->localPos + b->localPos) * 0.5f);
       },
       14},
      {"insert into a triangle",
       [](EditableMesh& m) { m.InsertIntoTriangle(m.triangles[0], Vec3(0)); }, 14},
      {"insert with own vertices",
       [](EditableMesh& m) {
         m.InsertIntoTriangleUniqueVertices(m.triangles[0],
                                            m.triangles[0]->vertexes[0]->LocalPos());
       },
       14},
      // A deleted triangle lingers in its corners' lists until they are refreshed; an insert
      // must not split it back into the mesh.
      {"delete a vertex, then insert into an edge of its triangle",
       [](EditableMesh& m) {
         // The pointer is taken before the deletion because triangles[0] may be a different
         // triangle afterwards.
         Triangle* gone = m.triangles[0];
         m.DeleteUv(gone->vertexes[0]);
         MeshPoint* a = gone->vertexes[1]->meshPoint;
         MeshPoint* b = gone->vertexes[2]->meshPoint;
         m.InsertIntoLine(a, b, (a->localPos + b->localPos) * 0.5f);
       },
       11},  // only the live triangle across the edge is split
      {"delete an edge, then insert into it",
       [](EditableMesh& m) {
         Triangle* gone = m.triangles[0];
         m.DeleteLine(LineData(gone, gone->vertexes[0], gone->vertexes[1]));
         // Both triangles of this edge are already deleted, so there is nothing to split and the
         // count stays at 10.
         m.InsertIntoLine(gone->vertexes[0]->meshPoint, gone->vertexes[1]->meshPoint,
                          gone->vertexes[0]->LocalPos());
       },
       10},
      {"flip a diagonal",
       [](EditableMesh& m) {
         m.SwapLine(m.triangles[0]->vertexes[0]->meshPoint, m.triangles[0]->vertexes[2]->meshPoint);
       },
       12},
      {"delete a vertex", [](EditableMesh& m) { m.DeleteUv(m.meshPoints[0]->vertices[0]); }, 10},
      {"delete an edge and the unused",
       [](EditableMesh& m) {
         m.DeleteLine(
             LineData(m.triangles[0], m.triangles[0]->vertexes[0], m.triangles[0]->vertexes[1]));
         m.RemoveEmptyDots();
       },
       10},  // an edge of the cube has a triangle on either face
      {"share all, then those of one UV",
       [](EditableMesh& m) {
         m.AllVerticesSharedIfSameUV();
         m.AllVerticesShared();
       },
       12},
      {"split a triangle off",
       [](EditableMesh& m) { m.GiveTriangleUniqueVertices(m.triangles[3]); }, 12},
      {"clean up", [](EditableMesh& m) { m.RunDebug(); }, 12},
  };
  for (const auto& c : cases) {
    const auto mesh = Cube();
    c.edit(*mesh);
    EXPECT_EQ(static_cast<int>(mesh->triangles.size()), c.triangles) << c.name;
    ExpectWhole(*mesh, c.name);
    // Reading the encoded mesh into an empty one shows that the links survive saving, not just the
    // edit in memory.
    EditableMesh read;
    read.Decode(mesh->Encode().ToString());
    ExpectWhole(read, std::string(c.name) + ", read back");
    EXPECT_EQ(read.triangles.size(), mesh->triangles.size()) << c.name;
  }
}

TEST(EditableMesh, AnEdgeLeftWithOneTriangleIsNotSplitAgainstTheOneDeleted) {
  const auto mesh = Cube();
  mesh->AllVerticesShared();
  mesh->RefreshVertexTriangleList();
  Triangle* gone = mesh->triangles[0];
  LineData edge(nullptr, gone->vertexes[1], gone->vertexes[2]);
  mesh->DeleteUv(gone->vertexes[0]);             // the edge keeps the triangle across it
  ASSERT_EQ(edge.GetAllTriangles().size(), 2u);  // one of them only in the stale lists
  // Counted after the deletion, so that any change it makes to the vertices is not blamed on the
  // next call.
  std::size_t vertices = 0;
  for (const MeshPoint* p : mesh->meshPoints) vertices += p->vertices.size();
  mesh->GiveLineUniqueVerticesRefreshTriangleListing(edge);
  std::size_t after = 0;
  for (const MeshPoint* p : mesh->meshPoints) after += p->vertices.size();
  EXPECT_EQ(after, vertices);
  EXPECT_FALSE(edge[0]->smoothNormal);
  EXPECT_FALSE(edge[1]->smoothNormal);
  // An edge with a single triangle has nothing to separate, so the call reports that it did
  // nothing.
  EXPECT_FALSE(edge.GiveUniqueVerticesToTriangles());
}

// "All unique" gives every triangle its own corners in turn, and U gives one triangle one corner:
// the vertex left behind must not count the triangles it gave away, or the last of them takes a
// copy too and the vertex stays in the mesh with no triangle.
TEST(EditableMesh, GivingTrianglesTheirOwnCornersLeavesNoVertexUnused) {
  // Looks the opposite way from ExpectWhole: it counts vertices that a point lists but no triangle
  // uses.
  const auto unused = [](const EditableMesh& mesh) {
    std::set<const Vertex*> used;
    for (const Triangle* t : mesh.triangles) used.insert(t->vertexes.begin(), t->vertexes.end());
    int count = 0;
    for (const MeshPoint* p : mesh.meshPoints) {
      for (const Vertex* v : p->vertices) count += used.contains(v) ? 0 : 1;
    }
    return count;
  };
  const auto shared = [] {
    auto mesh = Cube();
    mesh->AllVerticesShared();
    mesh->RefreshVertexTriangleList();
    return mesh;
  };

  const auto all = shared();
  // The loop runs over a copy of the list, so it does not depend on the member staying unchanged
  // during the calls.
  for (Triangle* t : std::vector<Triangle*>(all->triangles)) all->GiveTriangleUniqueVertices(t);
  EXPECT_EQ(unused(*all), 0);
  for (const MeshPoint* p : all->meshPoints) {
    // No refresh is called before this check, so handing out corners must itself keep the triangle
    // lists current.
    for (const Vertex* v : p->vertices) EXPECT_EQ(v->triangles.size(), 1u);
  }

  const auto one = shared();
  MeshPoint* corner = one->triangles[0]->vertexes[0]->meshPoint;
  const std::vector<Triangle*> around = corner->Triangles();
  // With more than two triangles the vertex gives away corners several times in a row, so a count
  // that is not lowered each time would show.
  ASSERT_GT(around.size(), 2u);
  for (Triangle* t : around) t->MakeTriangleVertexUnique(t->GetByVertex(corner));
  EXPECT_EQ(unused(*one), 0);
  // The last triangle keeps the original vertex: five triangles, for example, would need four
  // copies and end with five vertices.
  EXPECT_EQ(corner->vertices.size(), around.size());
}

}  // namespace
}  // namespace morvaine::PainterMesh
