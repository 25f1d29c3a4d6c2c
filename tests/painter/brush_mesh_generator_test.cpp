#include "painter/core/brush_mesh_generator.h"

#include <gtest/gtest.h>

#include "engine/graphics/mesh.h"

namespace morvaine {
namespace {

std::vector<float> Ys(const Mesh& mesh) {
  std::vector<float> ys;
  for (const Vec3& v : mesh.Vertices()) ys.push_back(v.y);
  return ys;
}

TEST(BrushMeshGenerator, QuadIsCachedAndCentred) {
  BrushMeshGenerator generator;
  const auto quad = generator.GetQuad();
  EXPECT_EQ(quad, generator.GetQuad());
  EXPECT_EQ(quad->Name(), "Quad");
  ASSERT_EQ(quad->VertexCount(), 4);
  EXPECT_EQ(quad->Vertices()[0], Vec3(-0.5f, 0.5f, 0));
  EXPECT_EQ(quad->Vertices()[3], Vec3(0.5f, -0.5f, 0));
  EXPECT_EQ(quad->Triangles(0), (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3}));
}

TEST(BrushMeshGenerator, LongMeshOfNoLengthIsTwoCaps) {
  BrushMeshGenerator generator;
  const auto mesh = generator.GetLongMesh(0, 10);
  EXPECT_EQ(mesh->Name(), "Long Mesh");
  const std::vector<float> ys = Ys(*mesh);
  const float expected[] = {5.00005f,  5.00005f,  0.00005f,  0.00005f,
                            -0.00005f, -0.00005f, -5.00005f, -5.00005f};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(ys[i], expected[i], 1e-6f) << i;
  // The same mesh, resized for the next segment.
  EXPECT_EQ(generator.GetLongMesh(20, 4), mesh);
  EXPECT_FLOAT_EQ(mesh->Vertices()[0].y, 12);
  EXPECT_FLOAT_EQ(mesh->Vertices()[1].x, 2);
}

TEST(BrushMeshGenerator, StreakSpreadsItsSectionsBetweenTheCaps) {
  BrushMeshGenerator generator;
  // Both caps: one interval, between sections 1 and 2.
  auto mesh = generator.GetStreak({0, 0, 0}, {0, 10, 0}, 2, true, true);
  EXPECT_EQ(mesh->Name(), "Segment Mesh");
  ASSERT_EQ(mesh->VertexCount(), 11);
  std::vector<Vec3> v = mesh->Vertices();
  // The side points to +x for a segment along +y: A = from + side.
  EXPECT_EQ(v[3], Vec3(1, 0, 0));   // section 1, A: the start edge
  EXPECT_EQ(v[6], Vec3(1, 10, 0));  // section 2, A: the end edge
  EXPECT_EQ(v[0], Vec3(1, -1, 0));  // the start cap, half a width before
  EXPECT_EQ(v[9], Vec3(1, 11, 0));  // the end cap, half a width beyond
  EXPECT_EQ(mesh->Uvs(0)[0].y, 1);  // tail
  EXPECT_EQ(mesh->Uvs(0)[9].y, 0);  // head

  // Neither cap: three intervals from where the last streak ended.
  mesh = generator.GetStreak({0, 10, 0}, {0, 40, 0}, 2, false, false);
  v = mesh->Vertices();
  EXPECT_EQ(v[0], Vec3(1, 10, 0));
  EXPECT_EQ(v[3], Vec3(1, 20, 0));
  EXPECT_EQ(v[6], Vec3(1, 30, 0));
  EXPECT_EQ(v[9], Vec3(1, 40, 0));
  EXPECT_EQ(v[2], Vec3(0, 15, 0));  // the centre between sections 0 and 1
  EXPECT_EQ(mesh->Uvs(0)[0].y, 0.5f);
  EXPECT_EQ(mesh->Uvs(0)[9].y, 0.5f);
}

}  // namespace
}  // namespace morvaine
