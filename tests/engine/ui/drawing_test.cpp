/*
 * Checks how the canvas turns its graphics into draw calls: what is merged, clipped, tinted or
 * left out, and which changes cost a mesh rebuild. Most tests change the UI tree and then ask
 * canvas.Batches(), which brings the batches up to date, and read the result through the fixture's
 * helpers. Positions are in canvas units with the origin at the centre and y upwards. The last
 * test runs a whole application and reads pixels from the screen.
 */
#include "engine/app/application.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/camera.h"
#include "engine/ui/drawing/batch_list.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/ui_fixture.h"

namespace morvaine::test {
namespace {

class UiDrawing : public UiTest {
 protected:
  static UiNode Picture(UiNode parent, const std::shared_ptr<Texture>& texture) {
    const UiNode node = parent.Child<RawImage>("Picture");
    node.Get<RawImage>().SetTexture(texture);
    return node;
  }

  /// The textures of the draw calls, in order, as letters.
  std::string Calls() {
    // A texture other than `a` is written as 'b', so the letters tell textures apart only in
    // scenes made of these two.
    std::string calls;
    for (const auto& batch : canvas.Batches().All()) calls += batch.key.texture == a ? 'a' : 'b';
    return calls;
  }

  const std::vector<Vertex2D>& Vertices() {
    const auto batches = canvas.Batches().All();
    // Extent and the colour checks look at one batch, so a scene that splits into several fails
    // loudly here.
    if (batches.size() != 1) throw std::logic_error("Expected one draw call");
    return batches[0].triangles.vertices;
  }

