/*
 * Tests the rounded graphic from its mesh to its pixels. Most tests work on one 200 by 100 graphic
 * in a UI fixture and read the vertex channels that feed its shader, or send it pointer input. The
 * last three create a whole Application, since they need compiled shaders, draw call counts or
 * rendered pixels. Modules, stored settings and the inspector are exercised on the same graphic.
 */
#include "animation_ui/rounded_graphic.h"

#include "animation_ui/invisible_button.h"
#include "animation_ui/rounded/modules.h"
#include "animation_ui/rounded/pixel_perfect_material_drawer.h"
#include "animation_ui/rounded_panel.h"
#include "engine/app/application.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/ui_fixture.h"
#include "support/inspector_driver.h"
#include "support/pixel_fixture.h"

namespace morvaine::test {
namespace {

class Rounded : public UiTest {
 protected:
  const TriangleList& Mesh() { return graphic.GetMesh().Parts().front().triangles; }

  // Declared before graphic, which is initialised from it.
  const UiNode node = root.Child<RoundedGraphic>("Rounded").Center({200, 100});
  RoundedGraphic& graphic = node.Get<RoundedGraphic>();
};

TEST_F(Rounded, UnlinkedQuartersCarryTheirOwnCorner) {
  graphic.SetCorner(RoundedGraphic::Corner::Up_Right, 0.5f);
  EXPECT_EQ(graphic.GetCorner(0), 0.5f);
  // Linked corners share one value, so a single quad of two triangles is enough.
  EXPECT_EQ(Mesh().indices.size(), 6u);

  graphic.SetLinkedCorners(false);
  graphic.SetCorner(true, false, 1);
  EXPECT_TRUE(graphic.GetMaterial()->Keywords().Has("_UNLINKED"));
  ASSERT_EQ(Mesh().indices.size(), 24u);
  for (std::size_t i = 0; i < 24; i += 3) {
    const auto at = [&](int k) { return Mesh().vertices.at(Mesh().indices[i + k]); };
    // The sum of the three corners is three times the centroid. Only its sign matters, to tell
    // which quarter the triangle lies in.
    const Vec3 centre = at(0).position + at(1).position + at(2).position;
    // A shared vertex would blend the corner values across a quarter, so all three vertices of a
    // triangle must carry the same one.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(at(k).uv[1].y, centre.x < 0 && centre.y > 0 ? 1 : 0.5f);
  }
}

TEST_F(Rounded, TheAspectTermIsFiniteAtAnySize) {
  // The term is (width - height) / the larger side: (200 - 100) / 200 = 0.5. An empty rectangle
  // must give 0, not 0 / 0.
  const struct {
    Vec2 size;
    float term;
  } cases[] = {{{200, 100}, 0.5f}, {{100, 200}, -0.5f}, {{70, 70}, 0}, {{0, 0}, 0}, {{10, 0}, 1}};
  for (const auto& c : cases) {
    node.Center(c.size);
    EXPECT_EQ(Mesh().vertices[2].uv[1].x, c.term);
  }
}

TEST_F(Rounded, FeedsEachKindOfPositionData) {
  // Changing the field does not rebuild the mesh, so the vertices are marked dirty before they are
  // read.
  const auto data = [&](RoundedGraphic::PositionDataType type) {
    graphic._positionDataType = type;
    graphic.SetVerticesDirty();
    return Vec4(Vec2(Mesh().vertices[0].uv[2]), Vec2(Mesh().vertices[0].uv[3]));
  };
  using enum RoundedGraphic::PositionDataType;
  node.Center({200, 100}, {270, 0});
  Frames();
  // The canvas is 1080 wide, so 270 right of the centre is 0.5 + 270 / 1080 = 0.75.
  EXPECT_TRUE(Approximately(data(ScreenPosition), Vec4(0.75f, 0.5f, 0, 0)));
  EXPECT_EQ(data(AtlasPosition), Vec4(0));
  graphic.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture2D>(8, 8),
                                             SpriteLayout{{4, 2}, {0, 0, 4, 2}, {4, 0, 4, 2}, {}}));
  // The sprite lies at x 4 to 8 and y 0 to 2 of an 8 by 8 texture. Its centre is (6, 1) / 8 and
  // its size (4, 2) / 8.
  EXPECT_EQ(data(AtlasPosition), Vec4(0.75f, 0.125f, 0.5f, 0.25f));
  graphic.SetFadeFromX(0.25f);
  graphic.SetFadeToY(0.5f);
  EXPECT_EQ(data(FadeOutPosition), Vec4(0.25f, 0, 1, 0.5f));
}

