/*
 * Times two kinds of mesh work on the CPU, each against a plain loop over the same kind of sheet.
 * A collider refresh after a few moved vertices is held against one ray test that walks all the
 * triangles, and the baking of a skinned pose against a copy of positions and normals. `Sheet`
 * makes the geometry for both, and no `Application` is opened here.
 */
#include <algorithm>
#include <limits>
#include <random>

#include "comparison.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"

namespace morvaine::bench {
namespace {

/// A sheet of `cells` x `cells` squares in the xy plane, two triangles each, with UVs.
std::shared_ptr<Mesh> Sheet(int cells) {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  // One more vertex than squares along each side, row by row: 224 squares give 225 x 225 = 50,625
  // vertices. `at` relies on this order.
  for (int y = 0; y <= cells; ++y) {
    for (int x = 0; x <= cells; ++x) {
      vertices.emplace_back(x, y, 0);
      uvs.emplace_back(Vec2(x, y) / float(cells));
    }
  }
  std::vector<std::uint32_t> indices;
  const auto at = [cells](int x, int y) { return std::uint32_t(y * (cells + 1) + x); };
  for (int y = 0; y < cells; ++y) {
    for (int x = 0; x < cells; ++x) {
      // Both triangles wind the same way. For the first, the edges (0, 1, 0) and (1, 1, 0) have
      // the cross product (0, 0, -1), and the second gives the same direction.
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
  mesh->RecalculateNormals();
  return mesh;
}

// 224 x 224 squares: 100,352 triangles.
constexpr int kSheetCells = 224;

/// Moves 100 vertices spread over the sheet back and forth, then brings the collider up to date.
Measurement ColliderRefresh() {
  return TimeOf([](benchmark::State& state) {
    const auto mesh = Sheet(kSheetCells);
    MeshCollider& collider = SceneObject::Create("Sheet").Add<MeshCollider>(mesh);
    // Brings the collider up to date once before the loop, so the first build is not timed.
    collider.Refresh();
    std::mt19937 random(1);
    std::uniform_int_distribution<int> pick(0, mesh->VertexCount() - 1);
    std::vector<Vec3> vertices = mesh->Vertices();
    float depth = 0;
    for (auto _ : state) {
      state.PauseTiming();
      // Goes 0.5, 0, 0.5, ... The picks differ from one iteration to the next, so a raised vertex
      // stays raised until a later pick at depth 0 lands on it.
      depth = depth == 0 ? 0.5f : 0;
      for (int i = 0; i < 100; ++i) vertices[pick(random)].z = depth;
      mesh->SetVertices(vertices);
      state.ResumeTiming();
      collider.Refresh();
    }
    const auto hit = collider.Raycast({{0.5f, 0.5f, -1}, kForward}, 10);
    if (!hit) state.SkipWithError("the sheet was not hit");
  });
}

/// The nearest front face along the ray, tried on every triangle.
float BruteForceRayTest(const std::vector<Vec3>& vertices,
                        const std::vector<std::uint32_t>& indices, const Ray& ray) {
  float nearest = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3& a = vertices[indices[i]];
    const Vec3 e1 = vertices[indices[i + 1]] - a;
    const Vec3 e2 = vertices[indices[i + 2]] - a;
    const Vec3 p = glm::cross(ray.direction, e2);
    const float determinant = glm::dot(e1, p);
    // The determinant equals -dot(direction, cross(e1, e2)), so it is positive only when the ray
    // runs against that normal. Triangles parallel to the ray are skipped too, which keeps the
    // divisions below away from zero, and the negated test also rejects NaN.
    if (!(determinant > 1e-12f)) continue;
    const Vec3 s = ray.origin - a;
    const float u = glm::dot(s, p) / determinant;
    if (u < 0 || u > 1) continue;
    const Vec3 q = glm::cross(s, e1);
    const float v = glm::dot(ray.direction, q) / determinant;
    if (v < 0 || u + v > 1) continue;
    const float t = glm::dot(e2, q) / determinant;
    if (t > 0 && t < nearest) nearest = t;
  }
  return nearest;
}

Measurement BruteForceRay() {
  return TimeOf([](benchmark::State& state) {
    const auto mesh = Sheet(kSheetCells);
    const std::vector<std::uint32_t> indices = mesh->Triangles();
    Ray ray{{0.5f, 0.5f, 1}, -kForward};
    for (auto _ : state) {
      benchmark::DoNotOptimize(BruteForceRayTest(mesh->Vertices(), indices, ray));
      // Visits 0.5, 1.5, ... 200.5 and then starts again, which stays within the sheet's width of
      // 224.
      ray.origin.x = ray.origin.x > 200 ? 0.5f : ray.origin.x + 1;
    }
  });
}

const Comparison kColliderRefresh =
    AtMost("collider_refresh", 5, ColliderRefresh(), BruteForceRay());

/// A 100 x 100 sheet, each vertex weighted to the four bones around it, which stand in a row.
struct SkinnedSheet {
  static constexpr int kBones = 8;

  SkinnedSheet() {
    mesh = Sheet(99);
    std::vector<Transform*> transforms;
    std::vector<Mat4> bindPoses;
    for (int b = 0; b < kBones; ++b) {
      Transform& bone = SceneObject::Create("Bone").GetTransform();
      bone.SetPosition({b * 99.0f / (kBones - 1), 50, 0});
      bones.emplace_back(&bone);
      transforms.push_back(&bone);
      // Taken while the bone is still unturned, so bone times bind pose is the identity until
      // `SkinnedPose` rotates it.
      bindPoses.push_back(glm::inverse(bone.LocalToWorld()));
    }
    std::vector<BoneWeight> weights;
    for (const Vec3& vertex : mesh->Vertices()) {
      // The bone left of the vertex, less one, so that the two heavy weights go to its nearest
      // neighbours. At x = 50, 50 / 99 * 7 is 3.5, so `first` is 2 and bones 3 and 4 get 0.4 each.
      // The clamp keeps all four indices within 0 to 7: x = 0 gives 0, and x = 99 gives 4.
      const int first = std::clamp(int(vertex.x / 99 * (kBones - 1)) - 1, 0, kBones - 4);
      weights.push_back({{first, first + 1, first + 2, first + 3}, {0.1f, 0.4f, 0.4f, 0.1f}});
    }
    mesh->SetBoneWeights(std::move(weights));
    mesh->SetBindPoses(std::move(bindPoses));
    renderer.SetSharedMesh(mesh);
    renderer.SetBones(bones);
  }

  std::shared_ptr<Mesh> mesh;
  std::vector<Ref<Transform>> bones;
  // Initialized before the constructor's body runs, which already uses it.
  SkinnedMeshRenderer& renderer = SceneObject::Create("Skin").Add<SkinnedMeshRenderer>();
};

/// Turns a bone a little and bakes the new pose.
Measurement SkinnedPose() {
  return TimeOf([](benchmark::State& state) {
    SkinnedSheet sheet;
    Mesh baked;
    float angle = 0;
    for (auto _ : state) {
      angle = angle > 90 ? 0 : angle + 1;
      // Bone 3 has a weight in the columns x = 0 to 70, so one turn moves most of the sheet.
      sheet.bones[3]->SetLocalRotation(AngleAxis(angle, kForward));
      sheet.renderer.BakeMesh(baked);
    }
    if (baked.VertexCount() != sheet.mesh->VertexCount()) state.SkipWithError("nothing baked");
  });
}

/// Copies the positions and normals of the same mesh into another, vertex by vertex.
Measurement CopyPositionsAndNormals() {
  return TimeOf([](benchmark::State& state) {
    SkinnedSheet sheet;
    Mesh copy;
    for (auto _ : state) {
      const std::vector<Vec3>& from = sheet.mesh->Vertices();
      const std::vector<Vec3>& normals = sheet.mesh->Normals();
      // Allocated in each iteration because the moves below give the buffers away, so the baseline
      // includes that allocation.
      std::vector<Vec3> positions(from.size()), directions(from.size());
      for (std::size_t i = 0; i < from.size(); ++i) {
        positions[i] = from[i];
        directions[i] = normals[i];
      }
      copy.SetVertices(std::move(positions));
      copy.SetNormals(std::move(directions));
    }
  });
}

const Comparison kSkinnedPose = AtMost("skinned_pose", 4, SkinnedPose(), CopyPositionsAndNormals());

}  // namespace
}  // namespace morvaine::bench
