// A mesh packaging profile, used to build a cube.

#include "engine/graphics/mesh.h"
#include "fuzz_reader.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_constructor.h"
#include "mesh/model/mesh_packaging_profile.h"

namespace morvaine::fuzz {

using namespace PainterMesh;

std::string SeedText() {
  std::string seeds;
  // The richest of the default profiles: the one with the most text.
  for (const auto& profile : MeshPackagingProfile::LoadDefaultProfiles()) {
    std::string text = profile->Encode().ToString();
    if (text.size() > seeds.size()) seeds = std::move(text);
  }
  return seeds;
}

void Read(std::string_view text) {
  static const auto cube = [] {
    auto mesh = std::make_shared<EditableMesh>();
    mesh->BreakMesh(Mesh::Cube());
    return mesh;
  }();
  auto read = std::make_shared<MeshPackagingProfile>();
  read->Decode(text);
  (void)read->UsesColor();
  (void)read->WritesColor();
  MeshConstructor(cube, read, nullptr).Construct();
  MeshPackagingProfile again;
  again.Decode(read->Encode().ToString());
}

}  // namespace morvaine::fuzz
