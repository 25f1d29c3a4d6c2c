#include "engine/physics/mesh_collider.h"

#include <gtest/gtest.h>

#include "engine/graphics/mesh.h"
#include "engine/scene/scene_object.h"

namespace morvaine {
namespace {

MeshCollider& AddQuad(float z, int layer = 0) {
  const auto mesh = Mesh::Quad()->Clone();
  std::vector<Vec4> halved = mesh->Uvs(0);
  for (Vec4& uv : halved) uv *= 0.5f;
  mesh->SetUvs(1, halved);

  SceneObject& object = SceneObject::Create("Quad");
  object.SetLayer(layer);
  object.GetTransform().SetLocalPosition({0, 0, z});
  object.GetTransform().SetLocalScale({4, 2, 3});
  return object.Add<MeshCollider>(mesh);
}

TEST(Physics, AHitGivesPointNormalTriangleAndCoordinates) {
  AddQuad(9);
  MeshCollider& nearer = AddQuad(5);
  const auto hit = Physics::Raycast({{1, -0.5f, 0}, kForward});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Get(), &nearer);
  EXPECT_NEAR(hit->distance, 5, 1e-4f);
  EXPECT_TRUE(Approximately(hit->point, Vec3(1, -0.5f, 5)));
  EXPECT_TRUE(Approximately(hit->normal, -kForward));
  EXPECT_TRUE(Approximately(hit->textureCoord, Vec2(0.75f, 0.25f)));
  EXPECT_TRUE(Approximately(hit->textureCoord2, Vec2(0.375f, 0.125f)));
  EXPECT_NE(Physics::Raycast({{-1, 0.5f, 0}, kForward})->triangleIndex, hit->triangleIndex);
}

TEST(Physics, MissesBacksOtherLayersAndWhatIsTooFarOrOff) {
  MeshCollider& quad = AddQuad(5, 3);
  const Ray ray{{0.1f, 0, 0}, kForward};
  EXPECT_TRUE(Physics::Raycast(ray, 6, 1 << 3));
  EXPECT_FALSE(Physics::Raycast(ray, 4));
  EXPECT_FALSE(Physics::Raycast(ray, 6, 1 << 2));
  EXPECT_FALSE(Physics::Raycast({{0.1f, 0, 10}, -kForward}));
  quad.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(ray));
  quad.SetEnabled(true);
  quad.SetSharedMesh(std::make_shared<Mesh>());
  EXPECT_FALSE(Physics::Raycast(ray));
}

}  // namespace
}  // namespace morvaine
