// The brush's panel in the painter component's inspector, driven by its labels.

#include <gtest/gtest.h>

#include "painter/brush_fixture.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "support/inspector_driver.h"

namespace morvaine {
namespace {

using test::Filled;

class BrushPanel : public test::BrushScene {
 protected:
  TintwrightPainter& Inspected(Color color = Color::White()) {
    TintwrightPainter& painter = Quad(Filled(16, color));
    TintwrightPainter::inspected = &painter;
    return painter;
  }
};

TEST_F(BrushPanel, OffersOnlyTheIgnoredChannelsWithTheSlidersHidden) {
  Inspected();
  Brush& brush = PainterSystem::GlobalBrush();
  PainterCamera::Data()->showColorSliders = false;
  test::InspectorDriver ui([&] { return brush.ColorSliders(); });
  EXPECT_TRUE(ui.Shows("Alpha channel ignored")) << ui.Text();
  EXPECT_FALSE(ui.Shows("Red")) << ui.Text();
  ui.Click("Alpha channel ignored");
  EXPECT_TRUE(brush.PaintingAllChannels());
}

TEST_F(BrushPanel, ErasesOnATransparentLayer) {
  TintwrightPainter& painter = Inspected();
  painter.TexMeta()->isATransparentLayer = true;
  Brush& brush = PainterSystem::GlobalBrush();
  brush.Color.a = 0;
  test::InspectorDriver ui([&] { return brush.ColorSliders(); });
  EXPECT_FALSE(ui.Shows("Red")) << ui.Text();
  ui.Click("Erase");
  EXPECT_EQ(brush.Color.a, 1);
}

TEST_F(BrushPanel, SwitchesTheTargetAndTakesDecalsWithTheirAlpha) {
  TintwrightPainter& painter = Inspected();
  Brush& brush = PainterSystem::GlobalBrush();
  ASSERT_FALSE(PainterCamera::GotBuffers());
  test::InspectorDriver ui(brush);
  ui.Click("Switch to Render Texture");
  EXPECT_TRUE(PainterCamera::GotBuffers());
  EXPECT_EQ(painter.TexMeta()->target, TexTarget::RenderTexture);

  brush.mask = ColorMask::Color;
  ui.Choose("Brush Type", "Decal ");
  EXPECT_EQ(brush._inGpuBrushType, BrushTypes::Decal::Inst().index);
  EXPECT_TRUE(BwMath::HasFlag(brush.mask, ColorMask::A));

  brush._inGpuBrushType = 9;  // read from a text of a later version
  ui.Draw();
  EXPECT_LT(brush._inGpuBrushType, static_cast<int>(BrushTypes::Base::AllTypes().size()));
}

// Choosing a blit mode or a brush type that the target cannot paint with would leave the panel
// without its size and flow, and the strokes painted by another mode.
TEST_F(BrushPanel, OffersOnlyTheModesAndTypesThatTheTargetCanPaintWith) {
  Inspected();
  Brush& brush = PainterSystem::GlobalBrush();
  test::InspectorDriver ui(brush);
  const auto offers = [&](const char* selection, const char* option) {
    ui.Click(selection);
    const bool offered = ui.Mentions(option);
    ui.Click(selection);
    return offered;
  };
  EXPECT_TRUE(offers("Blit Mode", ": Min ")) << ui.Text();
  EXPECT_FALSE(offers("Blit Mode", ": Copy ")) << ui.Text();

  ui.Click("Switch to Render Texture");
  EXPECT_FALSE(offers("Blit Mode", ": Min ")) << ui.Text();
  EXPECT_TRUE(offers("Blit Mode", ": Copy ")) << ui.Text();

  // A mode that the new target lacks stays chosen, marked, until another is.
  brush._inGpuBlitMode = 5;  // Max
  EXPECT_TRUE(ui.Mentions("[Max ]")) << ui.Text();
  ui.Choose("Blit Mode", "Add");
  EXPECT_EQ(brush._inGpuBlitMode, BlitModes::Add::Inst().index);

  brush._inGpuBlitMode = 9;  // Projection, which paints with world positions only
  ui.Click("Brush Type");
  EXPECT_TRUE(ui.Mentions(": Sphere ")) << ui.Text();
  EXPECT_FALSE(ui.Mentions(": Decal ")) << ui.Text();
}

TEST_F(BrushPanel, HelpButtonsHideWithTheDocumentation) {
  Inspected();
  test::InspectorDriver ui(PainterSystem::GlobalBrush());
  EXPECT_TRUE(ui.Shows("About Alpha Blit mode")) << ui.Text();
  PainterDataAndConfig::hideDocumentation = true;
  EXPECT_FALSE(ui.Shows("About Alpha Blit mode")) << ui.Text();
  PainterDataAndConfig::hideDocumentation = false;
}

// The warning sums the channels' distances from transparent black, over the painted channels only.
TEST_F(BrushPanel, WarnsOfADimColourOverThePaintedChannels) {
  Brush& brush = PainterSystem::GlobalBrush();
  const struct {
    Color color;
    ColorMask mask;
    bool warned;
  } cases[] = {
      {Color(0.06f, 0.06f, 0, 0), ColorMask::All, false},
      {Color(0.02f, 0.02f, 0.02f, 0.02f), ColorMask::All, true},
      {Color(0, 0, 0, 1), ColorMask::Color, true},
  };
  for (const auto& c : cases) {
    brush.Color = c.color;
    brush.mask = c.mask;
    test::InspectorDriver ui([] { return BlitModes::Add::Inst().Inspect(); });
    EXPECT_EQ(ui.Mentions("Color value is very low."), c.warned) << ui.Text();
  }
}

}  // namespace
}  // namespace morvaine
