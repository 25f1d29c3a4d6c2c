#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <tuple>

#include "driver/driver.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "support/test_environment.h"
#include "workshop/scenes/scenes.h"

namespace morvaine {
namespace {

// The breathing body is a closed surface, every triangle facing out: each edge, its seam's twin
// vertices taken as one, runs once each way. Its ends used to be open rings.
TEST(SkinningScene, TheBodyIsClosedAndFacesOut) {
  Driver driver({.size = {1280, 720}}, workshop::BuildSkinningScene);
  const Mesh& body = *Scene::Get().Find("Breather")->Get<SkinnedMeshRenderer>()->SharedMesh();
  std::map<std::tuple<long, long, long>, int> welded;
  std::vector<int> point;
  for (const Vec3& v : body.Vertices()) {
    const auto key =
        std::make_tuple(std::lround(v.x * 1e4), std::lround(v.y * 1e4), std::lround(v.z * 1e4));
    point.push_back(welded.try_emplace(key, static_cast<int>(welded.size())).first->second);
  }
  std::map<std::pair<int, int>, int> runs;
  const std::vector<std::uint32_t> corners = body.Triangles();
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    for (int k = 0; k < 3; ++k) ++runs[{point[corners[i + k]], point[corners[i + (k + 1) % 3]]}];
  }
  int open = 0, twice = 0;
  for (const auto& [edge, count] : runs) {
    if (count > 1) ++twice;
    if (!runs.contains({edge.second, edge.first})) ++open;
  }
  EXPECT_EQ(open, 0) << "edges with no triangle on their other side";
  EXPECT_EQ(twice, 0) << "edges run the same way by two triangles";

  // Facing out: the volume that the triangles enclose, about the middle, is positive.
  Vec3 middle(0);
  for (const Vec3& v : body.Vertices()) middle += v / static_cast<float>(body.Vertices().size());
  float volume = 0;
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec3 a = body.Vertices()[corners[i]] - middle,
               b = body.Vertices()[corners[i + 1]] - middle,
               c = body.Vertices()[corners[i + 2]] - middle;
    volume += glm::dot(a, glm::cross(b, c)) / 6;
  }
  EXPECT_GT(volume, 0);
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace morvaine
