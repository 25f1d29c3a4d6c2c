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

// A segment thinner than a texel of the render target still paints the texels under it, as the
// CPU's brush does: a small brush, or a texture larger than the painting buffers, on which even
// the default brush is thinner than one of their texels.
TEST_F(GpuAndCpuDabs, ABrushThinnerThanATexelOfTheTargetStillPaints) {
  const struct {
    int side;
    float radius;
    bool pixel;
  } cases[] = {{256, 0.5f, false}, {256, 0.5f, true}, {4096, 8, false}, {4096, 8, true}};
  for (const auto& c : cases) {
    auto texture = std::make_shared<Texture2D>(c.side, c.side);
    texture->SetPixels(std::vector<Color>(static_cast<size_t>(c.side) * c.side, Color::Black()));
    texture->Apply();
    auto record = std::make_shared<TextureMeta>();
    record->Init(texture);
    record->ChangeDestination(TexTarget::RenderTexture, nullptr, nullptr, nullptr);

    Brush brush;
    brush.brush2DRadius = c.radius;
    brush.Color = Color(1, 0, 0, 1);
    BrushTypes::Base& type = c.pixel ? static_cast<BrushTypes::Base&>(BrushTypes::Pixel::Inst())
                                     : BrushTypes::Normal::Inst();
    brush.SetBrushType(false, type);
    brush.SetBlitMode(false, *BlitModes::Base::AllModes()[0]);
    Stroke stroke(Vec2(0.5f, 0.5f));
    stroke.uvTo = Vec2(0.53f, 0.5f);
    PaintCommand::UV command(stroke, record, brush);
    type.PaintRenderTextureUvSpace(command);

    const graphics::StateScope scope;
    graphics::SetTarget(PainterCamera::FrontBuffer());
    float reddest = 0;
    for (const Color& pixel : graphics::ReadColors({120, 120, 24, 16}))
      reddest = std::max(reddest, pixel.r);
    EXPECT_GT(reddest, 0.2f) << c.side << " texels, radius " << c.radius
                             << (c.pixel ? ", pixel" : ", normal");
  }
  EXPECT_TRUE(test::TakeErrors().empty());
}

// Stamps alone send only their box to the CPU texture; any other write to the record's pixels
// in between must still reach it, and so must stamps that wrap round an edge.
TEST_F(GpuAndCpuDabs, StampsAndOtherWritesAllReachTheCpuTexture) {
  constexpr int kSide = 64;
  const Color under(0.2f, 0.4f, 0.6f, 1), other(0, 1, 0, 1);
  auto texture = std::make_shared<Texture2D>(kSide, kSide);
  texture->SetPixels(std::vector<Color>(kSide * kSide, under));
  texture->Apply();
  auto record = std::make_shared<TextureMeta>();
  record->Init(texture);
  ASSERT_EQ(record->target, TexTarget::Texture2D);

  Brush brush;
  brush.brush2DRadius = 3;
  brush.Color = Color(1, 0, 0, 1);
  brush.SetBrushType(true, BrushTypes::Normal::Inst());
  brush.SetBlitMode(true, *BlitModes::Base::AllModes()[0]);
  const auto stamp = [&](Vec2 uv) {
    Stroke stroke(uv);
    PaintCommand::UV command(stroke, record, brush);
    command.strokeAlphaPortion = 1;
    BlitFunctions::Paint(command);
  };
  const auto red = [&](int x, int y) { return texture->GetPixel(x, y).r > 0.5f; };

  stamp(Vec2(0.25f, 0.25f));
  record->SetAndApply(true);
  EXPECT_TRUE(red(16, 16));

  record->Pixels()[40 * kSide + 8] = other;
  stamp(Vec2(0.75f, 0.75f));
  record->SetAndApply(true);
  record->SetPixelUnSafe(8, 56, other);
  stamp(Vec2(0.75f, 0.25f));
  record->SetAndApply(true);
  EXPECT_TRUE(red(16, 16));
  EXPECT_TRUE(red(48, 48));
  EXPECT_TRUE(red(48, 16));
  EXPECT_EQ(texture->GetPixel(8, 40), other);
  EXPECT_EQ(texture->GetPixel(8, 56), other);

  record->Pixels()[32 * kSide + 32] = other;
  record->SetPixelsInRam();
  stamp(Vec2(0, 0));  // wraps into all four corners
  record->SetAndApply(true);
  EXPECT_EQ(texture->GetPixel(32, 32), other);
  for (const Vec2Int& corner : {Vec2Int(0, 0), Vec2Int(kSide - 1, 0), Vec2Int(0, kSide - 1),
                                Vec2Int(kSide - 1, kSide - 1)}) {
    EXPECT_TRUE(red(corner.x, corner.y)) << corner.x << ", " << corner.y;
  }
  EXPECT_EQ(texture->GetPixel(32, 8), under);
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