TEST_F(Rounded, RebuildsOnlyForAMoveThatItFeeds) {
  graphic._modules.push_back(std::make_shared<RoundedButtonCornersOnClick>());
  // The module may animate at first. Its changes have to settle before the counters are taken as
  // those of a graphic at rest.
  Frames(40);
  canvas.Batches();
  const Ui::Statistics atRest = Ui::Stats();
  Frames(3);
  canvas.Batches();
  EXPECT_EQ(Ui::Stats(), atRest);

  for (const bool feeds : {false, true}) {
    graphic.feedPositionData = feeds;
    // The two positions differ, so the second pass is a real move as well.
    graphic.GetRectTransform().SetAnchoredPosition({feeds ? 20 : 10, 0});
    Frames();
    EXPECT_EQ(graphic.AreVerticesDirty(), feeds);
  }
}

TEST_F(Rounded, StoredModulesRunBesideAnUnknownOne) {
  graphic.SetEnabled(false);
  graphic.SetConfigStd(
      CfgEncoder()
          .Add("mdls", CfgEncoder().Add("gone", "").Add("corners", "nrm|1|1|new|1|x|"))
          .ToString());
  graphic.SetEnabled(true);
  ASSERT_EQ(graphic._modules.size(), 2u);
  // An unknown module leaves an empty entry, and the code that runs the modules has to step over
  // it.
  EXPECT_EQ(graphic._modules[0], nullptr);
  // The unknown field new is written back with the known ones. The hov value was not in the stored
  // text, so its default appears.
  EXPECT_THAT(graphic.Encode().ToString(),
              testing::HasSubstr("new|1|x|b|0||hov|3|0.5|nrm|1|1|crn|"));

  MoveTo({0, 0});
  Frames(15);
  // Hovering draws the corner from 1 towards 0.5, and 15 frames bring it about half-way.
  EXPECT_NEAR(graphic.GetCorner(0), 0.75f, 0.02f);
  MoveTo({400, 0});
  Frames(20);
  EXPECT_EQ(graphic.GetCorner(0), 1);
}

TEST_F(Rounded, AClickIsCloseInTimeAndPlace) {
  // Both limits are exclusive: 0.3 s or 20 pixels is already too much. Leaving the graphic cancels
  // the click even when the release is quick and close.
  const struct {
    float seconds, pixels;
    bool leaves, clicks;
  } cases[] = {{0.29f, 19, false, true},
               {0.3f, 0, false, false},
               {0.1f, 20, false, false},
               {0.1f, 0, true, false}};
  for (const auto& c : cases) {
    bool clicked = false;
    graphic.OnClick.Add([&] { clicked = true; });
    PointerEvent event;
    graphic.OnPointerDown(event);
    StepFrames(1, c.seconds);
    if (c.leaves) graphic.OnPointerExit(event);
    event.position.x = c.pixels;
    graphic.OnPointerUp(event);
    EXPECT_EQ(clicked, c.clicks) << c.seconds << " s, " << c.pixels << " px";
    // The handler refers to a local of this iteration, so it must be gone before the next one.
    graphic.OnClick.Clear();
  }
}

TEST_F(Rounded, APanelLeavesPressesToItsButton) {
  int clicks = 0;
  // The face lies over the button, so the tap reaches the button only if the panel does not take
  // it.
  root.Button("Button").OnClick([&] { ++clicks; }).Child<RoundedPanel>("Face", 20.0f);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Rounded, AnInvisibleButtonDimsItsTargetUntilThePressIsTooLong) {
  auto& button = root.Child<InvisibleButton>("Button").Get<InvisibleButton>();
  button.clickVisualFeedTarget = graphic;
  PressAt({0, 0});
  Frames(5);
  EXPECT_EQ(graphic.Alpha(), 0.75f);
  // The target is only dimmed. The press itself belongs to the button.
  EXPECT_FALSE(graphic.MouseDown());
  Frames(20);
  EXPECT_EQ(graphic.Alpha(), 1);
  EXPECT_TRUE(button.GetMesh().Parts().empty());
}

