#include "painter/core/color_schemes.h"

#include <gtest/gtest.h>

#include "painter/brush_fixture.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/painting/brush.h"
#include "support/inspector_driver.h"

namespace morvaine {
namespace {

using ColorSchemes = test::BrushScene;

TEST_F(ColorSchemes, PicksIntoTheBrushAndSavesBack) {
  ColorScheme palette;
  for (int i = 0; i < 8; ++i) palette._colors.emplace_back(i / 8.0f, 0, 0, 0.5f);
  Brush& brush = PainterSystem::GlobalBrush();
  test::InspectorDriver ui([&] { return palette.PickerKRIN(); });
  // In the game's window a line holds seven swatches; the eighth starts the next.
  EXPECT_EQ(ui.Text(), "[] [] [] [] [] [] []\n[] [SaveAsNew]");
  EXPECT_FALSE(ui.Shows("Save changes"));

  ui.Click({"", 2});
  EXPECT_EQ(brush.Color, Color(0.25f, 0, 0, 0.5f));  // alpha too, though drawn opaque
  EXPECT_TRUE(ui.Shows("Save changes"));
  brush.Color = Color::White();
  ui.Click("Save changes");
  EXPECT_EQ(palette._colors[2], Color::White());
  ui.Click(icon::SaveAsNew);
  EXPECT_EQ(palette._colors.size(), 9u);

  ColorScheme read;
  read.Decode(palette.Encode().ToString());
  EXPECT_EQ(read._colors, palette._colors);
  EXPECT_EQ(read._lastPicked, -1);
}

TEST_F(ColorSchemes, TheConfigurationEditsItsPalettesAsAList) {
  PainterDataAndConfig& cfg = *PainterSystem::Cfg();
  cfg.colorSchemes.clear();
  test::InspectorDriver ui([&] { return cfg.InspectColorSchemes(); });
  ui.Draw();
  ASSERT_EQ(cfg.colorSchemes.size(), 1u) << "one is started when there is none";
  EXPECT_EQ(cfg.colorSchemes[0]->paletteName, "New Color Scheme");
  // Each palette is a row of the list: its name is edited in place, and it opens to its swatches.
  ui.Type("New Color Scheme", "Dusk");
  EXPECT_EQ(cfg.colorSchemes[0]->paletteName, "Dusk");
  ui.Click(icon::Enter);
  EXPECT_EQ(cfg.inspectedColorScheme, 0);
}

}  // namespace
}  // namespace morvaine
