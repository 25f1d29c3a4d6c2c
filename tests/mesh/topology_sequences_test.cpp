// Seeded runs of topology operations, in any order and with stale triangle lists in between, keep
// the mesh whole: every corner and every reference of the editing state is a live element.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "engine/graphics/mesh.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_constructor.h"
#include "mesh/model/mesh_packaging_profile.h"
#include "support/test_environment.h"

namespace morvaine::PainterMesh {
namespace {

/// What refers to an element that the mesh no longer holds.
std::vector<std::string> Broken(const EditableMesh& mesh) {
  std::vector<std::string> found;
  // Filled from the points before anything else is looked at. The later checks only compare
  // addresses with this set, so a pointer to a freed vertex is reported without being read
  // through.
  std::set<const Vertex*> listed;
  for (const MeshPoint* p : mesh.meshPoints) {
    for (const Vertex* v : p->vertices) {
      if (v->meshPoint != p) found.push_back("a vertex listed by another point");
      // The index has to name an existing pair of the point: with two pairs 0 and 1 pass, while -1
      // and 2 are reported. The signed size keeps the comparison with a negative index honest.
      if (v->uvIndex < 0 || v->uvIndex >= std::ssize(p->sharedV2S))
        found.push_back("a UV index outside its point's pairs");
      listed.insert(v);
    }
  }
  // Null passes here, because an empty selection is a valid state. A triangle corner may not be
  // null, so the loop below reports that case separately.
  const auto vertex = [&](const Vertex* v, const char* what) {
    if (v && !listed.contains(v)) found.push_back(what);
  };
  for (const Triangle* t : mesh.triangles) {
    for (const Vertex* corner : t->vertexes) {
      if (!corner) found.push_back("an empty corner");
      vertex(corner, "a corner on a removed vertex");
    }
  }
  vertex(mesh.selectedUv, "a removed vertex selected");
  vertex(mesh.pointedUv, "a removed vertex pointed");
  vertex(mesh.lastFramePointedUv, "a removed vertex pointed last frame");
  // Slots past the count may still hold old pointers and are not looked at. No more than three are
  // read, whatever the count says.
  for (int i = 0; i < mesh.triVertices && i < 3; ++i)
    vertex(mesh.triangleSet[i], "a removed vertex collected");
  for (const auto* line : {&mesh.selectedLine, &mesh.pointedLine, &mesh.lastFramePointedLine}) {
    if (!*line) continue;
    vertex((*line)->points[0], "a line from a removed vertex");
    vertex((*line)->points[1], "a line to a removed vertex");
  }
  for (const Triangle* t :
       {mesh.selectedTriangle, mesh.pointedTriangle, mesh.lastFramePointedTriangle}) {
    if (t && !mesh.HasTriangle(t)) found.push_back("a removed triangle referenced");
  }
  return found;
}

// The average of the corner positions, which lies inside the triangle. All three corners must be
// set.
Vec3 Centre(const Triangle* t) {
  return (t->vertexes[0]->LocalPos() + t->vertexes[1]->LocalPos() + t->vertexes[2]->LocalPos()) /
         3.0f;
}

TEST(EditableMesh, SeededRunsOfTopologyOperationsKeepTheMeshWhole) {
  for (unsigned seed = 0; seed < 1000; ++seed) {
    // The standard fixes the engine's output, and the draws below use a plain remainder instead of
    // a library distribution, so a reported seed replays the same numbers anywhere.
    std::mt19937 random(seed);
    const auto mesh = std::make_shared<EditableMesh>();
    mesh->BreakMesh(Mesh::Cube());
    std::ostringstream steps;
    // Operations can delete the last triangle. The run then ends early, as the remainder by an
    // empty list's size would be undefined.
    for (int step = 0; step < 40 && !mesh->triangles.empty(); ++step) {
      Triangle* t = mesh->triangles[random() % mesh->triangles.size()];
      const int c = static_cast<int>(random() % 3);
      Vertex* v = t->vertexes[c];
      // Corner 2 is followed by corner 0, so v and next are the two ends of one edge.
      Vertex* next = t->vertexes[(c + 1) % 3];
      // In the other two thirds of the steps the references stay as an earlier step left them, so
      // operations also meet selections they have to clear themselves.
      if (random() % 3 == 0) {
        // What the editor would be pointing at and have selected.
        mesh->selectedUv = mesh->lastFramePointedUv = v;
        mesh->pointedUv = next;
        mesh->selectedTriangle = mesh->pointedTriangle = mesh->lastFramePointedTriangle = t;
        mesh->pointedLine = mesh->lastFramePointedLine = LineData(t, v, next);
      }
      if (random() % 4 == 0 && !mesh->IsInTriangleSet(v->meshPoint)) mesh->AddToTrisSet(v);
      // Sixteen values for fifteen numbered cases: 15 falls to the default.
      const int operation = static_cast<int>(random() % 16);
      // Noted before the operation runs, so the last number in a failure message is the step that
      // broke the mesh.
      steps << operation << ' ';
      switch (operation) {
        case 0:
          mesh->InsertIntoLine(v->meshPoint, next->meshPoint,
                               (v->LocalPos() + next->LocalPos()) / 2.0f);
          break;
        case 1:
          mesh->InsertIntoTriangle(t, Centre(t));
          break;
        case 2:
          mesh->InsertIntoTriangleUniqueVertices(t, Centre(t));
          break;
        case 3:
          mesh->SwapLine(v->meshPoint, next->meshPoint);
          break;
        case 4:
          mesh->DeleteUv(v);
          break;
        case 5:
          mesh->DeleteLine(LineData(t, v, next));
          break;
        case 6:
          mesh->RemoveEmptyDots();
          break;
        case 7:
          mesh->SetAllUVsShared(v->meshPoint);
          break;
        case 8:
          mesh->GiveTriangleUniqueVertices(t);
          break;
        case 9:
          mesh->GiveLineUniqueVerticesRefreshTriangleListing(LineData(t, v, next));
          break;
        case 10:
          mesh->RunDebug();
          break;
        case 11:
          mesh->AllVerticesSharedIfSameUV();
          break;
        case 12:
          mesh->MakeTriangleVertUnique(t, v);
          break;
        case 13:
          v->meshPoint->MergeWithNearest(*mesh);
          break;
        case 14:
          // Only the state in which the editable mesh is left matters here; any result is dropped.
          MeshConstructor(mesh, std::make_shared<MeshPackagingProfile>(), nullptr).Construct();
          break;
        default:
          mesh->AllVerticesShared();
          break;
      }
      const std::vector<std::string> broken = Broken(*mesh);
      // A fatal check, since further steps would follow the broken pointers.
      ASSERT_TRUE(broken.empty()) << "seed " << seed << ", operations " << steps.str() << ": "
                                  << broken.front();
    }
    // Counted before encoding, so the mesh that is read back is compared with what there was to
    // save, even when that is no triangle at all.
    const std::size_t triangles = mesh->triangles.size();
    EditableMesh read;
    read.Decode(mesh->Encode().ToString());
    EXPECT_EQ(read.triangles.size(), triangles)
        << "seed " << seed << ", operations " << steps.str();
    EXPECT_TRUE(Broken(read).empty()) << "seed " << seed;
    test::TakeErrors();  // "Didn't found a uv" and the like, for edges that a step took apart
  }
}

}  // namespace
}  // namespace morvaine::PainterMesh
