#include "engine/scene/terrain.h"

#include <cmath>

#include "engine/graphics/mesh.h"
#include "engine/physics/terrain_collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/lighting.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain_data.h"
#include "engine/scene/transform.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

/// Three samples a side over 4 x 10 x 8 units, so that a cell is 2 wide and 4 long.
std::shared_ptr<TerrainData> SmallTerrain(std::vector<float> heights) {
  auto data = std::make_shared<TerrainData>();
  data->SetHeightmapResolution(3);
  data->SetSize({4, 10, 8});
  data->SetHeights(0, 0, 3, heights);
  return data;
}

TEST(TerrainData, HeightsBlendBilinearlyBetweenSamples) {
  const auto data = SmallTerrain({0, 0.5f, 0,        //
                                  0.2f, 0.4f, 0.6f,  //
                                  1, 1, 1});
  const struct {
    Vec2 place;
    float height;
  } cases[] = {
      {{0.5f, 0}, 5},           // a corner: sample (1, 0)
      {{1, 1}, 10},             // the far corner
      {{0.25f, 0.25f}, 2.75f},  // the centre of cell (0, 0): the mean of its four corners
      {{0.75f, 0.75f}, 7.5f},   // the centre of cell (1, 1)
      {{0.5f, 0.25f}, 4.5f},    // halfway up an edge
      {{1.5f, -1}, 0},          // outside: clamped to the corner (1, 0)
      {{NAN, 1}, 10},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(data->GetInterpolatedHeight(c.place.x, c.place.y), c.height, 1e-5f)
        << c.place.x << " " << c.place.y;
  }
  EXPECT_EQ(data->GetHeight(1, 1), 4);
  EXPECT_EQ(data->GetHeight(9, 5), 10);  // clamped to sample (2, 2)
  // Slopes to the neighbours: across x (6 - 2) / 4 and along z (10 - 5) / 8 at the middle,
  // one-sided at a corner.
  EXPECT_TRUE(Approximately(data->GetSampleNormal(1, 1), glm::normalize(Vec3(-1, 1, -0.625f))));
  EXPECT_TRUE(Approximately(data->GetSampleNormal(0, 0), glm::normalize(Vec3(-2.5f, 1, -0.5f))));
  EXPECT_TRUE(Approximately(data->GetInterpolatedNormal(0.5f, 0.5f), data->GetSampleNormal(1, 1)));
}

TEST(TerrainData, ASlopeHasOneNormalAtCornersCentresAndEdges) {
  const auto data = SmallTerrain({0, 0.4f, 0.8f, 0, 0.4f, 0.8f, 0, 0.4f, 0.8f});
  const Vec3 slope = glm::normalize(Vec3(-2, 1, 0));  // 4 up over 2 across
  for (const Vec2& place : {Vec2(0, 0), Vec2(0.25f, 0.25f), Vec2(1, 0.5f), Vec2(0.6f, 0.9f)}) {
    EXPECT_TRUE(Approximately(data->GetInterpolatedNormal(place.x, place.y), slope))
        << place.x << " " << place.y;
  }
  data->SetSize({0, 10, 0});
  EXPECT_EQ(data->GetInterpolatedNormal(0.5f, 0.5f), kUp);
}

TEST(TerrainData, WritesBlocksClampedAndRefusesThoseThatLeaveTheMap) {
  const auto data = SmallTerrain(std::vector<float>(9, 0.5f));
  const auto before = data->Version();
  data->SetHeights(1, 1, 2, std::vector<float>{2, -1, NAN, 0.25f});
  EXPECT_GT(data->Version(), before);
  EXPECT_EQ(data->GetHeights(1, 1, 2, 2), (std::vector<float>{1, 0, 0, 0.25f}));
  EXPECT_EQ(data->GetHeights(0, 2, 3, 1), (std::vector<float>{0.5f, 0, 0.25f}));
  EXPECT_THROW(data->SetHeights(2, 0, 2, std::vector<float>{0, 0}), std::out_of_range);
  EXPECT_THROW(data->SetHeights(0, 0, 2, std::vector<float>{0, 0, 0}), std::invalid_argument);
  EXPECT_THROW(data->GetHeights(0, 0, 4, 1), std::out_of_range);
  EXPECT_THROW(data->SetHeightmapResolution(1), std::invalid_argument);
  EXPECT_THROW(data->SetAlphaMap(0, nullptr), std::out_of_range);
  data->SetHeightmapResolution(5);
  EXPECT_EQ(data->GetHeights(0, 0, 5, 5), std::vector<float>(25, 0));
}