TEST_F(Rounded, TheInspectorMendsWhatTheShaderNeeds) {
  graphic.SetMaterial(RoundedGraphic::SharedMaterial("Gradient Unlinked"));
  canvas.SetChannel(Canvas::Channel::TexCoord3, false);
  InspectorDriver ui(graphic);
  ui.Click("FIX");
  ui.Click("Fix Canvas");
  EXPECT_TRUE(ui.Slide("Up_Right", 0.5f));
  EXPECT_EQ(graphic.GetCorner(true, true), 0.5f);
  EXPECT_EQ(graphic.GetCorner(false, false), 0);
  EXPECT_TRUE(canvas.HasChannel(Canvas::Channel::TexCoord3));

  graphic._modules.push_back(std::make_shared<RoundedButtonStretchedUniformOffset>());
  InspectorDriver module(*graphic._modules[0]);
  module.Click("Stretch Anchors");
  module.Slide("Offset", 40);
  // Stretched over a canvas of 1080 by 1920 with 40 taken off each side: 1080 - 80 = 1000, 1920 -
  // 80 = 1840, and the left edge is at -540 + 40.
  EXPECT_TRUE(Covers(node, {-500, -920, 1000, 1840}));

  PixelPerfectMaterialDrawer drawer;
  InspectorDriver([&] { return drawer.Inspect(*graphic.GetMaterial()); }).Slide("Softness", 0.5f);
  EXPECT_EQ(graphic.GetMaterial()->GetFloat(PropertyId("_Edges")), 0.5f);
}

TEST(RoundedShaders, AllCompile) {
  const Application application({.sound = false});
  // A fixed count keeps the loop below from passing on a list that has lost entries.
  EXPECT_EQ(RoundedGraphic::CompatibleShaders().size(), 17u);
  for (const auto& shader : RoundedGraphic::CompatibleShaders()) {
    EXPECT_TRUE(shader->IsSupported()) << shader->Name();
  }
}

TEST(RoundedShaders, PanelsOfAnyRadiusAndColourShareADrawCall) {
  Application application({.sound = false});
  BuildCanvas("Canvas", [](UiNode window) {
    window.Grid({200, 200}, {20, 20});
    // Nineteen radii, from 4 to 76, give 38 graphics. A material of its own for any radius or tint
    // would raise the number of draw calls.
    for (float radius = 4; radius < 80; radius += 4) {
      const UiNode panel = window.Child<RoundedPanel>("Panel", radius).Tint({radius / 80, 0, 0});
      panel.Child<RoundedPanel>("Frame", radius, RoundedPanel::Style::Outline);
    }
  });
  application.Step(0.1f);
  EXPECT_EQ(graphics::Stats().drawCalls, 2);
}

TEST(RoundedShaders, APanelKeepsItsRadiusAndOutlineAtAnySize) {
  Application application({.sound = false});
  Canvas& canvas = BuildCanvas("Canvas", [](UiNode) {});
  const UiNode panel = UiNode(canvas.GetObject()).Child<RoundedPanel>("Panel", 40.0f).Tint(kRed);
  panel.Child<RoundedPanel>("Frame", 40.0f, RoundedPanel::Style::Outline).Tint(kGreen);
  for (const Vec2& size : {Vec2(100, 100), Vec2(1000, 120), Vec2(1000, 1800)}) {
    panel.At(Align::BottomLeft, size);
    application.Step(0.1f);
    // A pixel is two units, so the arc crosses the diagonal 5.9 pixels in.
    const struct {
      Vec2 pixel;
      Color color;
    } probes[] = {{{4, 4}, Color::Black()}, {{6, 6}, kGreen}, {{9, 9}, kRed},     {{25, 0}, kGreen},
                  {{25, 1}, kGreen},        {{25, 2}, kRed},  {size / 4.0f, kRed}};
    for (const auto& [pixel, color] : probes) {
      EXPECT_THAT(PixelAt(pixel.x, pixel.y), IsColor(color)) << size.y << ": " << pixel.y;
    }
    EXPECT_NEAR(PixelAt(5, 6).g, 0.5f, 0.45f) << "the arc is anti-aliased";
  }
}

}  // namespace
}  // namespace morvaine::test
