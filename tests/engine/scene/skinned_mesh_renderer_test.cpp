/*
 * Poses a three-vertex mesh on two bones and compares what BakeMesh writes with positions, normals
 * and tangents worked out by hand. The tests build an Arm, change its bones, its mesh or a blend
 * shape weight through references, and bake again into the same target, so a result lasts until
 * the next bake. Baked vertices are in the renderer's own space, while GetBounds answers in world
 * space.
 */
#include "engine/scene/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include <glm/matrix.hpp>

#include <cmath>

#include "engine/graphics/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace morvaine {
namespace {

/// A renderer at (10, 0, 0) with two bones, at its origin and one unit above. Vertex 0 follows
/// the lower bone, vertex 1 the upper, vertex 2 both alike (weights 2 and 2).
struct Arm {
  Arm() {
    renderer.GetTransform().SetPosition({10, 0, 0});
    lower.SetPosition({10, 0, 0});
    upper.SetPosition({10, 1, 0});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Arm");
    mesh->SetVertices({{1, 0, 0}, {0, 2, 0}, {1, 1, 0}});
    mesh->SetNormals({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    mesh->SetTangents({{0, 1, 0, -1}, {0, 1, 0, -1}, {0, 1, 0, -1}});
    mesh->SetUvs(0, std::vector<Vec2>{{0, 0}, {0, 1}, {1, 1}});
    mesh->SetTriangles({0, 1, 2});
    mesh->SetBoneWeights(
        {{{0, 0, 0, 0}, {1, 0, 0, 0}}, {{1, 0, 0, 0}, {1, 0, 0, 0}}, {{0, 1, 0, 0}, {2, 2, 0, 0}}});
    // A bind pose takes a vertex from the renderer's space into the bone's as both stand now, so
    // the positions above must be set first. The upper bone's is a shift by (0, -1, 0). At rest
    // bone and bind pose cancel out, and a bake gives back the mesh's own vertices.
    const Mat4& toWorld = renderer.GetTransform().LocalToWorld();
    mesh->SetBindPoses({glm::inverse(lower.LocalToWorld()) * toWorld,
                        glm::inverse(upper.LocalToWorld()) * toWorld});
    renderer.SetSharedMesh(mesh);
    renderer.SetBones({&lower, &upper});
  }

  std::vector<Vec3> Baked() {
    renderer.BakeMesh(baked);
    return baked.Vertices();
  }

  // Member initialisers run in this order before the constructor body, so the three objects exist
  // when the body places them.
  SkinnedMeshRenderer& renderer = SceneObject::Create("Body").Add<SkinnedMeshRenderer>();
  Transform& lower = SceneObject::Create("Lower").GetTransform();
  Transform& upper = SceneObject::Create("Upper").GetTransform();
  Mesh baked;
};

void ExpectNear(const std::vector<Vec3>& actual, const std::vector<Vec3>& expected) {
  // A mismatch here leaves the function, which keeps the loop from indexing past the end of a
  // shorter expected list.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_TRUE(Approximately(actual[i], expected[i]))
        << i << ": " << actual[i].x << " " << actual[i].y << " " << actual[i].z;
  }
}

TEST(SkinnedMeshRenderer, PosesVerticesByTheirBones) {
  Arm arm;
  ExpectNear(arm.Baked(), {{1, 0, 0}, {0, 2, 0}, {1, 1, 0}});

  // A quarter turn of the upper bone about z takes x to y.
  arm.upper.SetRotation(AngleAxis(90, kForward));
  // Vertex 1 is (0, 1) from the upper bone at (0, 1); turned that is (-1, 0), so it lands on (-1,
  // 1). Vertex 2 is the mean of (1, 1) from the lower bone and (0, 2) from the upper.
  ExpectNear(arm.Baked(), {{1, 0, 0}, {-1, 1, 0}, {0.5f, 1.5f, 0}});
  ExpectNear(arm.baked.Normals(), {{1, 0, 0}, {0, 1, 0}, Normalized(Vec3(1, 1, 0))});
  EXPECT_TRUE(Approximately(arm.baked.Tangents()[1], Vec4(-1, 0, 0, -1)));

  // Moving the whole body moves nothing in its own space.
  arm.renderer.GetTransform().SetPosition({-5, 3, 0});
  arm.lower.SetPosition({-5, 3, 0});
  arm.upper.SetPosition({-5, 4, 0});
  ExpectNear(arm.Baked(), {{1, 0, 0}, {-1, 1, 0}, {0.5f, 1.5f, 0}});
  const Bounds bounds = arm.renderer.GetBounds();
  // The bounds enclose the posed vertices, not the resting ones: x from -1 to 1 and y from 0 to
  // 1.5, shifted by the renderer's (-5, 3).
  EXPECT_TRUE(Approximately(bounds.Min(), Vec3(-6, 3, 0)));
  EXPECT_TRUE(Approximately(bounds.Max(), Vec3(-4, 4.5f, 0)));
}

TEST(SkinnedMeshRenderer, WhatHasNoLiveBoneStaysAtRest) {
  Arm arm;
  arm.lower.SetPosition({10, -1, 0});
  arm.upper.SetPosition({10, 2, 0});
  // The lower bone sank by 1 and the upper rose by 1, so the two cancel out in vertex 2.
  ExpectNear(arm.Baked(), {{1, -1, 0}, {0, 3, 0}, {1, 1, 0}});

  DestroyNow(arm.upper.GetObject());
  // Vertex 1 has lost its only bone and returns to rest. Vertex 2 follows the lower bone with its
  // full weight, from y 1 to 0; had the dead bone's half counted as rest, it would be at 0.5.
  ExpectNear(arm.Baked(), {{1, -1, 0}, {0, 2, 0}, {1, 0, 0}});
  arm.renderer.SetBones({});
  ExpectNear(arm.Baked(), {{1, 0, 0}, {0, 2, 0}, {1, 1, 0}});
}

TEST(SkinnedMeshRenderer, NormalsAndTangentsComeOutUnitOrZero) {
  // Vertex 0 follows the lower bone, 1 the turned upper one, 2 both: (x - y, x + y, 2z) / 2.
  Arm arm;
  arm.upper.SetRotation(AngleAxis(90, kForward));
  Mesh& mesh = *arm.renderer.SharedMesh();
  // A normal of length 1e-6 comes out as zero rather than being blown up to unit length, while the
  // tangent of length 1e-3 below is still normalised.
  mesh.SetNormals({{0, 0, 1e-6f}, {0, 0, 0}, {0, 3, 4}});
  mesh.SetTangents({{0, 0, 1e-3f, 1}, {0, 1e-6f, 0, -1}, {2, 0, 0, 1}});
  arm.Baked();
  const float length = std::sqrt(1.5f * 1.5f * 2 + 16);
  ExpectNear(arm.baked.Normals(), {{0, 0, 0}, {0, 0, 0}, Vec3(-1.5f, 1.5f, 4) / length});
  const std::vector<Vec4>& tangents = arm.baked.Tangents();
  ASSERT_EQ(tangents.size(), 3u);
  EXPECT_TRUE(Approximately(tangents[0], Vec4(0, 0, 1, 1)));
  // The direction vanishes but w, the handedness, stays as it was.
  EXPECT_EQ(tangents[1], Vec4(0, 0, 0, -1));
  EXPECT_TRUE(Approximately(tangents[2], Vec4(std::sqrt(0.5f), std::sqrt(0.5f), 0, 1)));
}

TEST(SkinnedMeshRenderer, EveryLoopPosesAlikeToTheBit) {
  // With every bone alive the pose may take a wider loop than with a dead one; weights that sum to
  // exactly 1 make the two do the same sums, so a third bind pose whose bone is gone and that no
  // vertex weighs must change nothing.
  Arm arm;
  arm.lower.SetRotation(AngleAxis(-30, Normalized(Vec3(1, 2, 3))));
  arm.upper.SetRotation(AngleAxis(70, Normalized(Vec3(-2, 1, 0.5f))));
  arm.upper.SetLocalScale({1.5f, 0.5f, 2});
  Mesh& mesh = *arm.renderer.SharedMesh();
  std::vector<Vec3> vertices, normals;
  std::vector<Vec4> tangents;
  std::vector<BoneWeight> weights;
  // These weights are binary fractions, so they add up to 1 without rounding. The last kind names
  // both bones twice, giving the lower 0.625 and the upper 0.375.
  const BoneWeight kinds[] = {{{0, 0, 0, 0}, {1, 0, 0, 0}},
                              {{1, 0, 0, 0}, {0.75f, 0.25f, 0, 0}},
                              {{0, 1, 0, 1}, {0.375f, 0.125f, 0.25f, 0.25f}}};
  // 37 is no multiple of 2, 4 or 8, so a loop that takes that many vertices at a time also has a
  // remainder to pose.
  for (int i = 0; i < 37; ++i) {
    const float f = static_cast<float>(i);
    vertices.emplace_back(std::sin(f) * 3, std::cos(f * 1.7f) * 2, f * 0.1f);
    normals.emplace_back(i % 9 == 0 ? Vec3(0) : Vec3(std::cos(f), f * 0.01f, std::sin(f * 0.3f)));
    if (i == 13 || i == 33) normals.back().y = std::nanf("");  // comes out 0, as 0 does
    tangents.emplace_back(std::sin(f * 2), 1, std::cos(f), i % 2 ? 1 : -1);
    weights.push_back(kinds[i % 3]);
  }
  mesh.SetVertices(vertices);
  mesh.SetNormals(normals);
  mesh.SetTangents(tangents);
  mesh.SetBoneWeights(weights);
  arm.Baked();
  // The next bake overwrites the target, so the first result has to be cloned.
  const std::shared_ptr<Mesh> alive = arm.baked.Clone();

  std::vector<Mat4> bindPoses = mesh.BindPoses();
  bindPoses.push_back(Mat4(1));
  mesh.SetBindPoses(bindPoses);
  arm.renderer.SetBones({&arm.lower, &arm.upper, nullptr});
  arm.Baked();
  // Exact comparison on purpose. It would also fail on a NaN left in either result, since NaN is
  // not equal to itself.
  EXPECT_EQ(arm.baked.Vertices(), alive->Vertices());
  EXPECT_EQ(arm.baked.Normals(), alive->Normals());
  EXPECT_EQ(arm.baked.Tangents(), alive->Tangents());
  EXPECT_NE(alive->Vertices(), vertices) << "the bones moved the vertices";
  EXPECT_EQ(alive->Normals()[13], Vec3(0));
  EXPECT_EQ(alive->Normals()[33], Vec3(0));
}

TEST(SkinnedMeshRenderer, BlendShapeWeightsWalkTheFrames) {
  Arm arm;
  Mesh& mesh = *arm.renderer.SharedMesh();
  // Both calls use one name and so give shape 0 two frames, at weights 50 and 100. The second
  // passes no normal offsets.
  mesh.AddBlendShapeFrame("Reach", 50, {{0, 0, 1}, {}, {}}, {{0, 1, 0}, {}, {}});
  mesh.AddBlendShapeFrame("Reach", 100, {{0, 0, 3}, {}, {}});
  const struct {
    float weight;
    float z;
  } cases[] = {{0, 0}, {25, 0.5f}, {50, 1}, {75, 2}, {100, 3}, {150, 5}, {-50, -1}};
  // Between frames the offset is interpolated: 75 is halfway from 1 to 3. Past the last frame the
  // last slope goes on, so 150 gives 3 + 2 = 5, and below zero the first frame is applied
  // backwards.
  for (const auto& c : cases) {
    arm.renderer.SetBlendShapeWeight(0, c.weight);
    EXPECT_NEAR(arm.Baked()[0].z, c.z, 1e-5f) << c.weight;
  }
  arm.renderer.SetBlendShapeWeight(0, 25);
  arm.Baked();
  // Weight 25 is half of the first frame, so half of its normal offset (0, 1, 0) is added before
  // normalising.
  EXPECT_TRUE(Approximately(arm.baked.Normals()[0], Normalized(Vec3(1, 0.5f, 0))));
  // Reading an index that has no shape gives 0, whereas writing to a negative one throws.
  EXPECT_EQ(arm.renderer.GetBlendShapeWeight(7), 0);
  EXPECT_THROW(arm.renderer.SetBlendShapeWeight(-1, 1), std::out_of_range);
}

TEST(SkinnedMeshRenderer, ABakeIsAPlainMeshThatKeepsItsName) {
  Arm arm;
  arm.baked.SetName("Generated Collider for Body");
  arm.upper.SetRotation(AngleAxis(90, kForward));
  arm.Baked();
  EXPECT_EQ(arm.baked.Name(), "Generated Collider for Body");
  EXPECT_EQ(arm.baked.Triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
  // Two-component coordinates read back as four, filled up with zeros.
  EXPECT_EQ(arm.baked.Uvs(0)[2], Vec4(1, 1, 0, 0));
  EXPECT_TRUE(arm.baked.BoneWeights().empty());
  EXPECT_TRUE(arm.baked.BindPoses().empty());

  // Changes of the mesh reach the next bake, whatever else was baked in between.
  Mesh other;
  arm.renderer.BakeMesh(other);
  arm.renderer.SharedMesh()->SetTriangles({2, 1, 0});
  arm.Baked();
  EXPECT_EQ(arm.baked.Triangles(), (std::vector<std::uint32_t>{2, 1, 0}));
  // Without a mesh a bake empties its target instead of leaving the previous pose in it.
  arm.renderer.SetSharedMesh(nullptr);
  arm.Baked();
  EXPECT_EQ(arm.baked.VertexCount(), 0);
}

}  // namespace
}  // namespace morvaine
