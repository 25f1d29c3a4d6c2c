/*
 * Checks the blit modes: their order, shader keywords, the targets they are offered for, their CPU
 * blends and inspectors, and how the sampling offset mode picks and writes cells. Tests reach a
 * mode by its index in BlitModes::Base::AllModes(), so they lean on the order that the first test
 * pins down. The inspected brush is a static pointer, set before a dropdown or inspector is asked
 * and cleared before the local brush goes away. Only the fixture at the end works with a render
 * texture.
 */
#include "painter/painting/blit_modes.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"
#include "support/inspector_driver.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

/// These run without a painter camera, so without a configuration.
class BlitModesTest : public testing::Test {
 protected:
  void SetUp() override { PainterSystem::applicationIsQuitting = true; }
};

constexpr std::string_view kModeKeywords[] = {
    "BLIT_MODE_ALPHABLEND", "BLIT_MODE_ADD", "BLIT_MODE_SUBTRACT",        "BLIT_MODE_COPY",
    "BRUSH_BLUR",           "BRUSH_BLOOM",   "BLIT_MODE_SAMPLE_DISPLACE", "BLIT_MODE_PROJECTION"};

// Keeps only the keywords listed above, so that other global keywords that happen to be on do not
// disturb the comparison.
std::vector<std::string> EnabledModeKeywords() {
  std::vector<std::string> on;
  for (const std::string& keyword : Shader::GlobalKeywords().Enabled()) {
    if (std::ranges::find(kModeKeywords, keyword) != std::end(kModeKeywords)) on.push_back(keyword);
  }
  return on;
}

