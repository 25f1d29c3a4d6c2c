#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/tintwright_painter.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"
#include "workshop/scenes/scenes.h"

namespace morvaine {
namespace {

/// Where the object's origin shows on the screen.
Vec2 OnScreen(const SceneObject& object) {
  return Vec2(Camera::Main()->WorldToScreenPoint(object.GetTransform().Position()));
}

TEST(PainterScene, ADragPaintsUnderThePointerOnEitherTarget) {
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  SceneObject& quad = *Scene::Get().Find("Quad");
  TintwrightPainter& painter = *quad.Get<TintwrightPainter>();
  Brush& brush = TintwrightPainter::GlobalBrush();
  // Across the middle of the quad, whose texture coordinates run 0..1 over it.
  const Vec2 middle = OnScreen(quad);

  const struct {
    const char* name;
    bool cpu;
    Color color;
  } cases[] = {{"CPU", true, {1, 0, 1, 1}}, {"GPU", false, {0, 1, 1, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // As the brush's CPU and GPU buttons do.
    brush.targetIsTex2D = c.cpu;
    painter.UpdateOrSetTexTarget(c.cpu ? TexTarget::Texture2D : TexTarget::RenderTexture);
    brush.Color = c.color;
    const std::shared_ptr<TextureMeta> record = painter.TexMeta();
    ASSERT_NE(record, nullptr);
    const auto distance = [&](Vec2 uv) {
      return glm::length(record->SampleAt(uv).ToVec4() - c.color.ToVec4());
    };
    const float before = distance({0.5f, 0.5f}), aside = distance({0.5f, 0.9f});

    driver.DragAt(middle - Vec2(30, 0), middle + Vec2(30, 0));
    driver.Step(2);

    EXPECT_EQ(record->target, c.cpu ? TexTarget::Texture2D : TexTarget::RenderTexture);
    EXPECT_LT(distance({0.5f, 0.5f}), before - 0.3f) << "the paint lands under the pointer";
    EXPECT_NEAR(distance({0.5f, 0.9f}), aside, 1e-3f) << "and nowhere else";
    EXPECT_EQ(TintwrightPainter::currentlyPaintedObjectPainter.Get(), nullptr);
  }
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

TEST(PainterScene, PaintingTheTerrainsHeightRaisesTheGroundOnRelease) {
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  SceneObject& hills = *Scene::Get().Find("Terrain");
  TintwrightPainter& painter = *hills.Get<TintwrightPainter>();
  const TerrainData& data = *hills.Get<Terrain>()->GetTerrainData();
  const auto total = [&] {
    float sum = 0;
    for (int y = 0; y < data.HeightmapResolution(); ++y)
      for (int x = 0; x < data.HeightmapResolution(); ++x) sum += data.GetHeightSample(x, y);
    return sum;
  };

  // Choose the height map, make its texture and show it, as the inspector's buttons do.
  const auto& properties = painter.GetAllTextureNames();
  for (int i = 0; i < static_cast<int>(properties.size()); ++i)
    if (properties[i]->Name() == "_bwTp_mergeTerrainHeight") painter.SetSelectedTexture(i);
  ASSERT_TRUE(painter.IsTerrainHeightTexture());
  painter.CreateTerrainHeightTexture("Heights");
  painter.SetPreviewShader();
  Brush& brush = TintwrightPainter::GlobalBrush();
  brush.Color = Color{1, 1, 1, 1};
  brush.MaskSet(ColorMask::A, true);

  const float before = total();
  const Vec2 middle =
      Vec2(Camera::Main()->WorldToScreenPoint(hills.GetTransform().Position() + Vec3(2, 0.3f, 2)));
  driver.DragAt(middle - Vec2(30, 0), middle + Vec2(30, 0));
  driver.Step(2);
  EXPECT_GT(total(), before + 1) << "the stroke's heights reached the terrain";
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace morvaine
