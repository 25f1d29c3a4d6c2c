#include "engine/physics/mesh_collider.h"

#include <gtest/gtest.h>

#include <functional>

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

  // A convex collider is hit at the same places but tells nothing of the surface there (of the
  // two triangles, at least one is not triangle 0).
  nearer.SetConvex(true);
  for (const Vec3& origin : {Vec3(1, -0.5f, 0), Vec3(-1, 0.5f, 0)}) {
    const auto solid = Physics::Raycast({origin, kForward});
    ASSERT_TRUE(solid);
    EXPECT_TRUE(Approximately(solid->point, origin + 5.0f * kForward));
    EXPECT_EQ(solid->triangleIndex, 0);
    EXPECT_EQ(solid->textureCoord, Vec2(0));
    EXPECT_EQ(solid->textureCoord2, Vec2(0));
  }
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

  // Triangles that name corners beyond the vertices, as between two steps of an edit.
  const auto halfDone = Mesh::Quad()->Clone();
  halfDone->SetVertices({{0, 0, 0}, {1, 0, 0}});
  quad.SetSharedMesh(halfDone);
  EXPECT_FALSE(Physics::Raycast(ray, 6, 1 << 3));
  halfDone->SetVertices(Mesh::Quad()->Vertices());
  EXPECT_TRUE(Physics::Raycast(ray, 6, 1 << 3)) << "whole again";
}

/// `cells` x `cells` unit squares facing -z at depth 5, UVs running 0..1 across, with triangles
/// 2k and 2k + 1 in square k, row by row.
std::shared_ptr<Mesh> Grid(int cells) {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  for (int y = 0; y <= cells; ++y) {
    for (int x = 0; x <= cells; ++x) {
      vertices.emplace_back(x, y, 5);
      uvs.emplace_back(Vec2(x, y) / float(cells));
    }
  }
  std::vector<std::uint32_t> indices;
  const auto at = [cells](int x, int y) { return std::uint32_t(y * (cells + 1) + x); };
  for (int y = 0; y < cells; ++y) {
    for (int x = 0; x < cells; ++x) {
      for (const std::uint32_t i :
           {at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y + 1), at(x + 1, y), at(x, y)}) {
        indices.push_back(i);
      }
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetUvs(0, uvs);
  mesh->SetTriangles(std::move(indices));
  return mesh;
}

/// Moves the four corners of square (x, y) of a `Grid(cells)`, however numbered, to `depth`.
void MoveSquare(Mesh& mesh, int /*cells*/, int x, int y, float depth) {
  std::vector<Vec3> vertices = mesh.Vertices();
  for (Vec3& vertex : vertices) {
    const float dx = vertex.x - float(x), dy = vertex.y - float(y);
    if ((dx == 0 || dx == 1) && (dy == 0 || dy == 1)) vertex.z = depth;
  }
  mesh.SetVertices(std::move(vertices));
}

/// Numbers the vertices the other way round, keeping the triangles and their order.
void Reverse(Mesh& mesh) {
  std::vector<Vec3> vertices(mesh.Vertices().rbegin(), mesh.Vertices().rend());
  std::vector<Vec4> uvs(mesh.Uvs(0).rbegin(), mesh.Uvs(0).rend());
  std::vector<std::uint32_t> indices = mesh.Triangles();
  for (std::uint32_t& index : indices) index = std::uint32_t(vertices.size()) - 1 - index;
  mesh.SetVertices(std::move(vertices));
  mesh.SetUvs(0, uvs);
  mesh.SetTriangles(std::move(indices));
}

TEST(Physics, TheNextCastSeesMovedVertices) {
  const auto mesh = Grid(8);
  MeshCollider& collider = SceneObject::Create("Grid").Add<MeshCollider>(mesh);
  const Ray ray{{2.75f, 3.5f, 0}, kForward};  // Into the second triangle of square (2, 3).
  ASSERT_TRUE(Physics::Raycast(ray));
  EXPECT_NEAR(Physics::Raycast(ray)->distance, 5, 1e-4f);

  const struct {
    const char* how;
    std::function<void()> change;
    float depth;
  } cases[] = {
      {"moved in place", [&] { MoveSquare(*mesh, 8, 2, 3, 3); }, 3},
      {"set again",
       [&] {
         MoveSquare(*mesh, 8, 2, 3, 4);
         collider.SetSharedMesh(nullptr);
         collider.SetSharedMesh(mesh);
       },
       4},
      {"a copy set",
       [&] {
         const auto copy = mesh->Clone();
         MoveSquare(*copy, 8, 2, 3, 2);
         collider.SetSharedMesh(copy);
       },
       2},
      {"refreshed at once",
       [&] {
         MoveSquare(*collider.SharedMesh(), 8, 2, 3, 6);
         collider.Refresh();
       },
       6},
      {"renumbered",
       [&] {
         Reverse(*collider.SharedMesh());
         MoveSquare(*collider.SharedMesh(), 8, 2, 3, 2.5f);
       },
       2.5f},
      {"numbered back",
       [&] {
         Reverse(*collider.SharedMesh());
         MoveSquare(*collider.SharedMesh(), 8, 2, 3, 1.0f);
       },
       1.0f},
      {"all moved",
       [&] {
         Mesh& moved = *collider.SharedMesh();
         std::vector<Vec3> vertices = moved.Vertices();
         for (Vec3& vertex : vertices) vertex.z = 1.5f;
         moved.SetVertices(std::move(vertices));
       },
       1.5f},
  };
  for (const auto& c : cases) {
    c.change();
    // Short of the old place, so that only a collider that moved its triangles sees them.
    const auto hit = Physics::Raycast(ray, c.depth + 0.5f);
    ASSERT_TRUE(hit) << c.how;
    EXPECT_NEAR(hit->distance, c.depth, 1e-4f) << c.how;
    EXPECT_EQ(hit->triangleIndex, 2 * (3 * 8 + 2) + 1) << c.how;
    EXPECT_TRUE(Approximately(hit->textureCoord, Vec2(2.75f, 3.5f) / 8.0f)) << c.how;
  }

  // A square moved behind the ray's origin lets the ray through to nothing.
  MoveSquare(*collider.SharedMesh(), 8, 2, 3, -1);
  EXPECT_FALSE(Physics::Raycast(ray));
  // Other triangles rebuild the collider.
  collider.SharedMesh()->SetTriangles({0, 9, 10});
  EXPECT_FALSE(Physics::Raycast(ray));
  EXPECT_EQ(Physics::Raycast({{0.25f, 0.5f, 0}, kForward})->triangleIndex, 0);
}

}  // namespace
}  // namespace morvaine