TEST(Terrain, TheGridAndTheColliderFollowTheData) {
  const auto data = SmallTerrain(std::vector<float>(9, 0.5f));
  SceneObject& object = SceneObject::Create("Terrain");
  object.GetTransform().SetPosition({10, 0, 20});
  Terrain& terrain = object.Add<Terrain>(data);
  object.Add<TerrainCollider>(data);

  const Mesh& grid = *terrain.GridMesh();
  EXPECT_EQ(grid.VertexCount(), 9);
  EXPECT_EQ(grid.Triangles().size(), 4u * 2 * 3);
  EXPECT_EQ(grid.Vertices()[5], Vec3(4, 5, 4));  // sample (2, 1)
  EXPECT_EQ(grid.Uvs(0)[5], Vec4(1, 0.5f, 0, 0));
  EXPECT_EQ(grid.Normals()[5], kUp);
  EXPECT_NEAR(terrain.SampleHeight({11, 99, 23}), 5, 1e-5f);

  const Ray down{{11, 50, 23}, -kUp};
  auto hit = Physics::Raycast(down);
  ASSERT_TRUE(hit);
  EXPECT_TRUE(Approximately(hit->point, Vec3(11, 5, 23)));
  EXPECT_TRUE(Approximately(hit->normal, kUp));
  EXPECT_TRUE(Approximately(hit->textureCoord, Vec2(0.25f, 0.375f)));
  EXPECT_EQ(hit->triangleIndex / 2, 0);  // in cell (0, 0)
  EXPECT_FALSE(Physics::Raycast({{11, 0, 23}, kUp})) << "from below";

  data->SetHeights(0, 0, 3, std::vector<float>(9, 0.8f));
  hit = Physics::Raycast(down);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 8, 1e-4f);
  EXPECT_EQ(terrain.GridMesh()->Vertices()[5].y, 8);
  EXPECT_TRUE(
      Approximately(Physics::Raycast({{13.5f, 50, 27}, -kUp})->textureCoord, Vec2(0.875f, 0.875f)));
}

/// A terrain of 64 x 64 units under a camera that looks straight down at one unit a pixel, lit
/// from straight above with no ambient light.
class TerrainPixels : public PixelTest {
 protected:
  TerrainPixels() {
    camera.GetTransform().SetPosition({0, 10, 0});
    camera.GetTransform().SetRotation(FromEuler({90, 0, 0}));
    camera.orthographic = true;
    camera.orthographicSize = 32;
    light.GetTransform().SetRotation(FromEuler({90, 0, 0}));
    SceneLighting::ambientSkyColor = Color::Black();
    data->SetHeightmapResolution(65);  // Fine enough for the fog, which is worked out per vertex.
    data->SetSize({64, 1, 64});
    terrain.GetTransform().SetPosition(
        {-40, 0, -32});  // The middle of the view is in the right half.
  }

  static std::shared_ptr<TerrainLayer> Layer(Color color) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->SetPixels(std::vector{color});
    texture->Apply();
    auto layer = std::make_shared<TerrainLayer>();
    layer->SetDiffuseTexture(texture);
    return layer;
  }

  /// The left half shows layer 0 and the right half layer 1.
  static std::shared_ptr<Texture2D> LeftAndRight() {
    auto map = std::make_shared<Texture2D>(2, 1);
    map->SetPixels(std::vector{Color(1, 0, 0, 0), Color(0, 1, 0, 0)});
    map->SetFilter(FilterMode::Point);
    map->SetWrap(WrapMode::Clamp);
    map->Apply();
    return map;
  }

  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  Light& light = SceneObject::Create("Sun").Add<Light>();
  std::shared_ptr<TerrainData> data = std::make_shared<TerrainData>();
  Terrain& terrain = SceneObject::Create("Terrain").Add<Terrain>(data);
};

TEST_F(TerrainPixels, LayersShowWhereTheirAlphaMapsSayAndChangesShowAtTheNextFrame) {
  data->SetLayers({Layer(kRed), Layer(kGreen)});
  camera.Render();
  EXPECT_THAT(PixelAt(16, 32), IsColor(kRed)) << "without alpha maps the first layer covers all";
  EXPECT_THAT(PixelAt(48, 32), IsColor(kRed));

  const auto map = LeftAndRight();
  data->SetAlphaMaps({map});
  camera.Render();
  EXPECT_THAT(PixelAt(16, 32), IsColor(kRed));
  EXPECT_THAT(PixelAt(48, 32), IsColor(kGreen));

  data->SetLayers({Layer(kBlue), nullptr});
  map->SetPixels(std::vector{Color(0, 1, 0, 0), Color(1, 0, 0, 0)});
  map->Apply();
  camera.Render();
  EXPECT_THAT(PixelAt(16, 32), IsColor(Color::Black())) << "a missing layer draws nothing";
  EXPECT_THAT(PixelAt(48, 32), IsColor(kBlue));

  // Seen in perspective from 10 above, the middle is a quarter of the way into the fog.
  camera.orthographic = false;
  light.intensity = 0.5f;
  SceneLighting::fog = true;
  SceneLighting::fogMode = FogMode::Linear;
  SceneLighting::fogColor = Color::White();
  SceneLighting::fogStartDistance = 0;
  SceneLighting::fogEndDistance = 40;
  camera.Render();
  EXPECT_THAT(PixelAt(32, 32), IsColor(Color(0.25f, 0.25f, 0.625f)));
}

}  // namespace
}  // namespace morvaine::test
