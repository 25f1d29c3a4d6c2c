// The readers of stored mesh texts and packaging profiles survive damaged text: each mutated copy
// is read or refused with a logic error, whatever was read builds an engine mesh, and writes a
// text that reads again.

#include <gtest/gtest.h>

#include "engine/graphics/mesh.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_constructor.h"
#include "mesh/model/mesh_packaging_profile.h"
#include "support/cfg_mutation.h"
#include "support/test_environment.h"

namespace morvaine::PainterMesh {
namespace {

// Runs damaged copies of a stored text through a decoder, then takes those that decode through
// MeshConstructor and a second encode and decode. One test damages the mesh and keeps a default
// profile; the other damages each default profile and keeps an intact cube.
class MeshTextsFromDamagedText : public testing::Test {
 protected:
  void TearDown() override { test::TakeErrors(); }
};

/// A cube with a bit of everything the text can hold.
std::string RichMeshText() {
  auto engine = Mesh::Cube();
  engine->AddBlendShapeFrame("rise", 50, std::vector<Vec3>(engine->VertexCount(), Vec3(0, 1, 0)));
  // Bones 0 and 1 take half of each vertex, 0.5 + 0.5 = 1, so two bind poses have to follow.
  engine->SetBoneWeights(
      std::vector<BoneWeight>(engine->VertexCount(), BoneWeight{{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}));
  engine->SetBindPoses({Mat4(1), Mat4(2)});
  EditableMesh mesh;
  // Has to precede the edits below, which index into the points and triangles it makes.
  mesh.BreakMesh(engine);
  mesh.groupColors[3] = Color(0.1f, 0.2f, 0.3f);
  mesh.uv2DistributeRow = 2;
  mesh.maxGroupIndex = 3;
  mesh.triangles[2]->subMeshIndex = 1;
  mesh.triangles[3]->dominantCorner[1] = true;
  mesh.triangles[3]->edgeWeight[2] = 0.25f;
  mesh.meshPoints[1]->edgeStrength = 0.5f;
  mesh.meshPoints[1]->smoothNormal = true;
  mesh.meshPoints[2]->vertices[0]->uvIndex = 1;
  mesh.meshPoints[2]->GetIndexFor(Vec2(0.3f), Vec2(0.7f));
  mesh.selectedUv = mesh.meshPoints[4]->vertices[1];
  mesh.selectedTriangle = mesh.triangles[5];
  return "kept|3|abc|" + mesh.Encode().ToString();
}

TEST_F(MeshTextsFromDamagedText, EditableMesh) {
  const auto tally = test::FeedMutations(RichMeshText(), 2000, 23, [](std::string_view damaged) {
    auto read = std::make_shared<EditableMesh>();
    // A throw here leaves the callback, so a refused copy is never built or written.
    read->Decode(damaged);
    MeshConstructor(read, std::make_shared<MeshPackagingProfile>(), nullptr).Construct();
    const std::string written = read->Encode().ToString();
    EditableMesh again;
    ASSERT_NO_THROW(again.Decode(written)) << written;
  });
  // Floors against a hollow pass: if nearly all 2000 copies were refused, building and rewriting
  // would hardly be exercised.
  EXPECT_GT(tally.read, 200);
  EXPECT_GT(tally.refused, 100);
  for (const char* tag : {"vrt", "tri", "biP", "gcls"}) {
    // Reading and refusing are both accepted; any other exception type escapes and fails the test.
    try {
      EditableMesh().Decode(test::DeeplyNestedCfg(tag));
    } catch (const std::logic_error&) {
    }
  }
}

TEST_F(MeshTextsFromDamagedText, PackagingProfile) {
  const auto profiles = MeshPackagingProfile::LoadDefaultProfiles();
  // The loop is bounded by this size, so an empty list would otherwise pass without testing
  // anything.
  ASSERT_EQ(profiles.size(), 5u);
  auto mesh = std::make_shared<EditableMesh>();
  mesh->BreakMesh(Mesh::Cube());
  for (std::uint32_t seed = 0; seed < profiles.size(); ++seed) {
    const auto tally = test::FeedMutations(
        profiles[seed]->Encode().ToString(), 600, seed, [&](std::string_view damaged) {
          auto read = std::make_shared<MeshPackagingProfile>();
          read->Decode(damaged);
          (void)read->UsesColor();
          (void)read->WritesColor();
          MeshConstructor(mesh, read, nullptr).Construct();
          MeshPackagingProfile again;
          // A failed assertion returns from this callback only, not from the test body.
          ASSERT_NO_THROW(again.Decode(read->Encode().ToString()));
        });
    EXPECT_GT(tally.read, 50) << profiles[seed]->name;
  }
}

}  // namespace
}  // namespace morvaine::PainterMesh