  /// The box around the positions of the only draw call, or around its texture coordinates.
  Rect Extent(bool ofUv = false) {
    Vec2 min(1e9f), max(-1e9f);
    for (const Vertex2D& vertex : Vertices()) {
      // The textures are 100 x 100, so a coordinate times 100 is a percentage and a texel at once.
      const Vec2 point = ofUv ? Vec2(vertex.uv[0]) * 100.0f : Vec2(vertex.position);
      min = glm::min(min, point);
      max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
  }
  Rect UvPercent() { return Extent(true); }

  const std::shared_ptr<Texture> a = std::make_shared<Texture2D>(100, 100);
  const std::shared_ptr<Texture> b = std::make_shared<Texture2D>(100, 100);
};

TEST_F(UiDrawing, DrawsMergeUnlessSomethingBetweenThemOverlaps) {
  std::vector<UiNode> cards;
  for (const float x : {-200.0f, 0.0f, 200.0f}) {
    cards.push_back(Picture(root, a).Center({100, 100}, {x, 0}));
    Picture(cards.back(), b).Fill(10);
  }
  // The cards lie apart, so the three `a` quads can be drawn together before the three `b` quads.
  EXPECT_EQ(Calls(), "ab");
  cards[2].GetRectTransform().SetAnchoredPosition({50, 0});
  // Card 2 now spans 0 to 100 and covers part of card 1's inner picture, which ends at 40. Its `a`
  // must therefore come after that `b`, which forces a second pair of calls.
  EXPECT_EQ(Calls(), "abab");
  cards[1].Hidden();
  EXPECT_EQ(Calls(), "ab");
  DestroyNow(cards[0].GetObject());
  cards[2].Tint(Color::Clear());
  // A fully clear graphic makes no draw call, but its tint does not pass to its child, which
  // remains.
  EXPECT_EQ(Calls(), "b");
}

TEST_F(UiDrawing, MovingFadingAndClippingRebuildNoMesh) {
  const UiNode mask = root.Group("Mask").Size({100, 100}).Clip().With<CanvasGroup>();
  const UiNode picture = Picture(mask, a).Size({100, 100});
  // Builds the meshes once, so that the count taken next leaves out the first build.
  canvas.Batches();
  const auto meshRebuilds = Ui::Stats().meshRebuilds;

  picture.GetRectTransform().SetAnchoredPosition({75, -50});
  // The picture now spans x 25 to 125 and y -100 to 0, and the mask ends at 50 and -50. What
  // remains is its left quarter and upper half, hence the texture box that starts at 0, 50.
  EXPECT_TRUE(IsAbout(Extent(), {25, -50, 25, 50}));
  EXPECT_TRUE(IsAbout(UvPercent(), {0, 50, 25, 50}));
  mask.Get<CanvasGroup>().SetAlpha(0.2f);
  // 0.2 of 255 is 51.
  EXPECT_EQ(Vertices()[0].color.a, 51);
  picture.Get<Graphic>().SetMaskable(false);
  EXPECT_TRUE(IsAbout(Extent(), {25, -100, 100, 100}));
  EXPECT_EQ(Ui::Stats().meshRebuilds, meshRebuilds);
}

TEST_F(UiDrawing, AHiddenGroupsTextIsBuiltAheadAFewLabelsAFrame) {
  const UiNode group = root.Group("Group").Fill().With<CanvasGroup>();
  group.Get<CanvasGroup>().SetAlpha(0);
  std::vector<Label*> labels;
  for (int i = 0; i < 12; ++i) {
    // Each of its own size, so that none shares another's glyphs.
    labels.push_back(&group.Label("Label", "Abyss", 40 + 2.0f * i).Get<Label>());
  }
  const auto built = [&] {
    return std::ranges::count_if(labels, [](Label* label) { return !label->AreVerticesDirty(); });
  };
  const GlyphAtlas& atlas = GlyphAtlas::Get();

  canvas.Draw(*canvas.GetCamera());
  EXPECT_GT(built(), 0);
  // One frame builds some of the twelve labels but fewer than six, which spreads the work; the
  // twelve frames after it must finish the rest.
  EXPECT_LT(built(), 6);
  for (int frame = 0; frame < 12; ++frame) canvas.Draw(*canvas.GetCamera());
  EXPECT_EQ(built(), 12);

  const auto rasterised = atlas.RasterisedCount();
  group.Get<CanvasGroup>().SetAlpha(1);
  EXPECT_EQ(Calls().size(), 1u);
  // Showing the group rasterises nothing more, as its glyphs were put into the atlas while it was
  // hidden.
  EXPECT_EQ(atlas.RasterisedCount(), rasterised);
}

TEST_F(UiDrawing, WhatLiesFarOutsideItsClipBuildsNoMeshUntilItComesNear) {
  const UiNode mask = root.Group("Mask").Size({400, 400}).Clip();
  const auto label = [&](float y) -> Label& {
    return mask.Label("Label", "Kelp").Center({400, 100}, {0, y}).Get<Label>();
  };
  Label& inside = label(0);
  // It spans 400 to 500, which is 200 beyond the mask's edge at 200.
  Label& justOutside = label(450);  // an outline or a long line may still reach in
  Label& far = label(2000);
  Label& farButUnmasked = label(700);
  // The clip does not apply to this label, so its distance from the mask is no reason to skip it.
  farButUnmasked.SetMaskable(false);
  canvas.Batches();
  EXPECT_FALSE(inside.AreVerticesDirty());
  EXPECT_FALSE(justOutside.AreVerticesDirty());
  EXPECT_FALSE(farButUnmasked.AreVerticesDirty());
  EXPECT_TRUE(far.AreVerticesDirty());

  far.GetRectTransform().SetAnchoredPosition({0, 100});
  canvas.Batches();
  EXPECT_FALSE(far.AreVerticesDirty());
}

TEST_F(UiDrawing, AFilledImageIsCutWhereItsWholePictureWouldBe) {
  auto& image = root.Image("Bar").Size({400, 100}).Get<Image>();
  image.SetSprite(std::make_shared<Sprite>(
      a, SpriteLayout{{100, 50}, /*trim=*/{20, 0, 60, 50}, /*textureRect=*/{0, 0, 60, 50}, {}}));
  image.SetFillAmount(0.5f);
  // The whole picture is 100 wide and drawn over 400, so the trimmed part, 20 to 80, covers -120
  // to 120. Half of the whole ends at x = 0, which leaves 120 units, or 30 of the 60 texels.
  EXPECT_TRUE(IsAbout(Extent(), {-120, -50, 120, 100}));
  EXPECT_TRUE(IsAbout(UvPercent(), {0, 0, 30, 50}));
  // A fill amount that is not a number draws nothing.
  image.SetFillAmount(NAN);
  EXPECT_EQ(Calls(), "");
}

TEST_F(UiDrawing, SlicedCornersKeepTheirSizeOrShrinkEvenly) {
  const UiNode panel = root.Image("Panel").Size({400, 200});
  const Rect whole{0, 0, 100, 100};
  panel.Get<Image>().SetSprite(
      std::make_shared<Sprite>(a, SpriteLayout{{100, 100}, whole, whole, {10, 20, 30, 40}}));
  // Vertices 0 and 2 are opposite corners of the first quad, the bottom left one, so their
  // difference is the left and bottom border.
  const auto firstCorner = [&] { return Vec2(Vertices()[2].position - Vertices()[0].position); };
  EXPECT_EQ(firstCorner(), Vec2(10, 40));
  panel.Size({20, 200});
  // Left and right need 10 + 30 = 40 but have 20, so the borders are halved. The height has room
  // enough and still shrinks by the same factor, which keeps the corner's shape.
  EXPECT_EQ(firstCorner(), Vec2(5, 20));
}

TEST_F(UiDrawing, AButtonShowsWhenItIsPressedOrDisabled) {
  auto& button = Picture(root, a).Size({100, 100}).Add<Button>();
  PressAt({0, 0});
  EXPECT_EQ(Vertices()[0].color, ToColor32(button.pressedTint));
  // The button is still held down; leaving it is enough to take the tint away.
  MoveTo({300, 0});
  EXPECT_EQ(Vertices()[0].color, ToColor32(Color::White()));
  button.SetInteractable(false);
  EXPECT_EQ(Vertices()[0].color, ToColor32(button.disabledTint));
}

TEST(CanvasOnScreen, IsLetterboxedAndDrawnInOrder) {
  Application application({.size = {400, 320}, .sound = false});
  BuildCanvas("Canvas", [](UiNode root) {
    root.Image("Back").Fill(-2000).Tint({1, 0, 0});
    root.Image("Top").Top(960).Tint({0, 0, 1}).Scale({-1, 1});
  });
  application.Step(1.0f / 60);

  const Bitmap screen = graphics::ReadScreen();
  // The canvas is 1080 x 1920, so at a height of 320 it is 180 wide and spans x 110 to 290. Column
  // 112 is just inside and 108 in the bar, which stays black although "Back" reaches 2000 units
  // past the canvas. Rows count from the bottom, with "Top" from 160 up, and its mirrored quad is
  // still drawn.
  EXPECT_EQ(screen.At(112, 150), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(screen.At(112, 170), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(screen.At(108, 150), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace morvaine::test
