#include "engine/graphics/graphics.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/game_fixture.h"
#include "game/presentation/ambience/ambient_manager.h"
#include "game/presentation/ambience/water_backdrop.h"
#include "game/presentation/journey/journey_dungeon_controller.h"
#include "support/pixel_fixture.h"

namespace morvaine::test {
namespace {

Vec4 Global(const char* name) { return Shader::Globals().GetVector(PropertyId(name)); }

class Ambience : public GameTest {
 protected:
  void SetUp() override { LaunchAtHome(); }
  static auto& Themes() {
    return Scene::Get().FindAll<Morvaine_AmbientManager>().at(0)->ambientThemes->depth;
  }

  void GoToDepth(int depth, float seconds) {
    CombatService().dungeonEncounterIndex = depth;
    Refresh();
    player->Wait(seconds);
  }
};

TEST_F(Ambience, AllLightsArriveTogetherAtTheEncountersThemeAndSwitchTheirKeywords) {
  const LightConfiguration& deepest = *Themes().back();
  GoToDepth(0, 12);
  EXPECT_TRUE(Shader::GlobalKeywords().Has("_Morvaine_Use_Caustics"));
  EXPECT_FALSE(Shader::GlobalKeywords().Has("_Morvaine_UseTerror"));

  GoToDepth(6, 0);
  player->Until("the water",
                [&] { return Global("_Morvaine_Water_Color") == deepest.water.ToVec4(); });
  EXPECT_EQ(Global("Morvaine_FogDistance").x, deepest._fogDistance);
  EXPECT_TRUE(Shader::GlobalKeywords().Has("_Morvaine_UseTerror"));

  Themes().front()->useLightOne = false;
  GoToDepth(7, 12);
  EXPECT_EQ(LightConfiguration::activeConfiguration(), Themes().front());
  EXPECT_FALSE(Shader::GlobalKeywords().Has("_Morvaine_Use_LightPoint"));
}

// The water lights the touch only while it shows.
TEST_F(Ambience, ATapSwellsAndEbbsAndAPauseWindsTheClockBack) {
  const auto strength = [] { return Global("_Morvaine_MousePosition").z; };
  const auto lit = [] { return Shader::GlobalKeywords().Has("_Morvaine_Touch_Light"); };
  player->TapAt({135, 720});
  EXPECT_EQ(Vec2(Global("_Morvaine_MousePosition")), Vec2(0.25f, 0.75f));
  player->Until(
      "the peak", [&] { return strength() > 0.99f; }, 0.5f);
  player->Wait(1.2f);
  EXPECT_GT(strength(), 0);
  EXPECT_TRUE(lit());
  player->Wait(0.2f);
  EXPECT_EQ(strength(), 0);
  EXPECT_FALSE(lit());

  player->App().SetPaused(true);
  player->Wait(10);
  EXPECT_NEAR(Shader::Globals().GetFloat(PropertyId("_Morvaine_Time")), 1, 1e-3f);
}

TEST(JourneyMap, LayersGrowAndFadeAsTheViewPassesThrough) {
  SceneObject& map = SceneObject::Create("Map");
  auto& journey = map.Add<JourneyDungeonController>();
  DungeonLayer& layer = journey.layers.emplace_back();
  layer.pivotTransform = SceneObject::Create("Pivot", &map).GetTransform();
  layer.background =
      SceneObject::Create("Background", &layer.pivotTransform->GetObject()).Add<SpriteRenderer>();

  const struct {
    float z, visibility, scale;
  } cases[] = {{2, 1, 1}, {2.5f, 0.25f, 1}, {2.7f, 0, 1}, {-1, 1, 3}, {-6, 0.5f, 73}};
  for (const auto& c : cases) {
    layer.pivotTransform->SetLocalPosition({0, 0, c.z});
    StepFrames();
    EXPECT_FLOAT_EQ(layer.background->GetColor().a, c.visibility) << c.z;
    EXPECT_EQ(layer.background->IsRunning(), c.visibility > 0) << c.z;
    EXPECT_FLOAT_EQ(layer.pivotTransform->LocalScale().x, c.scale) << c.z;
  }

  journey.depth = 2;
  StepFrames(90);
  EXPECT_NEAR(map.GetTransform().Position().z, -1.5f, 1e-3f);
}

using Water = PixelTest;

// The water's shader runs at the size of its own picture: into a target of that size it draws
// straight, in its two draws, texel for pixel, and into any other through the picture, stretched.
// Either way each place of the canvas shows where it lies.
TEST_F(Water, DrawsStraightIntoATargetOfItsPicturesSize) {
  // The place as colour, which a smooth stretch keeps, and in blue a corner that starts halfway
  // across and a quarter of the way up.
  const auto place = MaterialOf(R"(@shader Place
    @keywords _Morvaine_Below_Web
    @fragment
    void main() {
      fragColor = vec4(vUv0.xy, step(0.5, vUv0.x) * step(0.25, vUv0.y), 1.0);
    })");
  SceneObject::Create("Water").Add<WaterBackdrop>(place);
  Camera& camera = SceneObject::Create("Eye").Add<Camera>();
  camera.GetTransform().SetPosition({0, 0, -10});
  camera.orthographic = true;
  camera.orthographicSize = Canvas::kSize.y / 2;
  for (const Vec2Int& size : {Vec2Int(216, 384), Vec2Int(540, 960)}) {
    SCOPED_TRACE(testing::Message() << size.x << " by " << size.y);
    const bool straight = size.x == 216;
    camera.target = std::make_shared<RenderTexture>(size.x, size.y, 16);
    const int before = graphics::Stats().drawCalls;
    camera.Render();
    EXPECT_EQ(graphics::Stats().drawCalls - before, straight ? 2 : 3);
    graphics::SetTarget(camera.target);
    // The software driver works so plain a shader out in fixed point, a step or so off.
    for (const Vec2& share : {Vec2(0.1f, 0.2f), Vec2(0.5f, 0.5f), Vec2(0.9f, 0.8f)}) {
      const Vec2 centre = glm::floor(share * Vec2(size)) + 0.5f;
      const Color seen = PixelAt(centre.x, centre.y);
      EXPECT_NEAR(seen.r, centre.x / static_cast<float>(size.x), 2.5f / 255) << share.x;
      EXPECT_NEAR(seen.g, centre.y / static_cast<float>(size.y), 2.5f / 255) << share.y;
    }
    // Straight, the corner's first pixel is blue and those left of and below it are not; the
    // stretch blurs it over a few pixels.
    const Vec2 corner(size.x / 2, size.y / 4);
    const float margin = straight ? 0 : 5;
    EXPECT_GT(PixelAt(corner.x + margin, corner.y + margin).b, 0.5f);
    EXPECT_LT(PixelAt(corner.x - margin - 1, corner.y + margin).b, 0.5f);
    EXPECT_LT(PixelAt(corner.x + margin, corner.y - margin - 1).b, 0.5f);
    graphics::SetTarget(nullptr);
  }
}

}  // namespace
}  // namespace morvaine::test
