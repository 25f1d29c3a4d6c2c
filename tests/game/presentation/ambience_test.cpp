#include "engine/graphics/shader.h"
#include "engine/scene/scene.h"
#include "game/game_fixture.h"
#include "game/presentation/ambience/ambient_manager.h"
#include "game/presentation/journey/journey_dungeon_controller.h"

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

}  // namespace
}  // namespace morvaine::test
