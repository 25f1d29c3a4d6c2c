/*
 * Renders one lit quad and compares its middle pixel with the colour worked out from ambient
 * light, main light and fog. The lighting settings are static and outlive a test, so the fixture
 * darkens the ambient colour at the start and switches fog off at the end. Each test sets what it
 * needs and then renders through the fixture's camera.
 */
#include "engine/scene/lighting.h"

#include <cmath>

#include "engine/graphics/mesh.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/pixel_fixture.h"

namespace morvaine::test {
namespace {

/// A small lit quad facing an orthographic camera 10 units away, one unit a pixel.
class Lighting : public PixelTest {
 protected:
  Lighting() {
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 32;
    SceneObject& quad = SceneObject::Create("Quad");
    quad.Add<MeshFilter>(Mesh::Quad());
    quad.Add<MeshRenderer>(Material::Create("Lit"));
    // Two units wide, so the corners are 1 unit from the middle on both axes.
    quad.GetTransform().SetLocalScale(Vec3(2));
    SceneLighting::ambientSkyColor = Color::Black();
  }
  // Runs even when an expectation failed, so fog cannot leak into a later test.
  ~Lighting() override { SceneLighting::fog = false; }

  Color Centre() {
    camera.Render();
    return PixelAt(32, 32);
  }

  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(Lighting, TheLitShaderTakesTheSkyAndTheMainLight) {
  SceneLighting::ambientSkyColor = {0.2f, 0.4f, 0.6f};
  EXPECT_THAT(Centre(), IsColor(Color(0.2f, 0.4f, 0.6f))) << "no light";

  Light& light = SceneObject::Create("Sun").Add<Light>();
  light.color = {1, 0.5f, 0};
  light.intensity = 0.5f;
  SceneLighting::ambientSkyColor = Color::Black();
  // Colour times intensity: (1, 0.5, 0) at 0.5.
  EXPECT_THAT(Centre(), IsColor(Color(0.5f, 0.25f, 0))) << "straight on";
  light.GetTransform().SetRotation(FromEuler({0, 60, 0}));
  // The cosine of 60 degrees is 0.5, which halves each channel.
  EXPECT_THAT(Centre(), IsColor(Color(0.25f, 0.125f, 0))) << "at 60 degrees";
  light.GetTransform().SetRotation(FromEuler({0, 180, 0}));
  // The cosine is negative here and has to count as 0, not darken the result.
  EXPECT_THAT(Centre(), IsColor(Color::Black())) << "from behind";

  // Undoes the turn, so that darkness can only come from the light being inactive.
  light.GetTransform().SetRotation({});
  light.GetObject().SetActive(false);
  EXPECT_EQ(Light::Main(), nullptr);
  EXPECT_THAT(Centre(), IsColor(Color::Black())) << "a light that is off";
}

TEST_F(Lighting, FogFadesBySetting) {
  SceneLighting::ambientSkyColor = Color::White();
  SceneLighting::fogColor = kBlue;
  SceneLighting::fogStartDistance = 0;
  SceneLighting::fogEndDistance = 20;
  SceneLighting::fogDensity = 0.1f;
  // The corners of the quad are this far from the camera, and they carry the fog.
  const float distance = std::sqrt(102.0f);
  const struct {
    bool on;
    FogMode mode;
    // The share of the white quad that remains: about 0.50 for linear fog, 0.36 for both
    // exponential ones. White and the fog colour both have full blue, so only red and green fade.
    float visible;
  } cases[] = {
      {false, FogMode::Linear, 1},
      {true, FogMode::Linear, (20 - distance) / 20},
      {true, FogMode::Exponential, std::exp(-0.1f * distance)},
      {true, FogMode::ExponentialSquared, std::exp(-0.01f * distance * distance)},
  };
  for (const auto& c : cases) {
    SceneLighting::fog = c.on;
    SceneLighting::fogMode = c.mode;
    EXPECT_THAT(Centre(), IsColor(Color(c.visible, c.visible, 1)))
        << "mode " << static_cast<int>(c.mode) << (c.on ? "" : " off");
  }
  SceneLighting::fogMode = FogMode::Linear;
  // The quad is beyond the end, where the linear share would be negative; it has to stop at 0 and
  // leave pure fog.
  SceneLighting::fogEndDistance = 5;
  EXPECT_THAT(Centre(), IsColor(kBlue)) << "beyond the end";
}

}  // namespace
}  // namespace morvaine::test
