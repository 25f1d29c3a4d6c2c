// The editable mesh's text, built into an engine mesh as the editor builds it.

#include "engine/graphics/mesh.h"
#include "fuzz_reader.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_constructor.h"
#include "mesh/model/mesh_packaging_profile.h"

namespace morvaine::fuzz {

using namespace PainterMesh;

std::string SeedText() {
  auto engine = Mesh::Cube();
  // A blend shape frame needs one offset for each vertex, hence the count taken from the mesh.
  engine->AddBlendShapeFrame("rise", 50, std::vector<Vec3>(engine->VertexCount(), Vec3(0, 1, 0)));
  engine->SetBindPoses({Mat4(1), Mat4(2)});
  EditableMesh mesh;
  // The blend shape and bind poses must be on the engine mesh before this call, which takes its
  // data from there.
  mesh.BreakMesh(engine);
  mesh.groupColors[3] = Color(0.1f, 0.2f, 0.3f);
  mesh.maxGroupIndex = 3;
  mesh.triangles[2]->subMeshIndex = 1;
  mesh.meshPoints[1]->smoothNormal = true;
  mesh.selectedTriangle = mesh.triangles[5];
  return mesh.Encode().ToString();
}

void Read(std::string_view text) {
  auto read = std::make_shared<EditableMesh>();
  read->Decode(text);
  // Building follows the indices that came from the text, so a bad one that decoding let through
  // shows up here.
  MeshConstructor(read, std::make_shared<MeshPackagingProfile>(), nullptr).Construct();
  EditableMesh again;
  again.Decode(read->Encode().ToString());
}

}  // namespace morvaine::fuzz
