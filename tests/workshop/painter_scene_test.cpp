#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"
#include "engine/ui/rect_transform.h"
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

/// The texture's colours at the centres of a grid of `kGrid` squared points, row by row.
constexpr int kGrid = 64;
std::vector<Vec4> Grid(TextureMeta& record) {
  std::vector<Vec4> samples;
  for (int y = 0; y < kGrid; ++y)
    for (int x = 0; x < kGrid; ++x)
      samples.push_back(record.SampleAt({(x + 0.5f) / kGrid, (y + 0.5f) / kGrid}).ToVec4());
  return samples;
}

// The UI image shows one cell of its sprite sheet, and the raw image the middle of its texture; a
// stroke across either paints the texels that show under the pointer, and afterwards a stroke on
// a mesh still paints: a press on a graphic that was not focused used to keep the pointer for good.
TEST(PainterScene, AStrokeOnEitherUiImageLandsUnderThePointer) {
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  Brush& brush = TintwrightPainter::GlobalBrush();
  brush.targetIsTex2D = true;
  brush.Color = Color{1, 0, 1, 1};
  const Camera& camera = *Camera::Main();

  const struct {
    const char* name;
    Rect shown;  // of the texture
  } cases[] = {{"UI Image", {0.5f, 0.5f, 0.5f, 0.5f}}, {"Raw Image", {0.25f, 0.25f, 0.5f, 0.5f}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& object = *Scene::Get().Find(c.name);
    TintwrightPainter& painter = *object.Get<TintwrightPainter>();
    painter.UpdateOrSetTexTarget(TexTarget::Texture2D);
    const std::shared_ptr<TextureMeta> record = painter.TexMeta();
    ASSERT_NE(record, nullptr);
    const RectTransform& rect = RectTransform::Of(object);
    // A point 0..1 over the graphic's rectangle, on the screen.
    const auto screen = [&](Vec2 at) {
      const Vec2 local = (at - rect.Pivot()) * rect.Size();
      return Vec2(camera.WorldToScreenPoint(rect.TransformPoint({local, 0})));
    };
    const Vec2 aim{0.35f, 0.6f};
    const Vec2 aimed = c.shown.Min() + aim * c.shown.Size();
    const std::vector<Vec4> before = Grid(*record);

    driver.DragAt(screen(aim) - Vec2(15, 0), screen(aim) + Vec2(15, 0));
    driver.Step(2);

    const std::vector<Vec4> after = Grid(*record);
    Vec2 sum(0);
    int changed = 0, outside = 0;
    for (int i = 0; i < kGrid * kGrid; ++i) {
      if (glm::length(after[i] - before[i]) < 0.05f) continue;
      const Vec2 uv((i % kGrid + 0.5f) / kGrid, (i / kGrid + 0.5f) / kGrid);
      sum += uv;
      ++changed;
      if (!c.shown.Contains(uv)) ++outside;
    }
    ASSERT_GT(changed, 0) << "the stroke painted";
    EXPECT_LT(glm::distance(sum / static_cast<float>(changed), aimed), 0.03f)
        << "the paint lands under the pointer";
    EXPECT_EQ(outside, 0) << "and nothing where the graphic does not show its texture";
  }

  SceneObject& quad = *Scene::Get().Find("Quad");
  const std::shared_ptr<TextureMeta> quadRecord = quad.Get<TintwrightPainter>()->TexMeta();
  ASSERT_NE(quadRecord, nullptr);
  const std::vector<Vec4> before = Grid(*quadRecord);
  const Vec2 middle = OnScreen(quad);
  driver.DragAt(middle - Vec2(30, 0), middle + Vec2(30, 0));
  driver.Step(2);
  EXPECT_NE(Grid(*quadRecord), before) << "the quad takes paint again";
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
  const Vec2 middle = Vec2(
      Camera::Main()->WorldToScreenPoint(hills.GetTransform().Position() + data.Size() * 0.5f));
  driver.DragAt(middle - Vec2(30, 0), middle + Vec2(30, 0));
  driver.Step(2);
  EXPECT_GT(total(), before + 1) << "the stroke's heights reached the terrain";
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace morvaine