TEST_F(BlitModesTest, TheListKeepsItsStoredOrderAndEachKeywordExcludesTheOthers) {
  const auto& modes = BlitModes::Base::AllModes();
  ASSERT_EQ(modes.size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(modes[i]->index, i);
  EXPECT_EQ(&BlitModes::Add::Inst(), modes[1].get());
  EXPECT_EQ(modes[8]->NameForDisplayKRIN(), "Pixel Reshape ");

  // Null marks the modes without a keyword of their own: 4, 5, 10 and 11 have to leave none of the
  // listed ones on.
  const char* expected[] = {"BLIT_MODE_ALPHABLEND", "BLIT_MODE_ADD", "BLIT_MODE_SUBTRACT",
                            "BLIT_MODE_COPY",       nullptr,         nullptr,
                            "BRUSH_BLUR",           "BRUSH_BLOOM",   "BLIT_MODE_SAMPLE_DISPLACE",
                            "BLIT_MODE_PROJECTION", nullptr,         nullptr};
  // Shuffled so that each mode without a keyword follows one that has one. In index order 5 would
  // come after 4 and 11 after 10, with nothing left to switch off. Here 0 turns its keyword on and
  // 4 then has to clear it.
  for (int i : {9, 0, 4, 6, 10, 1, 11, 8, 5, 3, 7, 2}) {
    modes[i]->SetKeyword(nullptr);
    if (expected[i]) {
      EXPECT_THAT(EnabledModeKeywords(), ElementsAre(expected[i])) << i;
    } else {
      EXPECT_TRUE(EnabledModeKeywords().empty()) << i;
    }
  }
}

TEST_F(BlitModesTest, OffersWhatTheInspectedBrushCanPaint) {
  Brush brush;
  // ShowInDropdown takes no argument and learns the target from this brush.
  Brush::_inspectedBrush = &brush;
  const auto offered = [] {
    std::vector<int> indexes;
    for (const auto& mode : BlitModes::Base::AllModes()) {
      if (mode->ShowInDropdown()) indexes.push_back(mode->index);
    }
    return indexes;
  };
  brush.targetIsTex2D = true;
  // A CPU texture loses modes 3, 6, 7, 9 and 10, while a render texture loses only 4 and 5, the
  // minimum and the maximum.
  EXPECT_THAT(offered(), ElementsAre(0, 1, 2, 4, 5, 8, 11));
  brush.targetIsTex2D = false;
  EXPECT_THAT(offered(), ElementsAre(0, 1, 2, 3, 6, 7, 8, 9, 10, 11));
  Brush::_inspectedBrush = nullptr;
}

TEST_F(BlitModesTest, CpuBlendsFollowTheLayer) {
  TextureMeta opaque, transparent;
  transparent.isATransparentLayer = true;
  const auto& modes = BlitModes::Base::AllModes();
  // These two have no blend function of their own and take the opaque or the transparent one,
  // depending on the layer flag of the record.
  for (int alphaLike : {0, 8}) {
    EXPECT_EQ(modes[alphaLike]->BlitFunctionTex2D(opaque), BlitFunctions::AlphaBlitOpaque);
    EXPECT_EQ(modes[alphaLike]->BlitFunctionTex2D(transparent),
              BlitFunctions::AlphaBlitTransparent);
  }
  const BlitFunctions::BlitModeFunction own[] = {BlitFunctions::AddBlit,
                                                 BlitFunctions::SubtractBlit,
                                                 BlitFunctions::MinBlit, BlitFunctions::MaxBlit};
  // Matched by position with the functions above: mode 4 is the minimum and mode 5 the maximum.
  // They give the same function for both kinds of layer.
  const int ownIndexes[] = {1, 2, 4, 5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(modes[ownIndexes[i]]->BlitFunctionTex2D(transparent), own[i]);
    EXPECT_EQ(modes[ownIndexes[i]]->BlitFunctionTex2D(opaque), own[i]);
  }
}

TEST_F(BlitModesTest, WithoutACustomAssetTheCustomModeOffersBothBuffersAndNoShader) {
  const auto& custom = *BlitModes::Base::AllModes()[11];
  EXPECT_TRUE(custom.SupportedByRenderTexturePair());
  EXPECT_TRUE(custom.SupportedBySingleBuffer());
  EXPECT_FALSE(custom.SupportedByTex2D());
  EXPECT_FALSE(custom.UsingSourceTexture() || custom.ShowColorSliders() ||
               custom.NeedsWorldSpacePosition());
  // Null, rather than a failure, is the answer while no custom asset is chosen.
  EXPECT_EQ(custom.ShaderForDoubleBuffer(), nullptr);
  EXPECT_FALSE(BlitModes::Base::AllModes()[9]->AllSetUp()) << "no projector, no projection";
}

TEST_F(BlitModesTest, SamplingOffsetPicksTheCellOnTheFirstSegmentOnly) {
  auto& mode = static_cast<BlitModes::SamplingOffset&>(*BlitModes::Base::AllModes()[8]);
  Brush brush;
  Stroke stroke(Vec2(0.3f, 0.8f));
  stroke.unRepeatedUv = {1.3f, 0.8f};
  stroke.firstStroke = true;
  auto record = std::make_shared<TextureMeta>();
  PaintCommand::UV command(stroke, record, brush);

  mode.PrePaint(command);  // a mask of 4 x 4 without a configuration
  // 0.3 * 4 = 1.2 gives column 1 and 0.8 * 4 = 3.2 gives row 3. The shader receives the centre of
  // that cell, (1.5 / 4, 3.5 / 4) = (0.375, 0.875), followed by the mask size.
  EXPECT_EQ(mode.currentPixel, MyIntVec2(1, 3));
  EXPECT_EQ(BlitModes::SamplingOffset::BRUSH_SAMPLING_DISPLACEMENT().GlobalValue(),
            Vec4(0.375f, 0.875f, 4, 4));

  stroke.firstStroke = false;
  stroke.uvTo = {0.9f, 0.1f};
  stroke.unRepeatedUv = {2.5f, 0.1f};
  mode.PrePaint(command);
  // The new position would lie in cell (3, 0), but a segment after the first keeps the cell of the
  // press.
  EXPECT_EQ(mode.currentPixel, MyIntVec2(1, 3));
  // The position still follows the pointer: the untiled coordinates come first, then the whole
  // tiles passed, 2 for 2.5 and 0 for 0.1.
  EXPECT_EQ(Shader::Globals().GetVector(PropertyId("_bwTp_brushUvPosTo_Untiled")),
            Vec4(2.5f, 0.1f, 2, 0));

  // A neutral colour displaces nothing: the cell under the untiled position.
  mode.method = BlitModes::SamplingOffset::ColorSetMethod::MDownColor;
  stroke.firstStroke = true;
  brush.Color = Color(0.5f, 0.5f, 0.2f, 1);
  mode.FromColor(brush, {0.6f, 0.3f});
  // 0.6 * 4 = 2.4 and 0.3 * 4 = 1.2, so the cell is (2, 1).
  EXPECT_EQ(mode.currentPixel, MyIntVec2(2, 1));
}

TEST_F(BlitModesTest, BrushSettingsShowWhatTheTargetUses) {
  Brush brush;
  Brush::_inspectedBrush = &brush;
  // The CPU target hides the sharpness, and the decal type renames the flow slider and halves the
  // largest size.
  const struct {
    bool cpu;
    int mode;
    const BrushTypes::Base* type;
    bool sharpness;
    const char* flow;
    float largest;
  } cases[] = {
      {false, 0, &BrushTypes::Normal::Inst(), true, "Flow", 256},
      {true, 0, &BrushTypes::Normal::Inst(), false, "Flow", 256},
      {false, 0, &BrushTypes::Decal::Inst(), true, "Tint alpha", 128},
  };
  for (const auto& c : cases) {
    brush.targetIsTex2D = c.cpu;
    brush.SetBrushType(c.cpu, *c.type);
    brush.SetBlitMode(c.cpu, *BlitModes::Base::AllModes()[c.mode]);
    BlitModes::Base& mode = *BlitModes::Base::AllModes()[c.mode];
    test::InspectorDriver ui([&] { return mode.Inspect(brush); });
    EXPECT_EQ(ui.Shows("Sharpness"), c.sharpness) << ui.Text();
    EXPECT_TRUE(ui.Shows(c.flow)) << ui.Text();
    // Far past the end of the slider, so the radius that remains is its upper limit.
    ui.Slide("Scale", 100000);
    EXPECT_FLOAT_EQ(brush.brush2DRadius, c.largest) << ui.Text();
  }

  // Without a depth projector the projection shows only why it cannot paint.
  brush.targetIsTex2D = false;
  BlitModes::Base& projector = *BlitModes::Base::AllModes()[9];
  test::InspectorDriver ui([&] { return projector.Inspect(brush); });
  EXPECT_TRUE(ui.Mentions("Projector brush needs Projector Camera to be in the scene"));
  EXPECT_FALSE(ui.Shows("Sharpness") || ui.Shows("Scale")) << ui.Text();
  Brush::_inspectedBrush = nullptr;
}

/// Every pixel black, the CPU copy read.
std::shared_ptr<TextureMeta> BlackRecord(int side) {
  auto texture = std::make_shared<Texture2D>(side, side);
  texture->SetPixels(std::vector<Color>(side * side, Color::Black()));
  texture->Apply();
  auto record = std::make_shared<TextureMeta>();
  record->Init(texture);
  record->Pixels();
  return record;
}

TEST_F(BlitModesTest, GenerateDefaultWritesTheDisplacementOfEachCell) {
  auto& mode = static_cast<BlitModes::SamplingOffset&>(*BlitModes::Base::AllModes()[8]);
  const auto record = BlackRecord(256);
  mode.GenerateDefault(*record);
  EXPECT_EQ(mode.currentPixel, MyIntVec2(4, 4)) << "the cell counters run to the mask size";
  const auto at = [&](int x, int y) { return record->Pixels()[y * 256 + x]; };
  // With a mask of four cells a side each cell covers 64 pixels. Pixel 0 lies 0.125 before its
  // cell's centre, and half of that is added to the neutral 0.5: 0.5625. Pixel 63 lies past the
  // centre and falls below 0.5, and pixel 64 starts the next cell with 0.5625 again.
  EXPECT_FLOAT_EQ(at(0, 5).r, 0.5625f);
  EXPECT_FLOAT_EQ(at(63, 5).r, 0.5f + (0.125f - 63 / 256.0f) * 0.5f);
  EXPECT_FLOAT_EQ(at(64, 5).r, 0.5625f);
  EXPECT_FLOAT_EQ(at(5, 200).g, 0.5f + (0.875f - 200 / 256.0f) * 0.5f);
  // Only red and green carry the displacement; blue and alpha keep what the texture held.
  EXPECT_EQ(at(5, 200).b, 0);
  EXPECT_EQ(at(5, 200).a, 1);
}

class BlitModesOnGpu : public test::PixelTest {
 protected:
  void SetUp() override { PainterSystem::applicationIsQuitting = true; }
};

TEST_F(BlitModesOnGpu, GenerateDefaultKeepsWhatWasPaintedOnTheGpu) {
  const auto record = BlackRecord(16);
  const auto gpu = record->AddRenderTexture();
  // The record has to count as painted on the GPU, or its black CPU copy would be taken as
  // current.
  record->target = TexTarget::RenderTexture;
  // Painting on the GPU left blue everywhere; the CPU copy still holds black.
  graphics::SetTarget(gpu);
  graphics::Clear(Color(0, 0, 1, 1));
  graphics::SetTarget(nullptr);

  auto& mode = static_cast<BlitModes::SamplingOffset&>(*BlitModes::Base::AllModes()[8]);
  mode.GenerateDefault(*record);
  const Color pixel = record->Pixels()[3 * 16 + 2];
  EXPECT_NEAR(pixel.b, 1, 0.01f) << "blue came back from the GPU";
  // Column 2 of 16 is exactly the centre of the first cell, so red is the neutral 0.5. Neither the
  // black copy nor the blue clear has that value, which shows that the displacement was written
  // after the blue was read back.
  EXPECT_NEAR(pixel.r, 0.5f + (0.125f - 2 / 16.0f) * 0.5f, 0.01f);
}

}  // namespace
}  // namespace morvaine
