/*
 * Checks the data that a mesh keeps and derives on the CPU, with no window: blend shapes, skin,
 * tangents and bounds. Most tests start from the same unit quad and differ in its UVs, whose
 * direction across the surface decides the tangents.
 */
#include "engine/graphics/mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvaine {
namespace {

/// A unit quad in the xy plane whose UVs are given corner by corner.
std::shared_ptr<Mesh> QuadWithUvs(std::vector<Vec2> uvs) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  // The list may be empty, which gives a mesh without UVs.
  mesh->SetUvs(0, uvs);
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  mesh->RecalculateNormals();
  return mesh;
}

TEST(Mesh, BlendShapesKeepTheirFramesInOrderAndRefuseWhatDoesNotFit) {
  const auto mesh = QuadWithUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  const std::vector<Vec3> up(4, Vec3(0, 0, -1));
  mesh->AddBlendShapeFrame("Smile", 50, up);
  mesh->AddBlendShapeFrame("Blink", 100, up, up);
  // This frame joins the shape that already has its name, so there are two shapes and not three,
  // and Smile keeps index 0. Normals are left empty while tangents are given.
  mesh->AddBlendShapeFrame("Smile", 100, up, {}, up);

  ASSERT_EQ(mesh->BlendShapeCount(), 2);
  EXPECT_EQ(mesh->GetBlendShapeName(1), "Blink");
  EXPECT_EQ(mesh->GetBlendShapeIndex("Smile"), 0);
  EXPECT_EQ(mesh->GetBlendShapeIndex("Frown"), -1);
  EXPECT_EQ(mesh->GetBlendShapeFrameCount(0), 2);
  EXPECT_EQ(mesh->GetBlendShapeFrameWeight(0, 1), 100);
  EXPECT_EQ(mesh->GetBlendShapeFrame(0, 1).deltaTangents, up);
  EXPECT_TRUE(mesh->GetBlendShapeFrame(0, 1).deltaNormals.empty());

  // The last frame of Smile already has weight 100, and a new one may not repeat it.
  EXPECT_THROW(mesh->AddBlendShapeFrame("Smile", 100, up), std::invalid_argument);
  // The mesh has four vertices, so a single delta does not fit, neither for positions nor for
  // normals.
  EXPECT_THROW(mesh->AddBlendShapeFrame("Wide", 1, {Vec3(1)}), std::invalid_argument);
  EXPECT_THROW(mesh->AddBlendShapeFrame("Wide", 1, up, {Vec3(1)}), std::invalid_argument);
  EXPECT_THROW(mesh->AddBlendShapeFrame("Wide", NAN, up), std::invalid_argument);
  // The refused frames left no empty shape called Wide behind.
  EXPECT_EQ(mesh->BlendShapeCount(), 2);
  EXPECT_THROW(mesh->GetBlendShapeFrame(0, 2), std::out_of_range);
}

TEST(Mesh, ClearingDropsSkinAndShapes) {
  const auto mesh = QuadWithUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetBoneWeights(std::vector<BoneWeight>(4, {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}));
  mesh->SetBindPoses({Mat4(1), Mat4(2)});
  mesh->AddBlendShapeFrame("Smile", 100, std::vector<Vec3>(4));
  // The copy is made before the clear and must hold its own data, since it is checked after the
  // original is emptied.
  const auto copy = mesh->Clone();
  mesh->Clear();
  EXPECT_TRUE(mesh->BoneWeights().empty());
  EXPECT_TRUE(mesh->BindPoses().empty());
  EXPECT_EQ(mesh->BlendShapeCount(), 0);
  EXPECT_EQ(copy->BindPoses().size(), 2u);
  EXPECT_EQ(copy->BoneWeights()[3].weight[1], 0.5f);
  EXPECT_EQ(copy->BlendShapeCount(), 1);
}

TEST(Mesh, TangentsFollowURiseAndSurviveDegenerateUvs) {
  const struct {
    const char* what;
    std::vector<Vec2> uvs;
    // The w component is the side of the bitangent, cross(normal, tangent) * w. The normal is (0,
    // 0, -1), so with u along x the cross product is (0, -1, 0), and w has to be -1 for v to rise
    // along y.
    Vec4 tangent;  // Zero where any unit vector across the normal will do.
  } cases[] = {
      {"u along x", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {1, 0, 0, -1}},
      {"u along y", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 0, 1}},
      {"mirrored u", {{1, 0}, {1, 1}, {0, 1}, {0, 0}}, {-1, 0, 0, 1}},
      {"all at one point", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}, {}},
      {"on a line", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {}},
      {"none", {}, {}},
  };
  for (const auto& c : cases) {
    const auto mesh = QuadWithUvs(c.uvs);
    mesh->RecalculateTangents();
    ASSERT_EQ(mesh->Tangents().size(), 4u) << c.what;
    for (const Vec4& t : mesh->Tangents()) {
      const Vec3 direction(t);
      EXPECT_NEAR(glm::length(direction), 1, 1e-5f) << c.what;
      // The quad is flat, so the first normal serves for all its vertices.
      EXPECT_NEAR(glm::dot(direction, mesh->Normals()[0]), 0, 1e-5f) << c.what;
      EXPECT_TRUE(t.w == 1 || t.w == -1) << c.what;
      if (c.tangent != Vec4(0)) {
        EXPECT_TRUE(Approximately(t, c.tangent)) << c.what;
      }
    }
  }
}

TEST(Mesh, TangentsWithoutNormalsLieInTheFaces) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  // Here u rises along x and v along z, and no normals are set, so the side has to come from the
  // face itself, whose normal is (0, 1, 0).
  mesh->SetUvs(0, std::vector<Vec2>{{0, 0}, {0, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2});
  mesh->RecalculateTangents();
  for (const Vec4& t : mesh->Tangents()) EXPECT_TRUE(Approximately(t, Vec4(1, 0, 0, -1)));
}

TEST(Mesh, SetBoundsHoldsUntilTheVerticesChange) {
  const auto mesh = QuadWithUvs({});
  const Bounds wide{{0, 0, 100}, {250, 250, 250}};
  mesh->SetBounds(wide);
  EXPECT_EQ(mesh->GetBounds().extents, wide.extents);
  mesh->RecalculateBounds();
  // Extents are half sizes, so the unit quad gives 0.5 and not 1.
  EXPECT_EQ(mesh->GetBounds().extents, Vec3(0.5f, 0.5f, 0));
  mesh->SetBounds(wide);
  // The positions are the same as before, yet setting them is enough to replace the bounds given
  // by hand.
  mesh->SetVertices(std::vector<Vec3>(mesh->Vertices()));
  EXPECT_EQ(mesh->GetBounds().center, Vec3(0.5f, 0.5f, 0));
}

}  // namespace
}  // namespace morvaine
