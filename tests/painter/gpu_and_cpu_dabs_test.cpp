// A dab of the normal brush looks alike on the GPU, through the painter camera and the shared
// buffers, and on the CPU, through the stamp into a record's pixels; and neither waits for a
// shader to compile.

#include <gmock/gmock.h>

#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "painter/brush_fixture.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_functions.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

namespace Buffers = RenderTextureBuffersManager;

MATCHER_P(LooksLike, expected, "looks like #" + ToHexRgba(expected)) {
  *result_listener << "#" << ToHexRgba(arg);
  // The GPU centres a dab between texels, the CPU on one: half a texel of falloff apart.
  return glm::all(glm::lessThan(glm::abs(arg.ToVec4() - expected.ToVec4()), Vec4(0.04f)));
}

class GpuAndCpuDabs : public test::PixelTest {
 protected:
  GpuAndCpuDabs() {
    Buffers::renderBuffersSize = 256;
    SceneObject::Create("Eye").Add<Camera>();
  }
};

TEST_F(GpuAndCpuDabs, TheNormalBrushLooksAlikeOnBothTargets) {
  const Color under(0.2f, 0.4f, 0.6f, 1);
  PainterCamera& camera = *PainterCamera::Inst();
  auto texture = std::make_shared<Texture2D>(256, 256);
  texture->SetPixels(std::vector<Color>(256 * 256, under));
  texture->Apply();
  auto gpuRecord = std::make_shared<TextureMeta>();
  gpuRecord->Init(texture);
  gpuRecord->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  ASSERT_EQ(camera.ImgMetaUsingRendTex(), gpuRecord.get());

  Brush brush;
  brush.hardness = 1;  // the CPU's own falloff
  brush.brush2DRadius = 40;
  brush.Color = Color(0.9f, 0.7f, 0.1f, 1);
  brush.mask = ColorMask::All;
  for (bool cpu : {true, false}) {
    brush.SetBrushType(cpu, BrushTypes::Normal::Inst());
    brush.SetBlitMode(cpu, *BlitModes::Base::AllModes()[0]);
  }
  BrushTypes::Normal::Paint(Vec2(0.5f, 0.5f), brush, PainterCamera::FrontBuffer());

  auto cpuRecord = std::make_shared<TextureMeta>();
  cpuRecord->width = cpuRecord->height = 256;
  cpuRecord->SetPixels(std::vector<Color>(256 * 256, under));
  Stroke stroke(Vec2(0.5f, 0.5f));
  PaintCommand::UV command(stroke, cpuRecord, brush);
  command.strokeAlphaPortion = std::clamp(brush.Flow() * 0.05f, 0.0f, 1.0f);
  BlitFunctions::Paint(command);

  const graphics::StateScope scope;
  graphics::SetTarget(PainterCamera::FrontBuffer());
  for (const Vec2Int& at : {Vec2Int(128, 128), Vec2Int(138, 128), Vec2Int(128, 114),
                            Vec2Int(142, 141), Vec2Int(128, 170)}) {
    EXPECT_THAT(test::PixelAt(static_cast<float>(at.x), static_cast<float>(at.y)),
                LooksLike(cpuRecord->Pixels()[at.y * 256 + at.x]))
        << at.x << ", " << at.y;
  }
  EXPECT_TRUE(test::TakeErrors().empty());
}

// The camera's enabling compiles what the first strokes draw, so none of them waits for the driver.
using FirstStroke = test::BrushScene;

TEST_F(FirstStroke, CompilesNoShaderVariant) {
  PainterCamera& camera = *PainterCamera::Inst();
  Brush& brush = PainterSystem::GlobalBrush();
  ASSERT_EQ(&brush.GetBrushType(false), &BrushTypes::Normal::Inst());
  const std::size_t warmed = Shader::VariantsCompiled();

  auto texture = std::make_shared<Texture2D>(256, 256);
  texture->SetPixels(std::vector<Color>(256 * 256, Color(0.2f, 0.4f, 0.6f, 1)));
  texture->Apply();
  auto gpuRecord = std::make_shared<TextureMeta>();
  gpuRecord->Init(texture);
  gpuRecord->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);
  ASSERT_EQ(camera.ImgMetaUsingRendTex(), gpuRecord.get());
  BrushTypes::Normal::Paint(Vec2(0.5f, 0.5f), brush, PainterCamera::FrontBuffer());

  auto cpuRecord = std::make_shared<TextureMeta>();
  cpuRecord->width = cpuRecord->height = 64;
  cpuRecord->SetPixels(std::vector<Color>(64 * 64, Color(0, 0, 0, 1)));
  Stroke stroke(Vec2(0.5f, 0.5f));
  PaintCommand::UV command(stroke, cpuRecord, brush);
  BlitFunctions::Paint(command);
  // The preview shows either brush with the keywords its stroke sets.
  const PainterDataAndConfig& cfg = *PainterCamera::Data();
  for (bool cpu : {false, true}) {
    brush.GetBrushType(cpu).SetKeyword(false);
    brush.GetBlitMode(cpu).SetKeyword(nullptr).SetGlobalShaderParameters();
    for (const auto& shader : {cfg.previewMesh, cfg.previewBrush, cfg.previewTerrain}) {
      if (shader) shader->Variant({});
    }
  }

  EXPECT_EQ(Shader::VariantsCompiled(), warmed);
  EXPECT_TRUE(test::TakeErrors().empty());
}

}  // namespace
}  // namespace morvaine
